#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/hooks/SdkHooks.h"
#include "net/hooks/SdkHook.h"

// The app's SDK operations through the real bridge: every request leaves through QuorvanSDK, the
// answers arrive at QuorvanSDKCallBack.
class SdkBridgeHooks : public SdkHooks {
public:
    void LoginOnClick() override;
    void GetServerList() override;
    void AskStorePermission() override;
    void ShowHelpShift(const std::string& account, const std::string& playerId, const std::string& name,
                       const std::string& country) override;
    void ShowQuorvanAccount() override;
    void ShareFB() override;
    void StartAds(std::int32_t position) override;
    void PutRefuseAds() override;
    void PayOnClick(const std::string& CurrencyCode, std::int64_t priceMicros, const std::string& Description,
                    const std::string& item_id, const std::string& ProductName, const std::string& ExtrasParams,
                    std::int32_t Area) override;
    void GetProductPrices() override;
    void GetThirdPartyProductPrices(const std::string& loginArea) override;
    void AppFlyer(std::int32_t type, std::vector<std::string> params = {}) override;
    void GetAccountBindStaus() override;
    void GetStorePermission() override;
    void CheckAdsStatus() override;
    std::int32_t NowAdsPos() override;
    std::int32_t NowAdsPackId() override;
    bool isSoutheastAsia() override;
    void LocalPush(const std::string& json) override;
    std::string GetCurrencyCode(const std::string& code) override;
    void BindAccount(std::int32_t channel) override;
    engine::Ref<UIEnAccountRewardForm> OpenEnAccountRewardForm(const engine::Ref<UIEnAccountRewardForm>& shown,
                                                               engine::Transform* parent) override;
    // The friend list lives in SdkSystem; before the hub made it there is no list and nothing to change.
    void GetFBFriends() override;
    void InviteFBFriend(const std::vector<std::string>& userIds) override;
    void RefresFBFriendList(std::vector<FBFriendInfo> list) override;
    void AddFBFriendCallback(const ::Callback<>& action) override;
    void RemoveFBFriendCallback(const ::Callback<>& action) override;
    bool HasFBFriendCallback() const override;
    std::int32_t PageTotal() const override;
    std::int32_t PageNow() const override;
    void SetPageNow(std::int32_t page) override;
    std::vector<FBFriendInfo> GetFBFriendsByPage(std::int32_t page) override;
    std::vector<std::string> FriendUserIds() const override;
    void AddFriend(const std::string& userId) override;
    void RemoveFriend(const std::string& userId) override;
    bool isFacebookChannel() const override;
    // SdkSystem's own fields once the hub made it: the account's area and the platform's QQ and binding
    // states.
    std::string Area() const override;
    void SetArea(const std::string& area) override;
    bool isOepnQQFunc() override;
    bool isQQLogin() override;
    bool isBindChannel() override;

private:
    // The area named before the hub made SdkSystem, handed to it once it exists.
    std::string area_;
};

// What the protocol's handlers hand the platform features system and the statistics marks.
class SdkSystemHook : public SdkHook {
public:
    void LogMark(std::int32_t mark, const std::string& text) override;
    void Area(const std::string& area) override;
    void DealThird(const std::string& text) override;
    void LoginEventOnClick() override;
    void isBindChannel(bool bound) override;
    void ChangeQQStaus() override;
    void RefreshQQInfo(std::shared_ptr<ResQQInfoMessage> msg) override;
    void GetVipReward(std::shared_ptr<ResQQVipAwardResultMessage> msg) override;
    void RefreshAdvertisementPos(std::int32_t pos, std::int32_t packId) override;
    void ReportAdsError(std::int32_t result) override;
    void SetNowAds(std::int32_t pos, std::int32_t packId) override;
    bool isQQVip() override;
    bool isGetVipReward() override;
    std::int32_t vipAwardTimes() override;
    std::int32_t GetAwardDay() override;
    void GoQQVipWay() override;
};
