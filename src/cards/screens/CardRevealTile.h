#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UiForward.h"

class CardRevealOwner;
class UICardCommonForm;
struct dCard;

// What the two reveal tiles share: the won card, its marks and the reveal that flies the tile to its
// place, pops the rarity highlight, marks a new card and notes the dust of a copy above the cap. Every
// step counts down the frame time, so the reveal follows the game clock frame by frame.
class CardRevealTile : public engine::Script {
public:
    engine::Vector3 edpos;
    engine::Ref<engine::SceneObject> NewCardHint;
    engine::Ref<engine::SceneObject> RareHint;
    engine::Ref<engine::SceneObject> EpicHint;
    engine::Ref<engine::SceneObject> LegendaryHint;
    engine::Ref<engine::SceneObject> CardMask;
    engine::Ref<engine::Text> DustHint;
    engine::Ref<UICardCommonForm> CARD;
    bool NC = false;
    std::shared_ptr<const dCard> Mod;
    std::int32_t Dust = 0;
    engine::Ref<engine::SoundSource> AS;
    engine::Ref<engine::Animator> Act;
    float delay = 0;

    void Init(std::shared_ptr<const dCard> cmod, bool newcard, std::int32_t dust);
    // After `delay` > 0 seconds the tile's animator is enabled; otherwise nothing.
    engine::Routine Goal();
    // The reveal, with a flight of `flight` seconds (not the `delay` field).
    engine::Routine AnimateAfterClick(float flight);

    // The panel the tile reports to; set by the panel. Without one the tile asks the panel it sits in.
    void SetRevealOwner(CardRevealOwner* owner) { owner_ = owner; }
    CardRevealOwner* RevealOwner() const;

    void OnStarted() override;

protected:
    // The differences of the two tiles.
    virtual void OnRevealStarted() {}
    virtual bool ShowsNewMark() const = 0;
    virtual std::string DustText() const = 0;
    virtual bool WaitsForButton() const = 0;

private:
    CardRevealOwner* owner_ = nullptr;
};

// Registers the reveal tiles' shared fields. Idempotent.
void RegisterCardRevealTileType();
