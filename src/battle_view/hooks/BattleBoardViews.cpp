// The board views the battle screen and the battle effects test scene share, each on its own fields.

#include "battle_view/hooks/BattleBoardViews.h"

#include <algorithm>
#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "battle/BattleScreenRules.h"
#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/board/CellGrid.h"
#include "battle_view/board/HAND_UI.h"
#include "battle_view/hooks/BattleFxScripts.h"
#include "engine/animation/Animator.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Instantiate.h"
#include "foundation/FLogger.h"
#include "protocol/fight/FightRecords.h"

namespace battle_board_views_local {

// An empty anchor gives the world origin, so a flight without a target still has an end point.
engine::Vector2 WorldXY(const engine::Ref<engine::Transform>& anchor) {
    const engine::Transform* t = anchor.TryGet();
    const engine::Vector3 at = t ? t->Position() : engine::Vector3(0, 0, 0);
    return engine::Vector2(at.x, at.y);
}

// Accepts a null icon so that callers can pass the result of CopyUnder straight in.
void StartFlight(engine::SceneObject* icon, std::int32_t cardId, engine::Vector2 end) {
    if (icon == nullptr) return;
    if (getcardefc* flight = icon->GetComponent<getcardefc>()) flight->Init(cardId, end);
}

// Null when there is no grid; callers must test the result before using the cell.
BattleCell* CellAt(const BattleBoardViews::Fields& f, std::int32_t x, std::int32_t y) {
    return f.CellsGird ? f.CellsGird->At(x, y) : nullptr;
}

}  // namespace battle_board_views_local

// Effects hang on the parent of the landing point, not on the landing point itself. A missing cell
// or landing point gives null.
engine::Transform* BattleBoardViews::AnchorParentOf(const BattleCell* cell) {
    if (cell == nullptr) return nullptr;
    const engine::SceneObject* land = cell->landpoint.TryGet();
    return land ? land->GetTransform()->Parent() : nullptr;
}

// Copies an effect under a parent, at its origin and at unit scale, and switches the copy on
// whatever state the original is in. Returns null only when the original is gone.
engine::SceneObject* BattleBoardViews::CopyUnder(const engine::Ref<engine::SceneObject>& original,
                                                 engine::Transform* parent) {
    const engine::SceneObject* o = original.TryGet();
    if (o == nullptr) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(*o, parent, false);
    copy->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    copy->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    copy->SetActive(true);
    return copy;
}

// ---- Card flights ----

engine::Routine BattleBoardViews::AbilityCreatedCard(Fields f, Vect triggerCell, std::int32_t cardId, float delay) {
    // The fields are taken by value because the routine outlives the call while it waits; a
    // reference could dangle by the time it resumes.
    if (delay > 0) co_await engine::Seconds{delay};
    // No trigger cell: the card starts where it ends, at the size it would have over a cell.
    const bool fromCell = triggerCell.X >= 0 && triggerCell.Y >= 0;
    BattleCell* cell = battle_board_views_local::CellAt(f, fromCell ? triggerCell.X : 0, fromCell ? triggerCell.Y : 0);
    if (cell == nullptr) co_return;
    engine::SceneObject* icon = CopyUnder(f.AbilityCreatedCardFx, AnchorParentOf(cell));
    if (icon == nullptr) co_return;
    if (!fromCell) {
        // Reparenting with true keeps the size the icon had under the cell; the local position is
        // then zeroed to bring it to the centre.
        icon->GetTransform()->SetParent(f.CenterTipPos.TryGet(), true);
        icon->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    }
    battle_board_views_local::StartFlight(icon, cardId, battle_board_views_local::WorldXY(f.CenterTipPos));
}

// Unlike a created card, a clone needs a real cell: without one nothing is shown.
void BattleBoardViews::ClonedCard(const Fields& f, std::int32_t x, std::int32_t y, std::int32_t cardId) {
    BattleCell* cell = battle_board_views_local::CellAt(f, x, y);
    if (cell == nullptr) return;
    battle_board_views_local::StartFlight(CopyUnder(f.CloneCardFx, AnchorParentOf(cell)), cardId,
                                          battle_board_views_local::WorldXY(f.CenterTipPos));
}

engine::Routine BattleBoardViews::DelayedClonedCard(Fields f, std::int32_t x, std::int32_t y, std::int32_t cardId,
                                                    float delay) {
    // The cell is looked up after the wait, so the flight starts from the board as it is then.
    co_await engine::Seconds{delay};
    ClonedCard(f, x, y, cardId);
}

// The caller supplies the parent, so no cell is looked up here.
void BattleBoardViews::ReturnToHandCard(const Fields& f, engine::Transform* parent, std::int32_t cardId) {
    battle_board_views_local::StartFlight(CopyUnder(f.AbilityReturnCardFx, parent), cardId,
                                          battle_board_views_local::WorldXY(f.CenterTipPos));
}

void BattleBoardViews::IllusionVanish(const Fields& f, engine::Transform* parent,
                                      std::shared_ptr<engine::Sprite> sprite) {
    engine::SceneObject* image = CopyUnder(f.IllusionVanishFx, parent);
    if (image == nullptr) return;
    // The search includes inactive children. If no renderer is found, the copy keeps its own
    // picture.
    if (auto* picture = image->GetComponentInChildren<engine::SpriteRenderer>(true))
        picture->sprite = std::move(sprite);
}

// ---- Target effects ----

std::optional<BattleBoardViews::EffectTarget> BattleBoardViews::TargetOf(const Fields& f, std::int32_t playerIndex,
                                                                         std::int32_t x, std::int32_t y) {
    // The signs of x and y choose the kind of target. Both negative is the global spot, only x
    // negative a row of a hand side, only y negative a player's strike spot, and neither a board
    // cell. The number returned with the anchor is -1 for the opponent's global and strike effects
    // and 1 otherwise.
    const std::int32_t local = f.LocalPlayerIndex;
    const auto refused = [&]() -> std::optional<EffectTarget> {
        FLogger::LogError("BattleUI_Sys: no effect target at " + std::to_string(x) + "," + std::to_string(y));
        return std::nullopt;
    };
    // Has to come first: the row branch below converts y to an unsigned index and relies on it not
    // being negative.
    if (x < 0 && y < 0) return EffectTarget{f.GlobalEffectPos, playerIndex == local ? 1.0f : -1.0f};
    if (x < 0) {
        // A hand side is coded as -1 minus the player index. For local player 0, x = -1 is the own
        // side and -2 the opponent's; for local player 1 it is the reverse.
        const HAND_UI* side = (x == -1 - local ? f.P1Arm : f.P2Arm).TryGet();
        if (side == nullptr || y >= static_cast<std::int32_t>(side->RowFxPositions.size())) return refused();
        return EffectTarget{side->RowFxPositions[static_cast<std::size_t>(y)], 1.0f};
    }
    // Here x is a plain player index, not the negative code used for rows.
    if (y < 0) {
        const bool own = x == local;
        const HAND_UI* side = (own ? f.P1Arm : f.P2Arm).TryGet();
        if (side == nullptr) return refused();
        return EffectTarget{side->StrikeFxPos, own ? 1.0f : -1.0f};
    }
    // Only the upper limits need checking, since negative values have been dealt with above.
    if (x >= CellGrid::kColumns || y >= CellGrid::kRows) return refused();
    engine::Transform* anchor = AnchorParentOf(battle_board_views_local::CellAt(f, x, y));
    if (anchor == nullptr) return refused();
    return EffectTarget{engine::Ref<engine::Transform>(anchor), 1.0f};
}

void BattleBoardViews::TargetEffect(const Fields& f, std::int32_t playerIndex, const std::string& effectId,
                                    std::int32_t X, std::int32_t Y, std::int32_t x, std::int32_t y) {
    if (effectId.empty()) return;
    // Capital X and Y are the cell that triggers the effect, small x and y its target. The trigger
    // is checked first, so a missing one ends quietly, without the error line TargetOf writes.
    BattleCell* trigger = battle_board_views_local::CellAt(f, X, Y);
    if (trigger == nullptr) return;
    const std::optional<EffectTarget> target = TargetOf(f, playerIndex, x, y);
    if (!target) return;
    trigger->SetEffectInfo(target->anchor, engine::Ref<engine::Transform>(AnchorParentOf(trigger)));
}

// ---- Board ----

void BattleBoardViews::MindControl(const Fields& f, BattlefieldUnit* unit, std::int32_t x, std::int32_t y,
                                   float delay) {
    if (unit == nullptr) return;
    // The unit's new cell swaps contents with the cell it came from; both through the checked accessor.
    BattleCell* to = battle_board_views_local::CellAt(f, x, y);
    // Reads the old cell from the unit's own X and Y, so this must run before those are updated;
    // afterwards both cells would be the same one.
    BattleCell* from = to ? battle_board_views_local::CellAt(f, unit->X, unit->Y) : nullptr;
    if (from != nullptr) to->ShowUnitMove(engine::Ref<BattleCell>(from), unit->Template, delay);
}

void BattleBoardViews::RespawnUnits(BattleState& state, const std::vector<std::shared_ptr<BaseFighter>>& fighters,
                                    std::int32_t bound) {
    // A negative bound would turn into a huge one in the unsigned conversions below, so it becomes
    // 0.
    bound = std::max(0, bound);
    for (const auto& fighter : fighters) {
        if (!fighter) continue;
        RespawnFighter unit{fighter->Id(), fighter->X(), fighter->Y(), fighter->Hp(), {}, fighter->Tes()};
        for (const auto& buff : fighter->Buffs()) {
            if (!buff) continue;
            // Only the top is limited: with a bound of 50, a count of 900 becomes 50 and 3 stays
            // 3. The buff itself is kept either way.
            std::int32_t count = buff->Value();
            if (count > bound) {
                // A server count far above any real stack would hold the frame applying it.
                FLogger::LogError("BattleUI_Sys: buff " + std::to_string(buff->Key()) + " of fighter " +
                                  std::to_string(fighter->Id()) + " counted " + std::to_string(count) + "; cut to " +
                                  std::to_string(bound));
                count = bound;
            }
            unit.BuffCounts.emplace_back(buff->Key(), count);
        }
        if (unit.Tes.size() > static_cast<std::size_t>(bound)) {
            FLogger::LogError("BattleUI_Sys: fighter " + std::to_string(fighter->Id()) + " carries " +
                              std::to_string(unit.Tes.size()) + " fired effects; cut to " + std::to_string(bound));
            // Keeps the first entries and drops the rest; the fighter's own list is untouched
            // because unit holds a copy.
            unit.Tes.resize(static_cast<std::size_t>(bound));
        }
        // The rules skip (with their line) a cell off the board or an unknown card.
        BattleScreenRules::RespawnUnit(state, unit);
    }
}

// ---- Strikes ----

void BattleBoardViews::SetArmAnimatorBool(const Fields& f, std::int32_t side, const std::string& parameter,
                                          bool value) {
    // The sign is tested before the conversion to unsigned. An unknown side or an empty animator
    // slot is ignored.
    if (side < 0 || static_cast<std::size_t>(side) >= f.ArmAnimator.size()) return;
    if (engine::Animator* arm = f.ArmAnimator[static_cast<std::size_t>(side)].TryGet()) arm->SetBool(parameter, value);
}

void BattleBoardViews::StartStrikeClashAnimation(const Fields& f) {
    // The parameter name must match the one in the arm animators exactly, so it is not free to be
    // translated.
    for (std::int32_t side : {0, 1}) SetArmAnimatorBool(f, side, "撞击中", true);
}

void BattleBoardViews::StrikeDestroyAnimation(const Fields& f, std::int32_t side) {
    // The range check guards only the animation. The sound below plays even when the side is
    // unknown or has no arm.
    if (side >= 0 && static_cast<std::size_t>(side) < f.ArmAnimator.size()) {
        if (engine::Animator* arm = f.ArmAnimator[static_cast<std::size_t>(side)].TryGet()) {
            arm->Play("vornDeadshake", 1);
            arm->Play("Dead", 0);
        }
    }
    AppHook<AssetsHooks>::Current().PlayUI(kExplosionSound);
}
