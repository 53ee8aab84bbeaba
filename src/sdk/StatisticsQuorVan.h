#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/QuorvanSDK.h"
#include "sdk/SdkTypes.h"

// The static facade through which game code reaches the platform bridge. It also chooses the advertising
// scene id of each ad position. Main thread only.
class StatisticsQuorVan {
public:
    // Row 52 of t_global: up to three advertising scene ids, read on the first StartAds.
    static constexpr std::int32_t kAdSceneRow = 52;
    static inline std::array<std::string, 3> sceneIds;
    static inline bool sceneIdsFilled = false;

    static void LoginOnClick();
    static void LogMark(GameInfoCollect type, const std::string& str);
    static void LogoutOnClick();
    static void GetProductPrices();
    static void GetThirdPartyProductPrices();
    static void GetServerList();
    static void PayOnClick(const std::string& CurrencyCode, std::int64_t priceMicros, const std::string& Description,
                           const std::string& item_id, const std::string& ProductName,
                           const std::string& ExtrasParams, Quorvan::QuorvanSDK::OverseaArea area);
    static void PaySuccess(const std::string& productName, const std::string& revenue,
                           const std::string& content_type, const std::string& content_id,
                           const std::string& currency, const std::string& order_id);
    static void ExitOnClick();
    static void LoginEventOnClick();
    // The account, the player's name, the gold (0 while there is no save record) and the local time.
    static void GoGameMain();
    static void LocalPush(const std::string& localPush);
    static void AppFlyer(StatisticsType type, std::vector<std::string> para = {});
    static void GetAccountBindStaus();
    static void BindAccount(Quorvan::QuorvanSDK::channelType type);
    static void GetFBFriends();
    static void ShareToFacebook(const std::string& path);
    static void InviteFBFriend(const std::vector<std::string>& FBFriends);
    static void StartAds(PlayAdsPosP pos);
    static void PutRefuseAds();
    static void PreLoadAds();
    static void GetStorePermission();
    static void AskStorePermission();
    static void AddQQFriend(const std::string& qqOpenId, const std::string& myName, const std::string& OtherName);
    // The QQ requests are not offered from the facade.
    static void QQGroup() {}
    static void ShareToQQ(const std::string&, const std::string&, const std::string&, const std::string&) {}
    static void ShareToZone(const std::string&, const std::string&, const std::string&, const std::string&) {}
    static void GoQQVipWay() {}
    static void GetQQVipInfo() {}

    static void ResetStatics();

private:
    static void FillSceneIds();
};
