#include "support/BattleInputDriver.h"

#include <algorithm>
#include <stdexcept>

#include "battle/BattleScreenRules.h"
#include "battle/HandCard.h"
#include "battle/playBattleData.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "engine/input/PointerData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace battle::test {

namespace {

engine::Runtime& CurrentRuntime() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (runtime == nullptr) throw std::logic_error("BattleInputDriver: no engine runtime");
    return *runtime;
}

}  // namespace

BattleInputDriver::BattleInputDriver(HeadlessBattleScreen& screen) : BattleInputDriver(screen, CurrentRuntime()) {}

BattleInputDriver::BattleInputDriver(HeadlessBattleScreen& screen, engine::Runtime& runtime)
    : screen_(&screen), runtime_(&runtime) {}

BattleInputDriver::BattleInputDriver(BattlePointerTargets& targets, engine::Runtime& runtime, bool upFirst)
    : pointer_(&targets), runtime_(&runtime), upFirst_(upFirst) {}

BattleSystem& BattleInputDriver::System() const { return pointer_ ? pointer_->System() : screen_->System(); }

BattleScreenSession::FrameStepResult BattleInputDriver::Frame(double dt) {
    runtime_->Step(dt);
    // A screen with views runs its frame among the engine's scripts.
    if (pointer_ != nullptr) return BattleScreenSession::FrameStepResult::Ran;
    return screen_->Frame(engine::Time::Delta());
}

void BattleInputDriver::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
}

bool BattleInputDriver::RunUntil(const std::function<bool()>& predicate, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        Frame(dt);
    }
    return predicate();
}

bool BattleInputDriver::CanDeploy() const {
    const BattleSystem& system = System();
    return system.State && !system.State->IsReplay && system.State->CurrentPhase == GamePhase::DeployPhase;
}

bool BattleInputDriver::PlayCard(std::int32_t guid, std::int32_t column, std::int32_t row) {
    if (!CanDeploy() || column < 0) return false;
    if (pointer_ != nullptr) {
        if (!Carry(guid, std::pair{column, row}, false)) return false;
        const playBattleData& local = System().LocalPlayerData();
        return std::any_of(local.RoundDeployPlan.begin(), local.RoundDeployPlan.end(), [&](const CardUsePlan& plan) {
            return plan.CardGuid == guid && plan.PosX == column && plan.PosY == row;
        });
    }
    if (BattleScreenSession::IsTutorialBattle(screen_->System())) return screen_->GuideDrop(guid, column, row);
    const bool planned = BattleScreenRules::RequestDeployCard(*screen_->System().State, guid, column, row,
                                                              screen_->deploys);
    if (planned) screen_->ShouldPromptReadyButton();
    return planned;
}

bool BattleInputDriver::TakeBack(std::int32_t guid) {
    if (!CanDeploy()) return false;
    const playBattleData& local = System().LocalPlayerData();
    auto planned = [&local, guid] {
        return std::any_of(local.RoundDeployPlan.begin(), local.RoundDeployPlan.end(),
                           [guid](const CardUsePlan& plan) { return plan.CardGuid == guid; });
    };
    if (!planned()) return false;
    if (pointer_ != nullptr) return Tap(pointer_->HandCard(guid)) && !planned();
    BattleScreenRules::RequestDeployCard(*screen_->System().State, guid, -1, -1, screen_->deploys);
    screen_->ShouldPromptReadyButton();
    return true;
}

bool BattleInputDriver::MoveOnBoard(std::int32_t fromColumn, std::int32_t fromRow, std::int32_t toColumn,
                                    std::int32_t toRow) {
    if (pointer_ == nullptr || !CanDeploy()) return false;
    engine::SceneObject* from = pointer_->Cell(fromColumn, fromRow);
    engine::SceneObject* to = pointer_->Cell(toColumn, toRow);
    if (from == nullptr || to == nullptr) return false;
    const playBattleData& local = System().LocalPlayerData();
    const auto planned = std::find_if(local.RoundDeployPlan.begin(), local.RoundDeployPlan.end(), [&](const CardUsePlan& p) {
        return p.PosX == fromColumn && p.PosY == fromRow;
    });
    if (planned == local.RoundDeployPlan.end()) return false;
    const std::int32_t guid = planned->CardGuid;
    auto run = [](engine::SceneObject* cell, void (engine::ColliderPointerHooks::*hook)()) {
        for (auto* hooks : cell->GetComponents<engine::ColliderPointerHooks>()) (hooks->*hook)();
    };
    run(from, &engine::ColliderPointerHooks::OnPointerPressCollider);
    run(from, &engine::ColliderPointerHooks::OnPointerLeaveCollider);
    run(to, &engine::ColliderPointerHooks::OnPointerEnterCollider);
    run(from, &engine::ColliderPointerHooks::OnPointerReleaseCollider);
    run(to, &engine::ColliderPointerHooks::OnPointerLeaveCollider);
    return std::any_of(local.RoundDeployPlan.begin(), local.RoundDeployPlan.end(), [&](const CardUsePlan& p) {
        return p.CardGuid == guid && p.PosX == toColumn && p.PosY == toRow;
    });
}

bool BattleInputDriver::Burn(std::int32_t guid) {
    if (!CanDeploy()) return false;
    if (pointer_ != nullptr) {
        const playBattleData& local = System().LocalPlayerData();
        if (local.RoundBurnedCard || !Carry(guid, std::nullopt, true)) return false;
        return local.RoundBurnedCard && local.RoundBurnedCard->GUID == guid;
    }
    const bool burned = BattleScreenRules::BurnCard(*screen_->System().State, guid, screen_->deploys);
    if (burned) screen_->ShouldPromptReadyButton();
    return burned;
}

bool BattleInputDriver::EndTurn() {
    if (pointer_ != nullptr) {
        if (!CanDeploy() || !Tap(pointer_->StrikeButton())) return false;
        // Nothing planned with time left: the screen asks first, and the finger confirms.
        if (engine::SceneObject* confirm = pointer_->ConfirmEndTurn()) Tap(confirm);
        const std::vector<std::int32_t>& queued = System().msgType;
        return std::find(queued.begin(), queued.end(), BattleScreenSession::kEndDeployCode) != queued.end();
    }
    if (!CanDeploy() || !screen_->EndTurnButtonEnabled) return false;
    if (BattleScreenSession::IsTutorialBattle(screen_->System())) return screen_->GuideEndTurn();
    screen_->EndTrun();
    return true;
}

bool BattleInputDriver::PickMulliganCards(const std::vector<std::int32_t>& guids) {
    if (pointer_ != nullptr) {
        for (std::int32_t guid : guids) {
            if (pointer_->MulliganCard(guid) == nullptr) return false;
        }
        for (std::int32_t guid : guids) Tap(pointer_->MulliganCard(guid));
        return true;
    }
    if (screen_->m_isChangeCard) return false;
    const std::vector<std::int32_t>& panel = screen_->changeCards;
    for (std::int32_t guid : guids) {
        if (std::find(panel.begin(), panel.end(), guid) == panel.end()) return false;
    }
    screen_->m_selCardList.clear();
    for (std::int32_t guid : panel) {
        if (std::find(guids.begin(), guids.end(), guid) != guids.end()) screen_->m_selCardList.push_back(guid);
    }
    return true;
}

void BattleInputDriver::ConfirmMulligan() {
    if (pointer_ != nullptr) {
        Tap(pointer_->MulliganConfirm());
        return;
    }
    screen_->onChangeCard();
}

void BattleInputDriver::Surrender() { System().Surrender(); }

bool BattleInputDriver::Tap(engine::SceneObject* object) {
    if (object == nullptr || !object->ActiveInHierarchy()) return false;
    engine::PointerData d;
    engine::pointer::Execute(object, engine::PointerEventKind::Down, d);
    engine::pointer::Execute(object, engine::PointerEventKind::Up, d);
    return engine::pointer::Execute(object, engine::PointerEventKind::Click, d);
}

bool BattleInputDriver::Carry(std::int32_t guid, std::optional<std::pair<std::int32_t, std::int32_t>> cell,
                              bool burnZone) {
    engine::SceneObject* card = pointer_->HandCard(guid);
    if (card == nullptr) return false;
    engine::SceneObject* over = cell ? pointer_->Cell(cell->first, cell->second) : nullptr;
    if (cell && over == nullptr) return false;
    engine::SceneObject* burn = burnZone ? pointer_->BurnZone() : nullptr;
    engine::PointerData d;
    using Kind = engine::PointerEventKind;
    engine::pointer::Execute(card, Kind::Down, d);
    engine::pointer::Execute(card, Kind::InitDrag, d);
    engine::pointer::Execute(card, Kind::BeginDrag, d);
    engine::pointer::Execute(card, Kind::Drag, d);
    // The collider hooks of the cell under the finger, as the UI input runs them.
    auto colliders = [over](auto hook) {
        if (over == nullptr) return;
        for (auto* hooks : over->GetComponents<engine::ColliderPointerHooks>()) (hooks->*hook)();
    };
    colliders(&engine::ColliderPointerHooks::OnPointerEnterCollider);
    if (burn != nullptr) engine::pointer::Execute(burn, Kind::Enter, d);
    engine::pointer::Execute(card, Kind::Drag, d);
    if (upFirst_) {
        engine::pointer::Execute(card, Kind::Up, d);
        if (burn != nullptr) engine::pointer::Execute(burn, Kind::Drop, d);
        engine::pointer::Execute(card, Kind::EndDrag, d);
    } else {
        if (burn != nullptr) engine::pointer::Execute(burn, Kind::Drop, d);
        engine::pointer::Execute(card, Kind::EndDrag, d);
        engine::pointer::Execute(card, Kind::Up, d);
    }
    colliders(&engine::ColliderPointerHooks::OnPointerLeaveCollider);
    if (burn != nullptr) engine::pointer::Execute(burn, Kind::Exit, d);
    return true;
}

void BattleInputDriver::TapManaButton(int times) {
    for (int i = 0; i < times; ++i) screen_->onClickMane();
}

bool BattleInputDriver::AnswerUploadBox(bool ok) { return screen_->AnswerUploadBox(ok); }

}  // namespace battle::test
