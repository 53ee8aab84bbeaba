#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "cards/screens/CardRevealOwner.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

struct dCard;
class NewCardAward;

// The treasury's perfect-run card reveal: the pack shows, opens after a moment and the card tile turns
// over; OK, shown only once the tile has turned, leads back to the tournament lobby's treasury view.
// Created per reveal and destroyed by OK.
class GetCard : public engine::Script, public CardRevealOwner {
public:
    static constexpr std::string_view kTypeName = "GetCard";
    static constexpr const char* kTemplate = "UI/PVP/GetCard";
    // The tile's wait before it turns, and the routine's two waits.
    static constexpr float kTileDelay = 2.0f;

    void OnStarted() override;

    void Init(std::shared_ptr<engine::Sprite> pack, std::shared_ptr<const dCard> card, std::int32_t newCard,
              std::int32_t dust);
    void Begin();
    void OKend();

    // ---- the tile's panel ----
    bool IsAnimating() const override { return Animating; }
    bool IsNextCard(const CardRevealTile* tile) const override;
    void NextCard() override {}
    CardRevealTile* FifthTile() override { return nullptr; }
    void OnLastCardLanded() override {}
    void ShowBtn() override;

    bool Animating = true;
    SCREEN_FIELDS(GetCard,
        (engine::Ref<NewCardAward>, Card)
        (engine::Ref<engine::Animator>, nwa)
        (engine::Ref<engine::Button>, OK)
        (std::vector<engine::Ref<engine::Particles>>, ps)
        (engine::Ref<engine::SpriteRenderer>, PackImage))
    engine::Ref<NewCardAward> NextCardGo;

private:
    engine::Routine Go();
};

// Registers GetCard with its fields and template-bound methods. Idempotent.
void RegisterGetCardType();
