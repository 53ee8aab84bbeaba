#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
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
    // StatisticsQuorVan.GetProductPrices: "GetProductPrice" without arguments.
    virtual void GetProductPrices();
    // StatisticsQuorVan.GetThirdPartyProductPrices: "ReqPayList" with ["THB"] for the login area "泰国", with
    // ["IDR"] for "印度尼西亚"; nothing for any other area.
    virtual void GetThirdPartyProductPrices(const std::string& loginArea);
    // StatisticsQuorVan.AppFlyer: the attribution statistic `type` with its texts ("StatisticEvent"); the
    // friend-count marks send none.
    static constexpr std::int32_t kStatisticPurchase = 12;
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

    // The activity's "ClientToSDK" with `operation` and `args`; a platform failure is logged.
    static void CallFunc(const std::string& operation, std::vector<std::string> args = {});
};
