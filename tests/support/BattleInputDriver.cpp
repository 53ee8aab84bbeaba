#include "support/BattleInputDriver.h"

#include <algorithm>
#include <stdexcept>

#include "battle/BattleScreenRules.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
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

BattleScreenSession::FrameStepResult BattleInputDriver::Frame(double dt) {
    runtime_->Step(dt);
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
    const BattleSystem& system = screen_->System();
    return system.State && !system.State->IsReplay && system.State->CurrentPhase == GamePhase::DeployPhase;
}

bool BattleInputDriver::PlayCard(std::int32_t guid, std::int32_t column, std::int32_t row) {
    if (!CanDeploy() || column < 0) return false;
    if (BattleScreenSession::IsTutorialBattle(screen_->System())) return screen_->GuideDrop(guid, column, row);
    const bool planned = BattleScreenRules::RequestDeployCard(*screen_->System().State, guid, column, row,
                                                              screen_->deploys);
    if (planned) screen_->ShouldPromptReadyButton();
    return planned;
}

bool BattleInputDriver::TakeBack(std::int32_t guid) {
    if (!CanDeploy()) return false;
    const playBattleData& local = screen_->System().LocalPlayerData();
    const bool planned = std::any_of(local.RoundDeployPlan.begin(), local.RoundDeployPlan.end(),
                                     [guid](const CardUsePlan& plan) { return plan.CardGuid == guid; });
    if (!planned) return false;
    BattleScreenRules::RequestDeployCard(*screen_->System().State, guid, -1, -1, screen_->deploys);
    screen_->ShouldPromptReadyButton();
    return true;
}

bool BattleInputDriver::Burn(std::int32_t guid) {
    if (!CanDeploy()) return false;
    const bool burned = BattleScreenRules::BurnCard(*screen_->System().State, guid, screen_->deploys);
    if (burned) screen_->ShouldPromptReadyButton();
    return burned;
}

bool BattleInputDriver::EndTurn() {
    if (!CanDeploy() || !screen_->EndTurnButtonEnabled) return false;
    if (BattleScreenSession::IsTutorialBattle(screen_->System())) return screen_->GuideEndTurn();
    screen_->EndTrun();
    return true;
}

bool BattleInputDriver::PickMulliganCards(const std::vector<std::int32_t>& guids) {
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

void BattleInputDriver::ConfirmMulligan() { screen_->onChangeCard(); }

void BattleInputDriver::Surrender() { screen_->System().Surrender(); }

void BattleInputDriver::TapManaButton(int times) {
    for (int i = 0; i < times; ++i) screen_->onClickMane();
}

bool BattleInputDriver::AnswerUploadBox(bool ok) { return screen_->AnswerUploadBox(ok); }

}  // namespace battle::test
