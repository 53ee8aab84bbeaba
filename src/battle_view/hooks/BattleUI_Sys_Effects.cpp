// The controller's card flights (cards created by an ability, cloned into or returned to a hand), the
// illusion's fading picture, the target effects aimed at a cell, a row, a strike or the whole board, and
// the spell hint over a cell.

#include <string>

#include "assets/effects/EffectToTarget.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/board/HAND_UI.h"
#include "battle_view/hooks/BattleBoardViews.h"
#include "battle_view/hooks/BattleFxScripts.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleSystem.h"
#include "config/GameDatas.h"
#include "config/dCard_Other.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Instantiate.h"
#include "foundation/FLogger.h"

namespace battle_ui_sys_effects_local {

// Keeps only the direction of a scale: -0.8 gives -1 and 0.8 gives 1, while 0 stays 0.
float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

}  // namespace battle_ui_sys_effects_local

// Builds a new set of fields on each call. The Refs are copies but the grid is a pointer, so a
// delayed routine keeps the Refs it started with and still sees the live cells. Without a system
// the local player index is 0.
BattleBoardViews::Fields BattleUI_Sys::BoardViews() {
    return BattleBoardViews::FieldsOf(*this, system_ ? system_->LocalPlayerIndex : 0);
}

// ---- Target effects ----

std::optional<BattleUI_Sys::EffectTarget> BattleUI_Sys::TargetOf(std::int32_t playerIndex, std::int32_t x,
                                                                 std::int32_t y) {
    return BattleBoardViews::TargetOf(BoardViews(), playerIndex, x, y);
}

// This overload acts at once and ignores its delay; the one with the extra tag argument is the one
// that waits.
void BattleUI_Sys::ShowTargetEffect(std::int32_t playerIndex, const std::string& effectId, std::int32_t X,
                                    std::int32_t Y, std::int32_t x, std::int32_t y, float /*delay*/) {
    BattleBoardViews::TargetEffect(BoardViews(), playerIndex, effectId, X, Y, x, y);
}

void BattleUI_Sys::ShowTargetEffect(std::int32_t playerIndex, const std::string& effectId, std::int32_t X,
                                    std::int32_t Y, std::int32_t x, std::int32_t y, float delay,
                                    std::int32_t /*tag*/) {
    StartRoutine(DelayedTargetEffect(playerIndex, effectId, X, Y, x, y, delay));
}

// effectId is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
engine::Routine BattleUI_Sys::DelayedTargetEffect(std::int32_t playerIndex, std::string effectId, std::int32_t X,
                                                  std::int32_t Y, std::int32_t x, std::int32_t y, float delay) {
    if (delay > 0) co_await engine::Seconds{delay};
    if (effectId.empty()) co_return;
    const std::shared_ptr<engine::Template> original = GameDatas::UseObject("Fx/" + effectId);
    if (!original) co_return;
    // The cell and the target are looked up after the wait, so the effect uses the board as it is
    // then.
    BattleCell* trigger = CellsGird.At(X, Y);
    if (trigger == nullptr) co_return;
    const std::optional<EffectTarget> target = TargetOf(playerIndex, x, y);
    if (!target) co_return;
    // The copy is made only after all the checks, so an early exit leaves no stray object on the
    // board. An effect without EffectToTarget gets no target, only its scale.
    engine::SceneObject* effect = engine::Instantiate(*original);
    if (auto* flight = effect->GetComponent<EffectToTarget>()) {
        flight->RecordTarget(target->anchor,
                             engine::Ref<engine::Transform>(BattleBoardViews::AnchorParentOf(trigger)));
    }
    // The opponent's effects face the other way.
    effect->GetTransform()->SetLocalScale(engine::Vector3(target->mirror, 1, 1));
}

// ---- Spell hints ----

void BattleUI_Sys::CreateSpellHint(const std::shared_ptr<const dCard>& card, playBattleData& owner, std::int32_t X,
                                   std::int32_t Y) {
    BattleCell* cell = CellsGird.At(X, Y);
    engine::SceneObject* land = cell ? cell->landpoint.TryGet() : nullptr;
    if (land == nullptr) return;
    // Ownership is decided by address: `owner` must be the player data object itself, since an
    // equal copy would get the opponent's template. So does each hint while there is no system.
    const bool own = system_ != nullptr && &owner == &system_->LocalPlayerData();
    const engine::SceneObject* original = (own ? OwnSpellHintTemplate : EnemySpellHintTemplate).TryGet();
    if (original == nullptr) return;
    engine::SceneObject* hint = engine::Instantiate(*original, land->GetTransform(), false);
    // The template's mirroring survives as ±1.
    hint->GetTransform()->SetLocalScale(engine::Vector3(battle_ui_sys_effects_local::Sign(hint->GetTransform()->LocalScale().x), 1, 1));
    hint->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    hint->SetActive(true);
    // The cast gives null for a card that is not a dCard_Other, and InitSpellTip then destroys the
    // hint just made, so only support cards keep one.
    if (auto* tip = hint->GetComponent<spellTip>()) tip->InitSpellTip(std::dynamic_pointer_cast<const dCard_Other>(card));
}
