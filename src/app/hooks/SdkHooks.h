#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/hooks/FBFriendInfo.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "engine/objects/Ref.h"

class UIEnAccountRewardForm;

// What the app core asks of the platform SDK bridge beyond the statistics marks (which go through the
// protocol's SdkHook), and the bridge's state it reads. The SDK layer answers every operation; the static
// helpers are the app's own shaping of the bridge's texts, shared with that layer.
class SdkHooks {
public:
    // The object the platform side addresses its answers to.
    static constexpr const char* kCallbackObject = "QuorvanSDKCallBack";
    static constexpr std::int32_t kStartSDKLand = 250;

    virtual ~SdkHooks() = default;
    // StatisticsQuorVan.LoginOnClick: mark 250, then "ReqLogin".
    virtual void LoginOnClick() = 0;
    // StatisticsQuorVan.GetServerList: "GetServerList".
    virtual void GetServerList() = 0;
    virtual void AskStorePermission() = 0;
    virtual void ShowHelpShift(const std::string& account, const std::string& playerId, const std::string& name,
                               const std::string& country) = 0;
    virtual void ShowQuorvanAccount() = 0;
    // ShareManager.ShareFB: shares a screenshot to Facebook.
    virtual void ShareFB() = 0;
    // StatisticsQuorVan.StartAds: starts a rewarded advert for a position (PlayAdsPosP: Main 1).
    static constexpr std::int32_t kAdsPosMain = 1;
    virtual void StartAds(std::int32_t position) = 0;
    // SdkSystem.PutRefuseAds: the player declined the advert.
    virtual void PutRefuseAds() = 0;
    // SdkSystem.NowAdsPos (PlayAdsPosP: None 0, Main 1, DustStore 2, MysteryStore 3, CardPackStore 4) and
    // NowAdsPackId (the card-pack store advert's pack, -1 none), as the server last named them.
    static constexpr std::int32_t kAdsPosCardPackStore = 4;
    virtual std::int32_t NowAdsPos() = 0;
    virtual std::int32_t NowAdsPackId() = 0;
    // SdkSystem.isSoutheastAsia: the account's area is Thailand or Indonesia.
    virtual bool isSoutheastAsia() = 0;
    // StatisticsQuorVan.LocalPush: the JSON text of local notifications to schedule ("LocalPush").
    virtual void LocalPush(const std::string& json) = 0;
    // SdkSystem.Area: the account's area, as the login reply or a tester's choice set it.
    virtual std::string Area() const = 0;
    virtual void SetArea(const std::string& area) = 0;

    // StatisticsQuorVan.PayOnClick: "ReqPay" with the role object, the item object and the channel name
    // ("google" for 0, "bluePay" for 1). The price is in micros; the item's amount is its exact decimal as a
    // JSON number. Both objects are built member by member, so no name or extra text can add a member.
    virtual void PayOnClick(const std::string& CurrencyCode, std::int64_t priceMicros, const std::string& Description,
                            const std::string& item_id, const std::string& ProductName,
                            const std::string& ExtrasParams, std::int32_t Area) = 0;
    // The role object and the item object of a payment request, as JSON texts (members in the platform's
    // order; every member a string but the role level, the server key and the amount).
    static std::vector<std::string> PayRoleAndItem(const std::string& CurrencyCode, std::int64_t priceMicros,
                                                   const std::string& Description, const std::string& item_id,
                                                   const std::string& ProductName, const std::string& ExtrasParams);
    // SdkSystem.GetCurrencyCode: the symbol of an ISO currency code ("USD" "$", "IDR" "Rp" ...); an unknown
    // code is logged and gives the empty text.
    virtual std::string GetCurrencyCode(const std::string& code) = 0;
    // The symbol table itself, shared with the SDK layer.
    static std::string CurrencySymbol(const std::string& code);
    // StatisticsQuorVan.GetProductPrices: "GetProductPrice" without arguments.
    virtual void GetProductPrices() = 0;
    // StatisticsQuorVan.GetThirdPartyProductPrices: "ReqPayList" with ["THB"] for the login area "泰国", with
    // ["IDR"] for "印度尼西亚"; nothing for any other area.
    virtual void GetThirdPartyProductPrices(const std::string& loginArea) = 0;
    // StatisticsQuorVan.AppFlyer: the attribution statistic `type` with its texts ("StatisticEvent"); the
    // friend-count marks send none.
    static constexpr std::int32_t kStatisticPurchase = 12;
    static constexpr std::int32_t kStatisticViewShop = 13;
    virtual void AppFlyer(std::int32_t type, std::vector<std::string> params = {}) = 0;

    // The lobby's SDK requests: the account's binding status, the storage permission check, the video
    // button of the current advert offer, and binding the account to a channel (channelType: facebook 0,
    // google 1, vk 2).
    virtual void GetAccountBindStaus() = 0;
    virtual void GetStorePermission() = 0;
    virtual void CheckAdsStatus() = 0;
    virtual void BindAccount(std::int32_t channel) = 0;
    // SdkSystem.isOepnQQFunc, isQQLogin and isBindChannel, as the platform reports them.
    virtual bool isOepnQQFunc() = 0;
    virtual bool isQQLogin() = 0;
    virtual bool isBindChannel() = 0;
    // GameMain.BindAccount: shows the account-binding reward form `shown`, or makes it under `parent` when
    // there is none yet, and answers the form shown.
    virtual engine::Ref<UIEnAccountRewardForm> OpenEnAccountRewardForm(const engine::Ref<UIEnAccountRewardForm>& shown,
                                                                       engine::Transform* parent) = 0;

    // ---- social-network friends ----
    // The friends per page of the invitation form.
    static constexpr std::int32_t kFBGroupNum = 8;
    // StatisticsQuorVan.GetFBFriends: "GetFBFriends"; the list comes back as the call-function answer
    // "CallFunctionCallback_GetFBFriendsCallback_Success_" followed by a JSON array of {id, name, picture}.
    virtual void GetFBFriends() = 0;
    // StatisticsQuorVan.InviteFBFriend: "InviteFBFriend" with the text of "brul_好友邀请内容" and the ids as a
    // JSON array of strings.
    virtual void InviteFBFriend(const std::vector<std::string>& userIds) = 0;
    // SdkSystem.RefresFBFriendList: stores the list, runs the friend-list actions, ends the loading overlay.
    virtual void RefresFBFriendList(std::vector<FBFriendInfo> list) = 0;
    // SdkSystem.FBFriendCallback: actions run after each new list; several may be combined.
    virtual void AddFBFriendCallback(const ::Callback<>& action) = 0;
    virtual void RemoveFBFriendCallback(const ::Callback<>& action) = 0;
    virtual bool HasFBFriendCallback() const = 0;
    // SdkSystem.PageTotal: pages of kFBGroupNum, the last one partly filled; 0 before any list.
    virtual std::int32_t PageTotal() const = 0;
    // SdkSystem.PageNow: the page the invitation form shows in the centre.
    virtual std::int32_t PageNow() const = 0;
    virtual void SetPageNow(std::int32_t page) = 0;
    // SdkSystem.GetFBFriendsByPage: the friends of `page`, clamped to 1..PageTotal; returned by value, so a
    // page kept by the caller stays valid across later calls.
    virtual std::vector<FBFriendInfo> GetFBFriendsByPage(std::int32_t page) = 0;
    // SdkSystem.FriendUserIds with AddFriend (no duplicates) and RemoveFriend; kept after an invitation.
    virtual std::vector<std::string> FriendUserIds() const = 0;
    virtual void AddFriend(const std::string& userId) = 0;
    virtual void RemoveFriend(const std::string& userId) = 0;
    // SdkSystem.isFacebookChannel: signed in through the social network.
    virtual bool isFacebookChannel() const = 0;

    // The page `page` (clamped to 1..pages) of `friends`; empty for an empty list.
    static std::vector<FBFriendInfo> FriendsOfPage(const std::vector<FBFriendInfo>& friends, std::int32_t page);
    static std::int32_t PagesOf(std::size_t count);
    // Adds `id` unless present, or removes it; logs the ids after.
    static void ChangeFriendIds(std::vector<std::string>& ids, const std::string& id, bool add);

    // QuorvanSDK.OnPlatformToGameLogoutCallBack: the platform logged the player out; back to the title
    // unless the title is already the active scene.
    static void OnPlatformToGameLogoutCallBack();
    // The server-list answer (`code` 0 success): a non-zero code is logged; else the list goes to the live
    // title. The JSON text is never logged.
    static void OnGetServerListCallback(std::int32_t code, const std::string& json);
};
