/*
 * Lays a side's nine cells into the shared board grid and plays that side's reactions to damage,
 * healing and the clash. Both Initialize forms and Init end in Layout, which needs LeftHand set
 * beforehand because the mirroring depends on it. PopDam starts the popdam routine, which shows
 * the number and then, for damage only, shakes the avatar over several frames. bang just notes the
 * time and raises isShowEffect; OnFrame later creates the effect, lowers the flag and asks the
 * guide to suspend.
 */
#include "battle_view/board/HAND_UI.h"

#include <cstdlib>
#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "battle/BattleServices.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Random.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "foundation/TimeUtils.h"

// File-local helpers, named so that no other file of a unity batch can clash with them.
namespace hand_ui_local {

// A copy of the particle object at its place, under the same parent, left to its own stop action.
void CopyRocks(const engine::Ref<engine::Particles>& rocks) {
    const engine::Particles* original = rocks.TryGet();
    if (original == nullptr) return;
    const engine::Transform* at = original->GetTransform();
    engine::SceneObject* copy = engine::Instantiate(*original->Owner(), at->Parent(), false);
    copy->GetTransform()->SetPosition(at->Position());
    copy->GetTransform()->SetRotation(at->Rotation());
    copy->SetActive(true);
}

}  // namespace hand_ui_local

void HAND_UI::Initialize(std::int32_t playerIndex) {
    if (BattleUI_Sys* screen = BattleUI_Sys::Current()) Initialize(playerIndex, screen->CellsGird);
}

void HAND_UI::Initialize(std::int32_t playerIndex, CellGrid& grid) { Layout(playerIndex, grid, false); }

CellGrid& HAND_UI::Init(std::int32_t playerIndex, CellGrid& grid) {
    Layout(playerIndex, grid, true);
    return grid;
}

void HAND_UI::Layout(std::int32_t playerIndex, CellGrid& grid, bool allLocal) {
    playerindex = playerIndex;
    // Player 0's cells run along increasing x when the side is on the left, player 1's when it is
    // on the right; the other two pairings are reversed.
    const bool mirrored = (playerIndex == 0) != LeftHand;
    for (std::size_t k = 0; k < kCells; ++k) {
        // A list that is too short counts as missing cells. A missing cell is logged and passed
        // over, so the others still get their places.
        BattleCell* cell = k < CELLS.size() ? CELLS[k].TryGet() : nullptr;
        if (cell == nullptr) {
            FLogger::LogError("HAND_UI: cell " + std::to_string(k) + " of the side is missing");
            continue;
        }
        const auto y = static_cast<std::int32_t>(k / 3);
        const auto column = static_cast<std::int32_t>(k % 3);
        const std::int32_t x = mirrored ? 2 - column : column;
        if (allLocal) {
            cell->Init(playerIndex, x, y, playerIndex);
        } else {
            cell->Init(playerIndex, x, y);
        }
        // Player 0 fills columns 0 to 2 and player 1 columns 3 to 5. Cell 5 of a mirrored player 1
        // has row 1 and column 2, so x is 0 and it lands at [3, 1].
        grid.Set(x + 3 * playerIndex, y, cell);
    }
}

void HAND_UI::ShowCardUsableArea(const engine::Ref<BattleUI_HandCard>& card) {
    for (const auto& ref : CELLS) {
        if (BattleCell* cell = ref.TryGet()) cell->ShowCardUsableArea(card);
    }
}

void HAND_UI::PopDam(std::int32_t amount, float delay) { StartRoutine(popdam(amount, delay)); }

engine::Routine HAND_UI::popdam(std::int32_t amount, float delay) {
    if (delay > 0) co_await engine::Seconds{delay};
    // Looked up after the wait, since the screen present at the call may be gone by then.
    BattleUI_Sys* screen = BattleUI_Sys::Current();
    if (screen == nullptr) co_return;
    const bool damage = amount >= 1;
    // Widening to 64 bits first keeps the absolute value defined for the lowest 32-bit amount. 5
    // shows as -5, -4 as +4 and 0 as +0.
    const std::string shown = (damage ? "-" : "+") + std::to_string(std::abs(static_cast<std::int64_t>(amount)));
    if (const engine::SceneObject* number = (damage ? screen->PcDamTemplate : screen->PcHealTemplate).TryGet()) {
        engine::SceneObject* pop = engine::Instantiate(*number, screen->AnnouncementPos.TryGet(), false);
        if (engine::Text* label = pop->GetComponentInChildren<engine::Text>(true)) label->SetText(shown);
        if (const engine::Transform* king = KingPos.TryGet()) pop->GetTransform()->SetPosition(king->Position());
        pop->GetTransform()->SetLocalScale(engine::Vector3(1.4f, 1.4f, 1.4f));
        pop->SetActive(true);
    }
    if (engine::Animator* hp = HpAnimator.TryGet()) hp->SetTrigger("blink");
    screen->UpdatePlayerHealthBars();
    if (!damage) co_return;

    if (engine::SpriteRenderer* king = KingUi.TryGet()) king->color = engine::Color(1, 0, 0, 1);
    AppHook<AssetsHooks>::Current().PlayUI(kHitSounds[engine::Random::Range(0, 2)]);
    if (amount > 1) hand_ui_local::CopyRocks(BigRockFall);
    hand_ui_local::CopyRocks(SmallRockFall);

    engine::SpriteRenderer* king = KingUi.TryGet();
    if (king == nullptr) co_return;
    // Each swing is measured from this place and not from the previous one, so the avatar ends
    // exactly where it began.
    const engine::Vector3 stpos = king->GetTransform()->LocalPosition();
    // The first swing goes 2 units left per point of damage: 5 gives -10, then +9, -8.1, +7.29,
    // each nine tenths of the one before.
    engine::Vector3 dv = engine::Vector3(-1, 0, 0) * (static_cast<float>(amount) * 2);
    king->GetTransform()->SetLocalPosition(stpos + dv);
    co_await engine::NextFrame{};
    // The avatar may be destroyed while the routine waits, so its reference is read again after
    // each frame.
    if ((king = KingUi.TryGet()) == nullptr) co_return;
    dv = dv * 0.9f;
    king->GetTransform()->SetLocalPosition(stpos - dv);
    co_await engine::NextFrame{};
    if ((king = KingUi.TryGet()) == nullptr) co_return;
    king->color = engine::Color::white;
    while (true) {
        // The squares are compared, so the shake ends once a swing is within 3 units. Damage 1
        // goes -2, +1.8 and then straight to rest.
        if (dv.sqrMagnitude() <= 9) {
            king->GetTransform()->SetLocalPosition(stpos);
            co_return;
        }
        dv = dv * -0.9f;
        king->GetTransform()->SetLocalPosition(stpos - dv);
        co_await engine::NextFrame{};
        if ((king = KingUi.TryGet()) == nullptr) co_return;
    }
}

void HAND_UI::bang() {
    if (LeftHand) return;
    AppHook<AssetsHooks>::Current().PlayUI(kClashSound);
    isShowEffect = true;
    showTime = TimeUtils::GetSystemTicksMS();
}

void HAND_UI::whoo() {
    if (!LeftHand) AppHook<AssetsHooks>::Current().PlayUI(kSwingSound);
}

void HAND_UI::OnFrame(float /*frameTime*/) {
    if (!isShowEffect) return;
    // Both readings are 31-bit tick counts: the masked difference stays right across their wrap.
    showTimeBegin = static_cast<std::int32_t>(
        (static_cast<std::uint32_t>(TimeUtils::GetSystemTicksMS()) - static_cast<std::uint32_t>(showTime)) &
        0x7FFFFFFFu);
    // Across the wrap, a showTime of 2147483608 and a reading of 60 give 100, just enough to go
    // on.
    if (showTimeBegin < kClashDelayMs) return;
    effect = EffectManager::Instance().CreateEffectToModel(kClashEffect, ClashFxPos, true, 1, std::nullopt, 1);
    isShowEffect = false;
    if (BattleSystem* session = BattleSessionSystem::Current()) {
        if (BattleGuideHook* guide = session->Services().GuideController()) guide->SetVornSuspend(true);
    }
}

void RegisterHAND_UIType() { SCREEN_TYPE(HAND_UI) SCREEN_METHODS(HAND_UI, bang, whoo); }
