#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PlatformValue.h"
#include "foundation/Callback.h"
#include "sdk/SdkEnum.h"
#include "sdk/SdkTypes.h"

namespace Quorvan::QuorvanSDK {

// The operation of CallFunc, sent by member name.
enum class RequestOptType : std::int32_t {
    ReqLogin, ReqLogout, ReqPay, ReqExit, ReqEveData, ReqClientID, ReqPayList, ReqPayList2, ReqServerList,
    ReqNoticeList, SetAreaInfo, SetRoleInfo, ReqExtFunction, PaySuccess, OpenPayFace, LoginAnaly, Newbiespack,
    Advancedpack, CreatePlayer, Complete_tutorial, PVELevel, showQuorvanAccount, GetBindAccountFlag,
    showHelpShift, GetProductPrice, share, GetServerList, GoGameMain, RegisterLocalPush, QQGroup, ShareToQQ,
    ShareToQzone, GoPurchaseQQVip, GetQQVipInfo, AddQQFriend, GetAccountBindStaus, BindAccount, GetFBFriends,
    InviteFBFriend, StartAds, PutAdsUserInfo, PutAdsShowInfo, PutRefuseAds, PreLoadAds, GetStorePermission,
    AskStorePermission,
};

// The kind of CallSetDatas.
enum class DataTypes : std::int32_t { DATA_LOGIN, DATA_CREATE_ROLE, DATA_ROLE_LEVELUP, DATA_SERVER_ROLE_INFO, DATA_LOG_MARK };

// The payment area of DoPay.
enum class OverseaArea : std::int32_t { google, bluePay };

// The account channel of BindAccount.
enum class channelType : std::int32_t { facebook, google, vk };

// Deployment settings of the QQ features; empty unless the deployment sets them.
struct QQDef {
    static inline std::string QQBid;
    static inline std::string PurchaseQQVipParam;
};

// A payment channel's configuration, carried as it arrives. COM_KEY, KEY and VECTOR are secrets: the
// visitor hands them to Secret, never to String, so no generic writer logs or shows them.
struct JFT {
    std::string CODE;
    std::string APPID;
    std::string COM_KEY;
    std::string KEY;
    std::string VECTOR;
    std::string notifyurl;
    std::string returnurl;

    template <class V>
    void Fields(V& v) {
        v.String("CODE", CODE);
        v.String("APPID", APPID);
        v.Secret("COM_KEY", COM_KEY);
        v.Secret("KEY", KEY);
        v.Secret("VECTOR", VECTOR);
        v.String("notifyurl", notifyurl);
        v.String("returnurl", returnurl);
    }
    // The record for logs: the secret members read "<redacted>".
    std::string ToString();
};

// The process-wide bridge to the platform SDK. Every request becomes one of the four platform operations
// below; none returns a result, answers arrive later through Callback and CallbackByCallFunction.
class QuorvanSDK {
public:
    virtual ~QuorvanSDK() = default;

    // Made on first use: the Android variant when the app runs on Android or has a platform side (a
    // configured host), else the default one.
    static QuorvanSDK& Instance();
    static void ResetInstance();

    virtual void CallFunc(RequestOptType funcType, std::vector<std::string> args) = 0;
    virtual void CallSetDatas(DataTypes funcType, const std::string& jsonParam) = 0;
    virtual void CallLogMark(GameInfoCollect CollectType, const std::string& jsonParam) = 0;
    virtual void CallStatistics(StatisticsType funcType, std::vector<std::string> args) = 0;

    // ---- requests ----
    void DoLogin();
    void DoLogout();
    void DoExitGame();
    void RequestEveData();
    void RequestClientID();
    void GetBindAccountFlag();
    void GetServerList();
    void GetQQVipInfo();
    void PreLoadAds();
    void GetAccountBindStaus();
    void GetFBFriends();
    void GetStorePermission();
    void AskStorePermission();
    void ShowQuorvanAccount();
    void GetProductPrice();
    // The price is in micros; the item's amount is its shortest decimal as a JSON number.
    void DoPay(const std::string& CurrencyCode, std::int64_t priceMicros, const std::string& Description,
               const std::string& item_id, const std::string& ProductName, const std::string& ExtrasParams,
               OverseaArea area);
    void ShowHelpShift(const std::string& account, const std::string& playerID, const std::string& name,
                       const std::string& country);
    void RequestPayList(const std::string& category);
    // ReqPayList with the currency of SdkSystem.Area; nothing for an area without one.
    void GetThirdPayList();
    // The same for a given area.
    void GetThirdPayList(const std::string& area);
    void GoGameMain(const std::string& UserID, const std::string& PlayerName, const std::string& Coin,
                    const std::string& timespan);
    void ShareImage(const std::string& channel, const std::string& kind, const std::string& path,
                    const std::string& message);
    void StatisticsEvent(StatisticsType type, std::vector<std::string> para);
    void LocalPush(const std::string& localPush);
    void EventCreatRole();
    void EventServerInfo();
    void EventLogin();
    void EventLevelUp();
    void PaySuccess(const std::string& productName, const std::string& revenue, const std::string& content_type,
                    const std::string& content_id, const std::string& currency, const std::string& order_id);
    void OpenQQGroup();
    void ShareToQQ(const std::string& title, const std::string& summary, const std::string& imageUrl,
                   const std::string& targetUrl);
    void ShareToZone(const std::string& title, const std::string& summary, const std::string& imageUrl,
                     const std::string& targetUrl);
    void GoQQVipWay();
    void AddQQFriend(const std::string& qqOpenId, const std::string& PlayerName, const std::string& OtherName);
    void StartAds(const std::string& YomobSceneId);
    void PutRefuseAds(const std::string& YomobSceneId);
    void BindAccount(channelType type);
    void InviteFBFriend(const std::string& content, const std::string& FBFriends);
    void LogMark(GameInfoCollect CollectType, const std::string& str);

    // ---- answers ----
    // "<type>_<code>_<json>": the code as digits or as a name.
    static void Callback(const std::string& result);
    // "CallFunctionCallback_<type>_<code name>_<json>".
    static void CallbackByCallFunction(const std::string& result);

    template <class T>
    static bool ParseEnum(std::string_view item, T& value) {
        return SdkParseEnum(item, value);
    }

    static void OnInitSuccessCallback(ResultCode rc, const std::string& json);
    static void OnRegisterCloseCallback(ResultCode rc, const std::string& json);
    static void OnGameCenterCloseCallback(ResultCode rc, const std::string& json);
    static void OnGetNoticeListCallback(ResultCode rc, const std::string& json);
    static void OnGetEveDataCallback(ResultCode rc, const std::string& json);
    static void OnGetClientIdCallback(ResultCode rc, const std::string& json);
    static void OnLoginCallback(ResultCode rc, const std::string& json);
    static void OnLogoutCallback(ResultCode rc, const std::string& json);
    static void OnSwichAccountCallback(ResultCode rc, const std::string& json);
    static void OnPlatformToGameLogoutCallBack();
    static void OnPayCallback(ResultCode rc, const std::string& json);
    static void OnGetPayListCallback(ResultCode rc, const std::string& json);
    static void OnGetServerListCallback(ResultCode rc, const std::string& json);
    static void OnGetProductCallback(ResultCode rc, const std::string& json);
    static void OnGetShareCallback(ResultCode rc);
    static void OnGetQQVipInfo(ResultCode rc, const std::string& json);
    static void OnGetOpenQQVip(const std::string& json);
    static void OnGetIsQQLogin(const std::string& json);
    static void OnGetAccountBindStausCallback(ResultCode rc, const std::string& json);
    static void OnBindAccountCallback(ResultCode rc, const std::string& json);
    static void OnPreLoadAdsCallback(ResultCode rc, const std::string& json);
    static void OnGetAdAwardSuccess(ResultCode rc);
    static void OnGetStorePermission(ResultCode rc);
    static void OnGetStoreFinish(ResultCode rc);
    static void OnAskPermission(ResultCode rc);

    // The permission box's two actions, made once.
    static inline ::Callback<> okAction;
    static inline ::Callback<> cancelAction;

private:
    static inline std::unique_ptr<QuorvanSDK> instance_;
};

// The Android side: every operation is a call on the host's current activity. Without an activity (the
// host refused it at construction) every request is dropped silently. Failures of a call reach the caller.
class QuorvanSDKAndroid : public QuorvanSDK {
public:
    QuorvanSDKAndroid();

    void CallFunc(RequestOptType funcType, std::vector<std::string> args) override;
    void CallSetDatas(DataTypes funcType, const std::string& jsonParam) override;
    void CallLogMark(GameInfoCollect CollectType, const std::string& jsonParam) override;
    void CallStatistics(StatisticsType funcType, std::vector<std::string> args) override;

private:
    void Send(const std::string& method, std::string_view member, engine::PlatformValue second);

    bool hasActivity_ = false;
    engine::PlatformObject activity_;
};

// A build without a platform side: every operation does nothing.
class QuorvanSDKDefault : public QuorvanSDK {
public:
    void CallFunc(RequestOptType, std::vector<std::string>) override {}
    void CallSetDatas(DataTypes, const std::string&) override {}
    void CallLogMark(GameInfoCollect, const std::string&) override {}
    void CallStatistics(StatisticsType, std::vector<std::string>) override {}
};

}  // namespace Quorvan::QuorvanSDK

template <>
struct SdkEnumNames<Quorvan::QuorvanSDK::RequestOptType> {
    using E = Quorvan::QuorvanSDK::RequestOptType;
    static constexpr std::array<SdkEnumRow<E>, 46> kRows = {{
        {E::ReqLogin, "ReqLogin"}, {E::ReqLogout, "ReqLogout"}, {E::ReqPay, "ReqPay"}, {E::ReqExit, "ReqExit"},
        {E::ReqEveData, "ReqEveData"}, {E::ReqClientID, "ReqClientID"}, {E::ReqPayList, "ReqPayList"},
        {E::ReqPayList2, "ReqPayList2"}, {E::ReqServerList, "ReqServerList"}, {E::ReqNoticeList, "ReqNoticeList"},
        {E::SetAreaInfo, "SetAreaInfo"}, {E::SetRoleInfo, "SetRoleInfo"}, {E::ReqExtFunction, "ReqExtFunction"},
        {E::PaySuccess, "PaySuccess"}, {E::OpenPayFace, "OpenPayFace"}, {E::LoginAnaly, "LoginAnaly"},
        {E::Newbiespack, "Newbiespack"}, {E::Advancedpack, "Advancedpack"}, {E::CreatePlayer, "CreatePlayer"},
        {E::Complete_tutorial, "Complete_tutorial"}, {E::PVELevel, "PVELevel"},
        {E::showQuorvanAccount, "showQuorvanAccount"}, {E::GetBindAccountFlag, "GetBindAccountFlag"},
        {E::showHelpShift, "showHelpShift"}, {E::GetProductPrice, "GetProductPrice"}, {E::share, "share"},
        {E::GetServerList, "GetServerList"}, {E::GoGameMain, "GoGameMain"},
        {E::RegisterLocalPush, "RegisterLocalPush"}, {E::QQGroup, "QQGroup"}, {E::ShareToQQ, "ShareToQQ"},
        {E::ShareToQzone, "ShareToQzone"}, {E::GoPurchaseQQVip, "GoPurchaseQQVip"},
        {E::GetQQVipInfo, "GetQQVipInfo"}, {E::AddQQFriend, "AddQQFriend"},
        {E::GetAccountBindStaus, "GetAccountBindStaus"}, {E::BindAccount, "BindAccount"},
        {E::GetFBFriends, "GetFBFriends"}, {E::InviteFBFriend, "InviteFBFriend"}, {E::StartAds, "StartAds"},
        {E::PutAdsUserInfo, "PutAdsUserInfo"}, {E::PutAdsShowInfo, "PutAdsShowInfo"},
        {E::PutRefuseAds, "PutRefuseAds"}, {E::PreLoadAds, "PreLoadAds"},
        {E::GetStorePermission, "GetStorePermission"}, {E::AskStorePermission, "AskStorePermission"},
    }};
    static_assert(SdkRowsInOrder(kRows));
};

template <>
struct SdkEnumNames<Quorvan::QuorvanSDK::DataTypes> {
    using E = Quorvan::QuorvanSDK::DataTypes;
    static constexpr std::array<SdkEnumRow<E>, 5> kRows = {{{E::DATA_LOGIN, "DATA_LOGIN"},
                                                            {E::DATA_CREATE_ROLE, "DATA_CREATE_ROLE"},
                                                            {E::DATA_ROLE_LEVELUP, "DATA_ROLE_LEVELUP"},
                                                            {E::DATA_SERVER_ROLE_INFO, "DATA_SERVER_ROLE_INFO"},
                                                            {E::DATA_LOG_MARK, "DATA_LOG_MARK"}}};
    static_assert(SdkRowsInOrder(kRows));
};

template <>
struct SdkEnumNames<Quorvan::QuorvanSDK::OverseaArea> {
    using E = Quorvan::QuorvanSDK::OverseaArea;
    static constexpr std::array<SdkEnumRow<E>, 2> kRows = {{{E::google, "google"}, {E::bluePay, "bluePay"}}};
    static_assert(SdkRowsInOrder(kRows));
};

template <>
struct SdkEnumNames<Quorvan::QuorvanSDK::channelType> {
    using E = Quorvan::QuorvanSDK::channelType;
    static constexpr std::array<SdkEnumRow<E>, 3> kRows = {
        {{E::facebook, "facebook"}, {E::google, "google"}, {E::vk, "vk"}}};
    static_assert(SdkRowsInOrder(kRows));
};
