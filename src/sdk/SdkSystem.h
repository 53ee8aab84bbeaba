#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/LogicSystem.h"
#include "foundation/Callback.h"
#include "sdk/SdkRecords.h"
#include "sdk/SdkTypes.h"

class ResQQVipAwardResultMessage;
class ResQQInfoMessage;

// The QQ share panel as SdkSystem sees it: registered by the panel, closed after a finished share.
class ShareToQQPanel {
public:
    virtual ~ShareToQQPanel() = default;
    virtual void Close() = 0;
};

// What the game knows of the platform side: the QQ features and VIP state, the area and login channel,
// the binding flags, the Facebook friends with their paging and chosen ids, the rewarded-video offer,
// the storage permission and the channel data of the login answer. Held in GameCenter::sdkSytem; main
// thread only.
class SdkSystem : public LogicSystem {
public:
    static constexpr std::int32_t GroupNum = 8;

    // The system in the hub's field, or none when the field holds something else.
    static SdkSystem* Current();

    bool isOepnQQFunc = true;
    bool isQQLogin = false;
    bool isQQVip = false;
    bool isGetVipReward = false;
    std::int32_t vipAwardTimes = 0;
    std::shared_ptr<ShareToQQPanel> shareToQQ;
    // Device-wide: survives a new login.
    static inline bool isHaveStorePermissions = false;
    std::string Area;
    std::string LoginChannel;
    bool isBindChannel = false;
    bool isFacebookChannel = false;
    bool isLoadedAd = false;
    Callback<> GetPermissionCallback;
    // None until the first friend list arrives.
    std::optional<std::vector<FBFriendInfo>> FBFreindList;
    std::vector<FBFriendInfo> tempList;
    Callback<> FBFriendCallback;
    std::vector<std::string> FriendUserIds;
    std::int32_t PageNow = 0;
    std::optional<ThirdData> thirdData;
    PlayAdsPosP NowAdsPos = PlayAdsPosP::None;
    std::int32_t NowAdsPackId = -1;
    std::string sceneId;

    // ---- QQ ----
    void GetQQVipCallback(std::int32_t svip);
    void GetVipReward(const std::shared_ptr<ResQQVipAwardResultMessage>& msg);
    void ChangeQQStaus();
    std::int32_t GetAwardDay() const;
    void CloseQQFunc();
    void ShareQQFinish();
    void RefreshQQInfo(const std::shared_ptr<ResQQInfoMessage>& msg);

    // ---- area and account ----
    bool isSoutheastAsia() const;
    void DealThird(const std::string& str);
    static std::string GetCurrencyCode(const std::string& code);

    // ---- Facebook friends ----
    void RefresFBFriendList(std::vector<FBFriendInfo> list);
    std::int32_t PageTotal() const;
    // Refills tempList with one page and returns it; the next call refills it again.
    std::vector<FBFriendInfo>& GetFBFriendsByPage(std::int32_t page);
    void AddFriend(const std::string& UserID);
    void RemoveFriend(const std::string& UserID);

    // ---- rewarded videos ----
    void RefreshAdvertisementPos(PlayAdsPosP pos, std::int32_t PackId);
    void CheckAdsStatus();
    void PreLoadAds();
    void PreLoadAdsCallback();
    void WatchAdsCallback();
    void ReportAdsError(std::int32_t errorId);
    void PutRefuseAds();

    // ---- lifecycle ----
    // Both also clear what belongs to the signed-in account, so the next account starts clean.
    void Initialization() override;
    void UnInitialization() override;

private:
    void ClearAccountState();
};
