#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResQQInfoMessage;
class ResQQVipAwardResultMessage;

// The platform SDK bridge.
class SdkHook {
public:
    virtual ~SdkHook() = default;
    // A statistics mark (StatisticsQuorVan.LogMark).
    virtual void LogMark(std::int32_t mark, const std::string& text) = 0;
    // SdkSystem.Area: the account's area code.
    virtual void Area(const std::string&) = 0;
    // SdkSystem.DealThird: the linked-login JSON of a login reply; an empty text changes nothing.
    virtual void DealThird(const std::string&) = 0;
    // StatisticsQuorVan.LoginEventOnClick: the login statistics event.
    virtual void LoginEventOnClick() = 0;
    // SdkSystem.isBindChannel: whether the account is bound to a platform account.
    virtual void isBindChannel(bool) = 0;

    // SdkSystem.ChangeQQStaus: the player became a QQ member through the membership product.
    virtual void ChangeQQStaus() = 0;
    // The QQ member state and reward, and the rewarded-video adverts (positions are PlayAdsPosP values).
    virtual void RefreshQQInfo(std::shared_ptr<ResQQInfoMessage>) = 0;
    // Records the member reward as taken; called only for a successful claim.
    virtual void GetVipReward(std::shared_ptr<ResQQVipAwardResultMessage>) = 0;
    virtual void RefreshAdvertisementPos(std::int32_t /*pos*/, std::int32_t /*packId*/) = 0;
    virtual void ReportAdsError(std::int32_t /*result*/) = 0;
    // SdkSystem.NowAdsPos and NowAdsPackId.
    virtual void SetNowAds(std::int32_t /*pos*/, std::int32_t /*packId*/) = 0;

    // SdkSystem's QQ member state as the member reward form reads it; the default is "not a member,
    // nothing claimed".
    virtual bool isQQVip() = 0;
    virtual bool isGetVipReward() = 0;
    virtual std::int32_t vipAwardTimes() = 0;
    // The reward stage: 0 (the first reward) until it is taken, then 1 (the weekly reward).
    virtual std::int32_t GetAwardDay() = 0;
    // StatisticsQuorVan.GoQQVipWay: the platform's membership offer.
    virtual void GoQQVipWay() = 0;
};
