/*
 * Tints one board cell to show where the card in use may go, which cells a viewed card would hit,
 * and short ability flashes. SwitchZoneState turns a state into a visible colour sweep through
 * ShowZone or hides the cell through HideZone, working on the highlight renderer and the blink
 * component. ShowCardUsableArea has to run first for a card: it caches the answer of
 * IsCellDeployable in CellCanDeployCurrentCard, and the threat range methods fall back to that
 * cached answer for cells they do not hit.
 */
#include <cstdlib>

#include "assets/effects/VisualScripts.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleSystem.h"
#include "config/dCard_Other.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Renderer.h"

// File-local helpers, named so that no other file of a unity batch can clash with them.
namespace cell_zones_local {

using Zone = BattleScreen::CellZoneState;

constexpr float kZoneSweep = 0.5f;

struct ZoneColours {
    engine::Color start;
    engine::Color end;
};
constexpr ZoneColours kBlue{{0, 0.5f, 1, 0.7f}, {0, 0.5f, 1, 0.3f}};
constexpr ZoneColours kRed{{1, 0, 0, 0.3f}, {1, 0, 0, 0.7f}};

// The colours of each visible state, indexed by the state's value (Unusable has none).
constexpr const ZoneColours* kZoneColours[] = {&kBlue, &kRed, nullptr, &kRed, &kBlue};
// Only the first and last values are checked, so the rows in between must be kept in the enum's
// order by hand. A state added in the middle moves AbilityTrigger off 4 and stops the build.
static_assert(static_cast<int>(Zone::Usable) == 0 && static_cast<int>(Zone::AbilityTrigger) == 4,
              "the colour rows follow the states' values");

std::int32_t LocalIndex() {
    const BattleSystem* session = BattleSessionSystem::Current();
    return session ? session->LocalPlayerIndex : 0;
}

}  // namespace cell_zones_local

using namespace cell_zones_local;

// Out-of-range values leave the cell as it is. The Unusable branch stops the blink's routines, so
// code running inside such a routine must call HideZone instead.
void BattleCell::SwitchZoneState(CellZoneState state) {
    const int index = static_cast<int>(state);
    if (index < 0 || index > static_cast<int>(Zone::AbilityTrigger)) return;
    if (state == Zone::Unusable) {
        HideZone();
        // Ends a running flash.
        if (SpriteColorBlink* sweep = blink.TryGet()) sweep->StopAllRoutines();
        return;
    }
    ShowZone(state);
}

void BattleCell::ShowZone(CellZoneState state) {
    const int index = static_cast<int>(state);
    // The null row is Unusable: it is ignored here, not hidden, so callers send that state to
    // HideZone.
    if (index < 0 || index > static_cast<int>(Zone::AbilityTrigger) || kZoneColours[index] == nullptr) return;
    if (engine::SpriteRenderer* zone = cellZone.TryGet()) zone->SetEnabled(true);
    const ZoneColours& colours = *kZoneColours[index];
    if (SpriteColorBlink* sweep = blink.TryGet()) sweep->StartGradient(colours.start, colours.end, kZoneSweep);
}

void BattleCell::HideZone() {
    if (engine::SpriteRenderer* zone = cellZone.TryGet()) {
        zone->SetEnabled(false);
        zone->color = engine::Color(1, 0, 0, 0);
    }
    if (SpriteColorBlink* sweep = blink.TryGet()) sweep->SetOn(false);
}

void BattleCell::ShowCardUsableArea(engine::Ref<BattleUI_HandCard> card) {
    CurrentUseCard = std::move(card);
    // The use ended: the pointer has left the cell as far as the hover goes, and a viewed card closes, so
    // no hover cell or threat range outlives the card.
    if (!CurrentUseCard) {
        OnPointerLeaveCollider();
        CancelViewCard();
    }
    // Reads CurrentUseCard, so it has to follow the assignment above; with no card it yields false
    // and the cell is hidden.
    CellCanDeployCurrentCard = IsCellDeployable();
    SwitchZoneState(CellCanDeployCurrentCard ? Zone::Usable : Zone::Unusable);
}

bool BattleCell::IsCellDeployable() const {
    const BattleUI_HandCard* inUse = CurrentUseCard.TryGet();
    if (inUse == nullptr || !inUse->Cardmod) return false;
    const dCard& card = *inUse->Cardmod;
    const bool occupied = Unit() != nullptr;
    if (card.Type != CardType::Unit) {
        // A non-unit card that is not a dCard_Other can go nowhere. For the others the side is
        // tested before occupancy, so an own-zone card that needs a unit is refused on an occupied
        // enemy cell.
        const auto* support = dynamic_cast<const dCard_Other*>(&card);
        if (support == nullptr) return false;
        if (support->ZoneType == ZoneType::OwnZone && !IsLocalPlayerCell) return false;
        if (support->ZoneType == ZoneType::EnemyZone && IsLocalPlayerCell) return false;
        switch (support->CellRequirement) {
            case CellRequirement::HasUnit:
                return occupied;
            case CellRequirement::Empty:
                return !occupied;
            default:
                return true;
        }
    }
    // A unit goes on an own cell without a board unit; a plan alone does not occupy it.
    return playerindex == LocalIndex() && !occupied;
}

BattleCell::CellZoneState BattleCell::GetZoneDeployState() const {
    return CellCanDeployCurrentCard ? Zone::Usable : Zone::Unusable;
}

void BattleCell::ShowThreatRange(std::int32_t x, std::int32_t y, const dCard& card, std::int32_t playerIndex) {
    if (card.Type != CardType::Unit) {
        SwitchZoneState(IsCellInSpellThreatRange(x, y, card, playerIndex));
        return;
    }
    // A unit hits along its row whatever x is: viewed by player 0 at row 2, it reddens player 1's
    // cells of row 2 and leaves the rest in their deploy state.
    if (y == Y) {
        if (playerindex != playerIndex) {
            SwitchZoneState(Zone::ThreatRange);
            return;
        }
        ClearThreatRangeDisplay();
    }
    SwitchZoneState(GetZoneDeployState());
}

BattleCell::CellZoneState BattleCell::IsCellInUnitThreatRange(std::int32_t /*x*/, std::int32_t y, const dCard& /*card*/,
                                                              std::int32_t playerIndex) {
    if (y == Y) {
        if (playerindex != playerIndex) return Zone::ThreatRange;
        ClearThreatRangeDisplay();
    }
    return GetZoneDeployState();
}

BattleCell::CellZoneState BattleCell::IsCellInSpellThreatRange(std::int32_t x, std::int32_t y, const dCard& card,
                                                               std::int32_t playerIndex) {
    const auto* support = dynamic_cast<const dCard_Other*>(&card);
    if (support == nullptr) return GetZoneDeployState();
    const bool own = playerindex == playerIndex;
    if ((support->ZoneType == ZoneType::OwnZone && !own) || (support->ZoneType == ZoneType::EnemyZone && own)) {
        return GetZoneDeployState();
    }
    // The aim x counts columns across the whole board, hence the global column here. A cross at
    // [4, 1] hits [3, 1] at distance 1 but not [3, 0] at distance 2; an area not listed below hits
    // the whole permitted zone.
    const std::int32_t gx = GlobalX();
    bool hit = true;
    switch (support->AreaOfEffect) {
        case AreaOfEffect::SingleCell:
            hit = x == gx && y == Y;
            break;
        case AreaOfEffect::Row:
            // Row fixes x and so runs through every y, while Column fixes y.
            hit = x == gx;
            break;
        case AreaOfEffect::Column:
            hit = y == Y;
            break;
        case AreaOfEffect::Cross:
            hit = std::abs(y - Y) + std::abs(x - gx) <= 1;
            break;
        default:
            break;
    }
    return hit ? Zone::ThreatRange : GetZoneDeployState();
}

void BattleCell::ClearThreatRangeDisplay() {
    if (engine::SpriteRenderer* zone = cellZone.TryGet()) zone->SetEnabled(false);
    // Routines are stopped here only when the blink has just been looked up. With one already
    // bound, a flash is stopped by SwitchZoneState if the cell turns out Unusable.
    if (!blink) {
        blink = Owner()->GetComponent<SpriteColorBlink>();
        if (SpriteColorBlink* sweep = blink.TryGet()) sweep->StopAllRoutines();
    }
    SwitchZoneState(GetZoneDeployState());
}

void BattleCell::BlinkOnAbility(float duration, CellZoneState state) {
    SpriteColorBlink* sweep = blink.TryGet();
    if (sweep == nullptr) {
        SwitchZoneState(state);
        return;
    }
    // The old flash must go first, or its closing HideZone would cut the new one short.
    sweep->StopAllRoutines();
    sweep->StartRoutine(eventblink(engine::Ref<BattleCell>(this), duration, state));
}

engine::Routine BattleCell::eventblink(engine::Ref<BattleCell> cell, float duration, CellZoneState state) {
    // The flash runs on the blink component's own routines: it must not stop them from inside.
    if (BattleCell* c = cell.TryGet()) {
        if (state == Zone::Unusable) {
            c->HideZone();
        } else {
            c->ShowZone(state);
        }
    }
    co_await engine::Seconds{duration};
    // The cell may have been destroyed during the wait, so it is fetched again. The flash ends
    // hidden and does not bring back the deploy state.
    if (BattleCell* c = cell.TryGet()) c->HideZone();
}
