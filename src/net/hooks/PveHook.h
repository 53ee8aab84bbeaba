#pragma once

#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResBuyBattleMessage;
class ResBuyChallengeTimesResultMessage;
class ResChallengeBattleResultMessage;
class ResDungeonFailTimesMessage;
class ResVitalityBalloonMessage;
class ResVitalityChangeMessage;
class ResVitalityMessage;

// The campaign's PvE system (PVESystem).
class PveHook {
public:
    virtual ~PveHook() = default;
    virtual void OnChallengeBattleResult(std::shared_ptr<const ResChallengeBattleResultMessage> message) = 0;
    virtual void RefreshFailTimes(std::shared_ptr<const ResDungeonFailTimesMessage> message) = 0;
    // The vitality state (after the day's purchase count is stored), a vitality change, the balloons, a
    // campaign purchase's answer and a portal-attempt purchase's answer.
    virtual void InitStamina(std::shared_ptr<const ResVitalityMessage>) = 0;
    virtual void OnChangeStaminaResult(std::shared_ptr<const ResVitalityChangeMessage>) = 0;
    virtual void OnReqBalloon(std::shared_ptr<const ResVitalityBalloonMessage>) = 0;
    virtual void PayBattleCallBack(std::shared_ptr<const ResBuyBattleMessage>) = 0;
    virtual void ResBuyChallengeTimesResult(std::shared_ptr<const ResBuyChallengeTimesResultMessage>) = 0;
};
