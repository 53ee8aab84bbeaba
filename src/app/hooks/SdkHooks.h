#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/FBFriendInfo.h"
#include "foundation/Callback.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}
class UIEnAccountRewardForm;

// What the app core asks of the platform SDK bridge beyond the statistics marks (which go through the
// protocol's SdkHook), and the bridge's answers. Until the bridge replaces it, the default speaks to the
// platform host directly: each request is the activity's "ClientToSDK" with the operation's name and an
// array of texts, and the answers come back as platform messages to the object kCallbackObject, whose
// "Callback" and "CallbackByCallFunction" take the plain and the call-function forms. A platform without
// that side (a failed call) is logged and otherwise ignored; the title screen's timers ask again.
class SdkHooks {
public:
    // The object the platform side addresses its answers to.
    static constexpr const char* kCallbackObject = "QuorvanSDKCallBack";
    static constexpr std::int32_t kStartSDKLand = 250;

    virtual ~SdkHooks() = default;
    // StatisticsQuorVan.LoginOnClick: mark 250, then "ReqLogin".
    virtual void LoginOnClick();
    // StatisticsQuorVan.GetServerList: "GetServerList".
    virtual void GetServerList();
    virtual void AskStorePermission();
    virtual void ShowHelpShift(const std::string& account, const std::string& playerId, const std::string& name,
                               const std::string& country);
    virtual void ShowQuorvanAccount();
    // ShareManager.ShareFB: shares a screenshot to Facebook.
    virtual void ShareFB() { CallLog::Add("ShareManager.ShareFB"); }
    // StatisticsQuorVan.StartAds: starts a rewarded advert for a position (PlayAdsPosP: Main 1).
    static constexpr std::int32_t kAdsPosMain = 1;
    virtual void StartAds(std::int32_t position);
    // SdkSystem.PutRefuseAds: the player declined the advert.
    virtual void PutRefuseAds();
    // SdkSystem.NowAdsPos (PlayAdsPosP: None 0, Main 1, DustStore 2, MysteryStore 3, CardPackStore 4) and
    // NowAdsPackId (the card-pack store advert's pack, -1 none), as the server last named them; the
    // defaults: no advert offered.
    static constexpr std::int32_t kAdsPosCardPackStore = 4;
    virtual std::int32_t NowAdsPos() { return 0; }
    virtual std::int32_t NowAdsPackId() { return -1; }
    // SdkSystem.isSoutheastAsia: the account's area is Thailand or Indonesia.
    virtual bool isSoutheastAsia() { return Area() == "泰国" || Area() == "印度尼西亚"; }
    // StatisticsQuorVan.LocalPush: the JSON text of local notifications to schedule ("LocalPush").
    virtual void LocalPush(const std::string& json);
    // SdkSystem.Area: the account's area, as the login reply or a tester's choice set it.
    virtual std::string Area() const { return area_; }
    virtual void SetArea(const std::string& area) { area_ = area; }

    // StatisticsQuorVan.PayOnClick: "ReqPay" with the role object, the item object and the channel name
    // ("google" for 0, "bluePay" for 1). The price is in micros; the item's amount is its exact decimal as a
    // JSON number. Both objects are built member by member, so no name or extra text can add a member.
    virtual void PayOnClick(const std::string& CurrencyCode, std::int64_t priceMicros, const std::string& Description,
                            const std::string& item_id, const std::string& ProductName,
                            const std::string& ExtrasParams, std::int32_t Area);
    // The role object and the item object of a payment request, as JSON texts (members in the platform's
    // order; every member a string but the role level, the server key and the amount).
    static std::vector<std::string> PayRoleAndItem(const std::string& CurrencyCode, std::int64_t priceMicros,
                                                   const std::string& Description, const std::string& item_id,
                                                   const std::string& ProductName, const std::string& ExtrasParams);
    // SdkSystem.GetCurrencyCode: the symbol of an ISO currency code ("USD" "$", "IDR" "Rp" ...); an unknown
    // code is logged and gives the empty text.
    virtual std::string GetCurrencyCode(const std::string& code);
    // The symbol table itself, shared with the SDK layer.
    static std::string CurrencySymbol(const std::string& code);
    // StatisticsQuorVan.GetProductPrices: "GetProductPrice" without arguments.
    virtual void GetProductPrices();
    // StatisticsQuorVan.GetThirdPartyProductPrices: "ReqPayList" with ["THB"] for the login area "泰国", with
    // ["IDR"] for "印度尼西亚"; nothing for any other area.
    virtual void GetThirdPartyProductPrices(const std::string& loginArea);
    // StatisticsQuorVan.AppFlyer: the attribution statistic `type` with its texts ("StatisticEvent"); the
    // friend-count marks send none.
    static constexpr std::int32_t kStatisticPurchase = 12;
    static constexpr std::int32_t kStatisticViewShop = 13;
    virtual void AppFlyer(std::int32_t type, std::vector<std::string> params = {});

    // The lobby's SDK requests: the account's binding status, the storage permission check, the video
    // button of the current advert offer, and binding the account to a channel (channelType: facebook 0,
    // google 1, vk 2). The defaults record the call.
    virtual void GetAccountBindStaus();
    virtual void GetStorePermission();
    virtual void CheckAdsStatus();
    virtual void BindAccount(std::int32_t channel);
    // SdkSystem.isOepnQQFunc, isQQLogin and isBindChannel, as the platform reports them; the defaults
    // answer from the fields, all off.
    virtual bool isOepnQQFunc() { return qqFuncOpen; }
    virtual bool isQQLogin() { return qqLogin; }
    virtual bool isBindChannel() { return bindChannel; }
    bool qqFuncOpen = false;
    bool qqLogin = false;
    bool bindChannel = false;
    // GameMain.BindAccount: shows the account-binding reward form `shown`, or makes it under `parent` when
    // there is none yet, and answers the form shown. The default records the call and answers `shown`.
    virtual engine::Ref<UIEnAccountRewardForm> OpenEnAccountRewardForm(const engine::Ref<UIEnAccountRewardForm>& shown,
                                                                       engine::Transform* parent);

    // ---- social-network friends ----
    // The friends per page of the invitation form.
    static constexpr std::int32_t kFBGroupNum = 8;
    // StatisticsQuorVan.GetFBFriends: "GetFBFriends"; the list comes back as the call-function answer
    // "CallFunctionCallback_GetFBFriendsCallback_Success_" followed by a JSON array of {id, name, picture}.
    virtual void GetFBFriends();
    // StatisticsQuorVan.InviteFBFriend: "InviteFBFriend" with the text of "brul_好友邀请内容" and the ids as a
    // JSON array of strings.
    virtual void InviteFBFriend(const std::vector<std::string>& userIds);
    // SdkSystem.RefresFBFriendList: stores the list, runs the friend-list actions, ends the loading overlay.
    virtual void RefresFBFriendList(std::vector<FBFriendInfo> list);
    // SdkSystem.FBFriendCallback: actions run after each new list; several may be combined.
    virtual void AddFBFriendCallback(const ::Callback<>& action);
    virtual void RemoveFBFriendCallback(const ::Callback<>& action);
    virtual bool HasFBFriendCallback() const { return static_cast<bool>(fbFriendCallback_); }
    // SdkSystem.PageTotal: pages of kFBGroupNum, the last one partly filled; 0 before any list.
    virtual std::int32_t PageTotal() const;
    // SdkSystem.PageNow: the page the invitation form shows in the centre.
    virtual std::int32_t PageNow() const { return pageNow_; }
    virtual void SetPageNow(std::int32_t page) { pageNow_ = page; }
    // SdkSystem.GetFBFriendsByPage: the friends of `page`, clamped to 1..PageTotal; returned by value, so a
    // page kept by the caller stays valid across later calls.
    virtual std::vector<FBFriendInfo> GetFBFriendsByPage(std::int32_t page);
    // SdkSystem.FriendUserIds with AddFriend (no duplicates) and RemoveFriend; kept after an invitation.
    virtual std::vector<std::string> FriendUserIds() const { return friendUserIds_; }
    virtual void AddFriend(const std::string& userId);
    virtual void RemoveFriend(const std::string& userId);
    // SdkSystem.isFacebookChannel: signed in through the social network; off by default.
    virtual bool isFacebookChannel() const { return facebookChannel; }
    bool facebookChannel = false;

    // The page `page` (clamped to 1..pages) of `friends`; empty for an empty list.
    static std::vector<FBFriendInfo> FriendsOfPage(const std::vector<FBFriendInfo>& friends, std::int32_t page);
    static std::int32_t PagesOf(std::size_t count);
    // The friend-list answer's JSON array; items without a text id are logged and skipped, and a text
    // that is no array gives none.
    static std::optional<std::vector<FBFriendInfo>> ParseFBFriends(const std::string& json);
    // Adds `id` unless present, or removes it; logs the ids after.
    static void ChangeFriendIds(std::vector<std::string>& ids, const std::string& id, bool add);

    // QuorvanSDK.OnPlatformToGameLogoutCallBack: the platform logged the player out; back to the title
    // unless the title is already the active scene.
    static void OnPlatformToGameLogoutCallBack();

    // The answers. `code` is the result code (0 success, 1 fail, 2 cancel, 3 unknown). None of them logs
    // the JSON text, which carries the login token and the device ids.
    // Login: success asks for the list and hands the sign-in to the live title (isSwitch false); any other
    // code is LoginCancel on the live title.
    static void OnLoginCallback(std::int32_t code, const std::string& json);
    // Account switch: the sign-in to the live title with isSwitch true; the code is not looked at.
    static void OnSwichAccountCallback(const std::string& json);
    // Server list: a non-zero code is logged; else the list goes to the live title.
    static void OnGetServerListCallback(std::int32_t code, const std::string& json);

    // The two answer forms as the platform sends them: "<type>_<code>_<json>" and
    // "CallFunctionCallback_<type>_<code name>_<json>". Unknown types are dropped.
    static void Callback(const std::string& result);
    static void CallbackByCallFunction(const std::string& result);

    // Makes the answers' receiving object when it is missing (kept across scene loads).
    static void EnsureCallbackObject();

protected:
    std::string area_;
    std::optional<std::vector<FBFriendInfo>> fbFriends_;
    ::Callback<> fbFriendCallback_;
    std::vector<std::string> friendUserIds_;
    std::int32_t pageNow_ = 0;

    // The activity's "ClientToSDK" with `operation` and `args`; a platform failure is logged.
    static void CallFunc(const std::string& operation, std::vector<std::string> args = {});
};
