// The controller's card flights (cards created by an ability, cloned into or returned to a hand), the
// illusion's fading picture, the target effects aimed at a cell, a row, a strike or the whole board, and
// the spell hint over a cell.

#include <string>

#include "assets/effects/EffectToTarget.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/board/HAND_UI.h"
#include "battle_view/hooks/BattleFxScripts.h"
#include "battle_view/screen/BattleUI_Sys.h"
#include "battlesession/BattleSystem.h"
#include "config/GameDatas.h"
#include "config/dCard_Other.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Instantiate.h"
#include "foundation/FLogger.h"

namespace battle_ui_sys_effects_local {

engine::Transform* AnchorParentOf(const BattleCell* cell) {
    if (cell == nullptr) return nullptr;
    const engine::SceneObject* land = cell->landpoint.TryGet();
    return land ? land->GetTransform()->Parent() : nullptr;
}

engine::Vector2 WorldXY(const engine::Ref<engine::Transform>& anchor) {
    const engine::Transform* t = anchor.TryGet();
    const engine::Vector3 at = t ? t->Position() : engine::Vector3(0, 0, 0);
    return engine::Vector2(at.x, at.y);
}

void StartFlight(engine::SceneObject* icon, std::int32_t cardId, engine::Vector2 end) {
    if (icon == nullptr) return;
    if (getcardefc* flight = icon->GetComponent<getcardefc>()) flight->Init(cardId, end);
}

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

}  // namespace battle_ui_sys_effects_local

using namespace battle_ui_sys_effects_local;

engine::SceneObject* BattleUI_Sys::CopyUnder(const engine::Ref<engine::SceneObject>& original,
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

void BattleUI_Sys::ShowAbilityCreatedCard(Vect triggerCell, std::int32_t cardId, float delay) {
    StartRoutine(DelayedAbilityCreatedCard(triggerCell, cardId, delay));
}

engine::Routine BattleUI_Sys::DelayedAbilityCreatedCard(Vect triggerCell, std::int32_t cardId, float delay) {
    if (delay > 0) co_await engine::Seconds{delay};
    // No trigger cell: the card starts where it ends, at the size it would have over a cell.
    const bool fromCell = triggerCell.X >= 0 && triggerCell.Y >= 0;
    BattleCell* cell = CellsGird.At(fromCell ? triggerCell.X : 0, fromCell ? triggerCell.Y : 0);
    if (cell == nullptr) co_return;
    engine::SceneObject* icon = CopyUnder(AbilityCreatedCardFx, AnchorParentOf(cell));
    if (icon == nullptr) co_return;
    if (!fromCell) {
        icon->GetTransform()->SetParent(CenterTipPos.TryGet(), true);
        icon->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    }
    StartFlight(icon, cardId, WorldXY(CenterTipPos));
}

void BattleUI_Sys::ShowClonedCard(std::int32_t x, std::int32_t y, std::int32_t cardId, float delay) {
    if (delay > 0) {
        StartRoutine(DelayedClonedCard(x, y, cardId, delay));
    } else {
        ShowClonedCard(x, y, cardId);
    }
}

engine::Routine BattleUI_Sys::DelayedClonedCard(std::int32_t x, std::int32_t y, std::int32_t cardId, float delay) {
    co_await engine::Seconds{delay};
    ShowClonedCard(x, y, cardId);
}

void BattleUI_Sys::ShowClonedCard(std::int32_t x, std::int32_t y, std::int32_t cardId) {
    BattleCell* cell = CellsGird.At(x, y);
    if (cell == nullptr) return;
    StartFlight(CopyUnder(CloneCardFx, AnchorParentOf(cell)), cardId, WorldXY(CenterTipPos));
}

void BattleUI_Sys::ShowReturnToHandCard(engine::Transform* parent, std::int32_t cardId) {
    StartFlight(CopyUnder(AbilityReturnCardFx, parent), cardId, WorldXY(CenterTipPos));
}

void BattleUI_Sys::ShowIllusionVanish(engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite) {
    engine::SceneObject* image = CopyUnder(IllusionVanishFx, parent);
    if (image == nullptr) return;
    if (auto* picture = image->GetComponentInChildren<engine::SpriteRenderer>(true)) picture->sprite = std::move(sprite);
}

// ---- Target effects ----

std::optional<BattleUI_Sys::EffectTarget> BattleUI_Sys::TargetOf(std::int32_t playerIndex, std::int32_t x,
                                                                 std::int32_t y) {
    const std::int32_t local = system_ ? system_->LocalPlayerIndex : 0;
    const auto refused = [&]() -> std::optional<EffectTarget> {
        FLogger::LogError("BattleUI_Sys: no effect target at " + std::to_string(x) + "," + std::to_string(y));
        return std::nullopt;
    };
    if (x < 0 && y < 0) return EffectTarget{GlobalEffectPos, playerIndex == local ? 1.0f : -1.0f};
    if (x < 0) {
        const HAND_UI* side = (x == -1 - local ? P1Arm : P2Arm).TryGet();
        if (side == nullptr || y >= static_cast<std::int32_t>(side->RowFxPositions.size())) return refused();
        return EffectTarget{side->RowFxPositions[static_cast<std::size_t>(y)], 1.0f};
    }
    if (y < 0) {
        const bool own = x == local;
        const HAND_UI* side = (own ? P1Arm : P2Arm).TryGet();
        if (side == nullptr) return refused();
        return EffectTarget{side->StrikeFxPos, own ? 1.0f : -1.0f};
    }
    if (x >= CellGrid::kColumns || y >= CellGrid::kRows) return refused();
    engine::Transform* anchor = AnchorParentOf(CellsGird.At(x, y));
    if (anchor == nullptr) return refused();
    return EffectTarget{engine::Ref<engine::Transform>(anchor), 1.0f};
}

void BattleUI_Sys::ShowTargetEffect(std::int32_t playerIndex, const std::string& effectId, std::int32_t X,
                                    std::int32_t Y, std::int32_t x, std::int32_t y, float /*delay*/) {
    if (effectId.empty()) return;
    BattleCell* trigger = CellsGird.At(X, Y);
    if (trigger == nullptr) return;
    const std::optional<EffectTarget> target = TargetOf(playerIndex, x, y);
    if (!target) return;
    trigger->SetEffectInfo(target->anchor, engine::Ref<engine::Transform>(AnchorParentOf(trigger)));
}

void BattleUI_Sys::ShowTargetEffect(std::int32_t playerIndex, const std::string& effectId, std::int32_t X,
                                    std::int32_t Y, std::int32_t x, std::int32_t y, float delay,
                                    std::int32_t /*tag*/) {
    StartRoutine(DelayedTargetEffect(playerIndex, effectId, X, Y, x, y, delay));
}

engine::Routine BattleUI_Sys::DelayedTargetEffect(std::int32_t playerIndex, std::string effectId, std::int32_t X,
                                                  std::int32_t Y, std::int32_t x, std::int32_t y, float delay) {
    if (delay > 0) co_await engine::Seconds{delay};
    if (effectId.empty()) co_return;
    const std::shared_ptr<engine::Template> original = GameDatas::UseObject("Fx/" + effectId);
    if (!original) co_return;
    BattleCell* trigger = CellsGird.At(X, Y);
    if (trigger == nullptr) co_return;
    const std::optional<EffectTarget> target = TargetOf(playerIndex, x, y);
    if (!target) co_return;
    engine::SceneObject* effect = engine::Instantiate(*original);
    if (auto* flight = effect->GetComponent<EffectToTarget>()) {
        flight->RecordTarget(target->anchor, engine::Ref<engine::Transform>(AnchorParentOf(trigger)));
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
    const bool own = system_ != nullptr && &owner == &system_->LocalPlayerData();
    const engine::SceneObject* original = (own ? OwnSpellHintTemplate : EnemySpellHintTemplate).TryGet();
    if (original == nullptr) return;
    engine::SceneObject* hint = engine::Instantiate(*original, land->GetTransform(), false);
    // The template's mirroring survives as ±1.
    hint->GetTransform()->SetLocalScale(engine::Vector3(Sign(hint->GetTransform()->LocalScale().x), 1, 1));
    hint->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    hint->SetActive(true);
    if (auto* tip = hint->GetComponent<spellTip>()) tip->InitSpellTip(std::dynamic_pointer_cast<const dCard_Other>(card));
}
