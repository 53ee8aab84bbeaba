#pragma once

#include <cstdint>
#include <memory>

#include "battlesession/BattleScreen.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"

class BattleUI_HandCard;
class BattlefieldUnit;
class SpriteColorBlink;
struct dCard;

namespace engine {
class SpriteRenderer;
}

// One board cell's view. It reads the rules' board through the battle session and never changes it.
class BattleCell : public engine::Script {
public:
    static constexpr const char* kTypeName = "BattleCell";

    // The owner, the column inside the owner's half and the row; the cell is the local player's when the
    // owner is the session's local player (or, in the second form, the given index).
    void Init(std::int32_t playerIndex, std::int32_t x, std::int32_t y);
    void Init(std::int32_t playerIndex, std::int32_t x, std::int32_t y, std::int32_t localIndex);

    // The board column of the cell (0..5).
    std::int32_t GlobalX() const { return X + 3 * playerindex; }
    // The rules' unit on this cell; none without a battle.
    BattlefieldUnit* Unit() const;

    // ---- Zones, deployability and threat ranges ----

    using CellZoneState = BattleScreen::CellZoneState;
    // The highlight's colours and a 0.5 s sweep each way; Unusable hides it and ends a running flash.
    void SwitchZoneState(CellZoneState state);
    // The card in use (none: the tip closes and every cell goes Unusable).
    void ShowCardUsableArea(std::shared_ptr<const BattleUI_HandCard> card);
    bool IsCellDeployable() const;
    CellZoneState GetZoneDeployState() const;
    // The card stands (or would stand) on board cell [x, y] for player `playerIndex`.
    void ShowThreatRange(std::int32_t x, std::int32_t y, const dCard& card, std::int32_t playerIndex);
    CellZoneState IsCellInUnitThreatRange(std::int32_t x, std::int32_t y, const dCard& card, std::int32_t playerIndex);
    CellZoneState IsCellInSpellThreatRange(std::int32_t x, std::int32_t y, const dCard& card,
                                           std::int32_t playerIndex);
    void ClearThreatRangeDisplay();
    // Shows `state` for `duration` seconds, then hides the highlight; a new flash cuts the old one short.
    void BlinkOnAbility(float duration, CellZoneState state);

    engine::Ref<engine::SpriteRenderer> cellZone;
    engine::Ref<SpriteColorBlink> blink;
    std::shared_ptr<const BattleUI_HandCard> CurrentUseCard;
    bool CellCanDeployCurrentCard = false;

    std::int32_t playerindex = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool IsLocalPlayerCell = false;

private:
    // The two halves of SwitchZoneState without ending a flash.
    void ShowZone(CellZoneState state);
    void HideZone();
    static engine::Routine eventblink(engine::Ref<BattleCell> cell, float duration, CellZoneState state);
};
