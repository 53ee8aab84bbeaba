#pragma once

// Tests only: neutral answers for the battle's app-side hooks, the base of the tests' own doubles. No
// player, no statistics, no tutorial, the engine clock's milliseconds, and transitions that do nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "battle/BattleServices.h"
#include "engine/runtime/WallClock.h"

class BattleServicesDouble : public BattleServices {
public:
    std::int64_t PlayerId() const override { return 0; }
    std::string PlayerName() const override { return {}; }
    CardStatisticsMap* CardStatistics() const override { return nullptr; }
    bool IsSkeletonAnimation() const override { return false; }
    std::int32_t LocalMilliseconds() const override { return engine::WallClock::LocalNow().millisecond; }
    BattleGuideHook* GuideController() const override { return nullptr; }
    GuideFormHook* GuideForm() const override { return nullptr; }
    void EnterBattlefield() override {}
    void ExitBattle() override {}
    std::string Account() const override { return {}; }
    std::int32_t PVE_TotalNum() const override { return 0; }
    bool IsWatchingReplay() const override { return false; }
    bool IsInBattle() const override { return inBattle_; }
    void IsInBattle(bool inBattle) override { inBattle_ = inBattle; }

private:
    bool inBattle_ = false;
};

// A tutorial controller that runs no script: nothing holds, nothing waits.
class BattleGuideDouble : public BattleGuideHook {
public:
    bool IsBattleGuide() const override { return false; }
    std::int32_t ManaInitValue() const override { return 0; }
    std::int32_t AttackID() const override { return 0; }
    void SetSuspend(bool /*suspend*/) override {}
    void ClearData() override {}
    void SetPendingStep(BattleGuideFlow /*type*/, bool /*hasMessage*/) override {}
    void OnUpdate(float /*seconds*/) override {}
    void SetVornSuspend(bool /*suspend*/) override {}
    void SetHurtSnspend(bool /*suspend*/) override {}
    bool IsSuspend() const override { return false; }
    bool IsVornSuspend() const override { return false; }
    bool IsHurtSnspend() const override { return false; }
    void SetGuideStageBean(const std::string& /*id*/, std::function<void()> /*onPause*/) override {}
    void InitialBattlefieldDeploy() override {}
    void ContinueBattle() override {}
    bool HasMessage() const override { return false; }
    void HasMessage(bool /*waiting*/) override {}
    void ClearBattleGuide() override {}
    void UasCard(const DeployEntry& /*record*/) override {}
    void ClickEndTrunBu() override {}
    void ConfirmCancelDeployment(const DeployEntry& /*record*/, std::int32_t /*side*/) override {}
};

// A guide form that lets the strike button be used and ignores the battle's reports.
class GuideFormDouble : public GuideFormHook {
public:
    bool CanUseVorn() const override { return canUseVorn_; }
    void isCanUseVorn(bool allowed) override { canUseVorn_ = allowed; }
    void DoGuide(std::int32_t /*conditionType*/, std::int32_t /*index*/) override {}

private:
    bool canUseVorn_ = true;
};
