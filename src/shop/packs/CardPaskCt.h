#pragma once

#include <array>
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

class NewCardCt;
struct dCard;

// The tap-to-reveal opening of a pack of five: after the pack's intro the cards lie fanned out, each tap
// on the next card reveals it and turns the rest of the fan a little towards upright, the fourth tap
// reveals the fifth card too, and OK ends the sequence. The tiles handle the taps and ask this object
// through the reveal-owner seam. Created per opening and destroyed by OK.
class CardPaskCt : public engine::Script, public CardRevealOwner {
public:
    static constexpr std::string_view kTypeName = "CardPaskCt";
    static constexpr const char* kTemplate = "UI/Shop/CardPaskCt";
    static constexpr std::size_t kCards = 5;
    static constexpr const char* kIntroTrigger = "ok";
    static constexpr float kIntroWait = 0.5f;
    static constexpr float kIntroPlay = 2.0f;
    // Each tap turns the rest of the fan this many degrees nearer upright, over kFanTime seconds.
    static constexpr float kFanDegrees = 4.0f;
    static constexpr double kFanTime = 0.2;

    bool Animating = true;
    SCREEN_FIELDS(CardPaskCt,
        (std::vector<engine::Ref<NewCardCt>>, Cards)
        (engine::Ref<engine::Animator>, nwa)
        (engine::Ref<engine::Button>, OK)
        (std::vector<engine::Ref<engine::Particles>>, ps)
        (engine::Ref<engine::SpriteRenderer>, PackImage))
    engine::Ref<NewCardCt> NextCardGo;
    std::int32_t nextindex = 0;

    void Init(std::shared_ptr<engine::Sprite> pack, const std::array<std::shared_ptr<const dCard>, kCards>& cards,
              const std::array<bool, kCards>& newCards, const std::array<std::int32_t, kCards>& dust);
    void Begin();
    void OKend();

    // ---- the tiles' panel ----
    bool IsAnimating() const override { return Animating; }
    bool IsNextCard(const CardRevealTile* tile) const override;
    void NextCard() override;
    CardRevealTile* FifthTile() override;
    void OnLastCardLanded() override;
    void ShowBtn() override {}

    void OnCreated() override;

private:
    engine::Routine Intro();
    engine::Routine Fan();
    // The tile at `index`, or none past the template's tiles.
    NewCardCt* Tile(std::int32_t index) const;
};

// Registers CardPaskCt with its fields and template-bound methods. Idempotent.
void RegisterCardPaskCtType();
