// The bridge's two answer parsers and the handler of each answer.
#include <exception>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/SdkHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/login/SDKLoginObject.h"
#include "app/login/Title.h"
#include "engine/json/BoundedJson.h"
#include "foundation/FLogger.h"
#include "net/hooks/MessageBoxHook.h"
#include "sdk/QuorvanSDK.h"
#include "sdk/SdkPorts.h"
#include "sdk/SdkSystem.h"
#include "sdk/StatisticsQuorVan.h"

namespace Quorvan::QuorvanSDK {

namespace {

// Goes by the enum's name table, so log lines show the code's name instead of its number.
std::string CodeName(ResultCode rc) { return std::string(SdkEnumName(rc)); }

// Reads the code of the plain answer form, given as a digit or as a name: "1" and "Fail" both give
// Fail. The match is exact, so "success", "01" or an empty text gives Unknown. An unreadable code
// therefore does not stop the answer; its handler still runs and sees a code that is not Success.
ResultCode PlainCode(std::string_view code) {
    if (code == "0" || code == "Success") return ResultCode::Success;
    if (code == "1" || code == "Fail") return ResultCode::Fail;
    if (code == "2" || code == "Cancel") return ResultCode::Cancel;
    return ResultCode::Unknown;
}

// The answers whose JSON carries the login token and the device ids: only their type and code are logged.
bool CarriesSecrets(CallbackType type) {
    return type == CallbackType::LoginCallback || type == CallbackType::SwitchAccountCallback;
}

// Splits off the text before the next "_"; false (and nothing taken) when there is none.
bool SplitOff(std::string_view& rest, std::string_view& head) {
    // For "PayCallback_0_{}" the first call yields head "PayCallback" and leaves "0_{}". Head has
    // to be taken before rest is overwritten. A "_" at the very end leaves rest empty, which still
    // counts as a split. Both views point into the caller's string, which must outlive them.
    const auto at = rest.find('_');
    if (at == std::string_view::npos) return false;
    head = rest.substr(0, at);
    rest = rest.substr(at + 1);
    return true;
}

// A sign-in JSON error without the input: nlohmann's own messages may quote it.
std::string SignInError(const std::exception& e) {
    // The numeric id still tells one kind of JSON error from another. Any exception that is
    // neither of the two types tested here gets the fixed text below, so its message never reaches
    // the log.
    if (const auto* json = dynamic_cast<const nlohmann::json::exception*>(&e)) {
        return "JSON error " + std::to_string(json->id);
    }
    if (dynamic_cast<const SDKLoginJsonError*>(&e) != nullptr) return e.what();
    return "unreadable sign-in answer";
}

// Null while there is no current lobby. Answers arrive at any time, so callers test the pointer
// before using it.
LobbyView* Lobby() { return LobbyView::Current(); }

// Writes the whole JSON to the log, so an answer that holds a token or an order id must not be
// routed through here.
void LogOnly(const char* handler, ResultCode rc, const std::string& json) {
    FLogger::Log(std::string(handler) + " " + CodeName(rc) + " " + json);
}

// When no message box hook is set, the request ends with a warning and neither callback is run.
// Both callbacks are taken by value, so moving them on below leaves the caller's own copies
// intact.
void ShowBox(const std::string& title, const std::string& text, std::int32_t mode, ::Callback<> onOk,
             ::Callback<> onCancel, const std::string& okText, const std::string& cancelText) {
    auto boxes = Hook<MessageBoxHook>::Get();
    if (!boxes) {
        FLogger::LogWarning("no message box to show \"" + title + "\"");
        return;
    }
    boxes->ShowMessage(title, text, false, mode, std::move(onOk), std::move(onCancel), okText, cancelText);
}

// Routes the answers of the plain form. Nothing is caught here or in Callback, so an exception a
// handler lets out reaches whoever delivered the answer.
void DispatchPlain(CallbackType type, ResultCode rc, const std::string& json) {
    using T = CallbackType;
    switch (type) {
        case T::InitSuccessCallback: QuorvanSDK::OnInitSuccessCallback(rc, json); break;
        case T::RegisterCloseCallback: QuorvanSDK::OnRegisterCloseCallback(rc, json); break;
        case T::LoginCallback: QuorvanSDK::OnLoginCallback(rc, json); break;
        case T::LogoutCallback: QuorvanSDK::OnLogoutCallback(rc, json); break;
        case T::SwitchAccountCallback: QuorvanSDK::OnSwichAccountCallback(rc, json); break;
        case T::GameCenterCloseCallback: QuorvanSDK::OnGameCenterCloseCallback(rc, json); break;
        // Takes neither code nor JSON: the arrival of this answer is itself the message.
        case T::PlatformToGameLogoutCallBack: QuorvanSDK::OnPlatformToGameLogoutCallBack(); break;
        case T::PayCallback: QuorvanSDK::OnPayCallback(rc, json); break;
        case T::PayListCallback: QuorvanSDK::OnGetPayListCallback(rc, json); break;
        case T::GetServerListCallback: QuorvanSDK::OnGetServerListCallback(rc, json); break;
        case T::GetNoticeListCallback: QuorvanSDK::OnGetNoticeListCallback(rc, json); break;
        case T::GetEveDataCallback: QuorvanSDK::OnGetEveDataCallback(rc, json); break;
        case T::GetClientIdCallback: QuorvanSDK::OnGetClientIdCallback(rc, json); break;
        default: break;  // the call-function form's answers are ignored here
    }
}

// Routes the answers of the call-function form. Only GetServerListCallback is handled in both
// forms; a type known only to the plain form, such as LoginCallback, ends in the default branch,
// where its name is logged and nothing else happens.
void DispatchCallFunction(CallbackType type, ResultCode rc, const std::string& json) {
    using T = CallbackType;
    const std::string name(SdkEnumName(type));
    switch (type) {
        case T::GetServerListCallback:
            FLogger::Log("GetServerListCallback    " + json);
            QuorvanSDK::OnGetServerListCallback(rc, json);
            break;
        case T::queryInventoryAsync:
            // This type and GetProductCallback below share one handler, so a change to
            // OnGetProductCallback affects both.
            FLogger::Log("queryInventoryAsync");
            QuorvanSDK::OnGetProductCallback(rc, json);
            break;
        case T::GetProductCallback:
            FLogger::Log("OnGetProductCallback");
            QuorvanSDK::OnGetProductCallback(rc, json);
            break;
        case T::QQShareCallback:
            FLogger::Log(name + " " + CodeName(rc) + " " + json);
            QuorvanSDK::OnGetShareCallback(rc);
            break;
        case T::GetQQVipInfoCallback:
            FLogger::Log(name + " " + CodeName(rc) + " " + json);
            QuorvanSDK::OnGetQQVipInfo(rc, json);
            break;
        // This answer and the next carry their meaning in the text after the code, "true" or
        // something else, so the code is not passed on.
        case T::GetIsOpenQQVipCallback: QuorvanSDK::OnGetOpenQQVip(json); break;
        case T::GetIsQQLoginCallback: QuorvanSDK::OnGetIsQQLogin(json); break;
        case T::GetAccountBindStausCallback: QuorvanSDK::OnGetAccountBindStausCallback(rc, json); break;
        case T::BindAccountCallback: QuorvanSDK::OnBindAccountCallback(rc, json); break;
        case T::GetFBFriendsCallback: break;  // taken by the receiver
        case T::PreLoadAdsCallback: QuorvanSDK::OnPreLoadAdsCallback(rc, json); break;
        case T::GetAdAwardSuccess: QuorvanSDK::OnGetAdAwardSuccess(rc); break;
        case T::GetStorePermissions: QuorvanSDK::OnGetStorePermission(rc); break;
        case T::GetStoreFinishCallback: QuorvanSDK::OnGetStoreFinish(rc); break;
        case T::AskStorePermissionCallback: QuorvanSDK::OnAskPermission(rc); break;
        default: FLogger::Log("收到回调 " + name); break;
    }
}

}  // namespace

// Only the first two "_" separate fields; later ones belong to the JSON.
// "PayCallback_0_{"order_id":7}" gives type PayCallback, code "0" and JSON {"order_id":7}. The
// JSON part may be missing: "LogoutCallback_1" gives code "1" and an empty JSON. A text without
// any "_" is logged as a format error and dropped.
void QuorvanSDK::Callback(const std::string& result) {
    std::string_view rest = result;
    std::string_view typeText;
    if (!SplitOff(rest, typeText)) {
        FLogger::LogError("方法类型error! 回调参数格式错误!");
        return;
    }
    std::string_view codeText = rest;
    std::string json;
    if (const auto at = rest.find('_'); at != std::string_view::npos) {
        codeText = rest.substr(0, at);
        json = std::string(rest.substr(at + 1));
    }
    CallbackType type{};
    // A type that is not in the enum is dropped here without a log line.
    if (!ParseEnum(typeText, type)) return;
    const ResultCode rc = PlainCode(codeText);
    // The JSON's size only: the sign-in answers carry the token, the payment answers order ids, and the
    // handlers log what of the rest is worth a line.
    FLogger::Log("Callback " + std::string(typeText) + " " + CodeName(rc) + " (" + std::to_string(json.size()) +
                 " bytes)");
    DispatchPlain(type, rc, json);
}

// Needs three "_", and the JSON keeps any further ones.
// "CallFunctionCallback_GetQQVipInfoCallback_Success_{"data":{"is_svip":1}}" splits into the word,
// the type, the code "Success" and the JSON with is_svip whole. The first word is logged but not
// compared with anything.
void QuorvanSDK::CallbackByCallFunction(const std::string& result) {
    // The try also covers the dispatch, so an exception from a handler ends as a log line and does
    // not reach the platform's call.
    try {
        std::string_view rest = result;
        std::string_view word;
        std::string_view typeText;
        std::string_view codeText;
        if (!SplitOff(rest, word) || !SplitOff(rest, typeText) || !SplitOff(rest, codeText)) {
            throw std::invalid_argument("the answer has fewer than three \"_\"");
        }
        CallbackType type{};
        const bool known = ParseEnum(typeText, type);
        // The whole text only once it is known to carry no sign-in secrets.
        if (known && !CarriesSecrets(type)) FLogger::Log(result);
        FLogger::Log("a== " + std::string(word));
        FLogger::Log("funcTypeStr== " + std::string(typeText));
        if (!known) return;
        FLogger::Log("resultCodeStr== " + std::string(codeText));
        ResultCode rc = ResultCode::Unknown;
        // The result is not tested: a code that cannot be read does not keep the answer from its
        // handler.
        ParseEnum(codeText, rc);
        DispatchCallFunction(type, rc, std::string(rest));
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("Callback   ") + e.what());
    }
}

// ---- handlers ----

void QuorvanSDK::OnInitSuccessCallback(ResultCode rc, const std::string& json) { LogOnly("OnInitSuccessCallback", rc, json); }
void QuorvanSDK::OnRegisterCloseCallback(ResultCode rc, const std::string& json) { LogOnly("OnRegisterCloseCallback", rc, json); }
void QuorvanSDK::OnGameCenterCloseCallback(ResultCode rc, const std::string& json) { LogOnly("OnGameCenterCloseCallback", rc, json); }
void QuorvanSDK::OnGetNoticeListCallback(ResultCode rc, const std::string& json) { LogOnly("OnGetNoticeListCallback", rc, json); }
void QuorvanSDK::OnGetEveDataCallback(ResultCode rc, const std::string& json) { LogOnly("OnGetEveDataCallback", rc, json); }
void QuorvanSDK::OnGetClientIdCallback(ResultCode rc, const std::string& json) { LogOnly("OnGetClientIdCallback", rc, json); }

// Each path that does not reach LoginSuccess tells the title LoginCancel, so the title learns the
// outcome of a failed, cancelled, unreadable or empty answer alike. A missing title only skips
// that call.
void QuorvanSDK::OnLoginCallback(ResultCode rc, const std::string& json) {
    FLogger::Log("OnLoginCallback " + CodeName(rc));
    Title* title = Title::Instance.TryGet();
    if (rc != ResultCode::Success) {
        FLogger::Log(rc == ResultCode::Fail ? "登录失败" : rc == ResultCode::Cancel ? "登录取消" : "Unknow");
        if (title) title->LoginCancel();
        return;
    }
    FLogger::Log("登录成功");
    // Asked for before the JSON is read, so the server list is requested even when the sign-in
    // data then turns out unreadable. Its answer arrives separately, through
    // OnGetServerListCallback.
    Instance().GetServerList();
    // There are two ways to fail: an exception for JSON that cannot be read, and an empty optional
    // for an answer without data. They are logged differently but handled the same.
    std::optional<SDKLoginObject> info;
    try {
        info = SDKLoginObjectFromJson(json);
    } catch (const std::exception& e) {
        // A failed read is shown as a failed login.
        FLogger::LogError("OnLoginCallback: " + SignInError(e));
        if ((title = Title::Instance.TryGet())) title->LoginCancel();
        return;
    }
    // Looked up again so that the pointer taken before GetServerList is not used after it.
    title = Title::Instance.TryGet();
    if (!info) {
        FLogger::Log("数据为空");
        if (title) title->LoginCancel();
        return;
    }
    // The flag is false for a fresh login; OnSwichAccountCallback passes true for a switched
    // account.
    if (title) title->LoginSuccess(*info, false);
}

// The code is ignored: any logout answer takes the same route as a logout started by the platform.
void QuorvanSDK::OnLogoutCallback(ResultCode, const std::string& json) {
    FLogger::Log("账号登出 " + json);
    OnPlatformToGameLogoutCallBack();
}

// The logout comes first, so the old account is left before LoginSuccess brings in the new one. It
// also runs when the JSON is empty or unreadable; then no login follows.
void QuorvanSDK::OnSwichAccountCallback(ResultCode, const std::string& json) {
    OnPlatformToGameLogoutCallBack();
    try {
        std::optional<SDKLoginObject> info = SDKLoginObjectFromJson(json);
        if (!info) {
            FLogger::Log("数据为空");
            return;
        }
        if (Title* title = Title::Instance.TryGet()) title->LoginSuccess(*info, true);
    } catch (const std::exception& e) {
        FLogger::LogError("切换账号出现问题  " + SignInError(e));
    }
}

void QuorvanSDK::OnPlatformToGameLogoutCallBack() { SdkHooks::OnPlatformToGameLogoutCallBack(); }

void QuorvanSDK::OnPayCallback(ResultCode rc, const std::string&) {
    // The JSON carries the order id and the purchase token: the shop's route logs the code and the outcome.
    AppHook<ShopPort>::Current().CallBackSDKPayType(rc);
}

// Hands on failed codes too, so the shop must check the code itself. OnGetProductCallback below
// passes only successes.
void QuorvanSDK::OnGetPayListCallback(ResultCode rc, const std::string& json) {
    AppHook<ShopPort>::Current().OnGetPayList(rc, json);
}

void QuorvanSDK::OnGetServerListCallback(ResultCode rc, const std::string& json) {
    // The app's own route: a failed code is logged, else the strict list goes to the live title.
    SdkHooks::OnGetServerListCallback(static_cast<std::int32_t>(rc), json);
}

void QuorvanSDK::OnGetProductCallback(ResultCode rc, const std::string& json) {
    if (rc != ResultCode::Success) return;
    AppHook<ShopPort>::Current().OnGetProduct(rc, json);
}

void QuorvanSDK::OnGetShareCallback(ResultCode rc) {
    if (rc != ResultCode::Success) {
        FLogger::Log("分享失败");
        return;
    }
    if (SdkSystem* system = SdkSystem::Current()) system->ShareQQFinish();
    FLogger::Log("分享成功");
}

// The JSON {"data":{"is_svip":1}} passes 1 to GetQQVipCallback; without is_svip it passes 0. A
// missing "data" or a value that is not a number throws, which is logged, and GetQQVipCallback is
// not called at all.
void QuorvanSDK::OnGetQQVipInfo(ResultCode rc, const std::string& json) {
    if (rc != ResultCode::Success) {
        FLogger::Log("获取QQ会员信息失败");
        return;
    }
    try {
        const nlohmann::json doc = engine::safejson::Parse(json, "the QQ VIP answer");
        const nlohmann::json& data = doc.at("data");
        FLogger::Log("data  = " + engine::safejson::Excerpt(data, 400));
        std::int32_t svip = 0;
        if (auto it = data.find("is_svip"); it != data.end()) svip = it->get<std::int32_t>();
        if (SdkSystem* system = SdkSystem::Current()) system->GetQQVipCallback(svip);
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("获取QQ会员解析失败 ") + e.what());
    }
}

// Only the exact text "true" opens the feature; "True", "1" or an empty text closes it.
void QuorvanSDK::OnGetOpenQQVip(const std::string& json) {
    FLogger::Log("OnGetOpenQQVip = " + json);
    SdkSystem* system = SdkSystem::Current();
    if (!system) return;
    if (json == "true") {
        system->isOepnQQFunc = true;
    } else {
        system->CloseQQFunc();
    }
}

void QuorvanSDK::OnGetIsQQLogin(const std::string& json) {
    FLogger::Log("OnGetIsQQLogin = " + json);
    SdkSystem* system = SdkSystem::Current();
    if (!system) return;
    if (json == "true") {
        system->isQQLogin = true;
        return;
    }
    system->isQQLogin = false;
    // The lobby checks its QQ functions only when the login is absent. The flag is set first so
    // that the check can see the new state.
    if (LobbyView* lobby = Lobby()) lobby->CheckQQFunc();
}

void QuorvanSDK::OnGetAccountBindStausCallback(ResultCode rc, const std::string& json) {
    FLogger::Log("OnGetAccountBindStausCallback  " + CodeName(rc));
    SdkSystem* system = SdkSystem::Current();
    if (!system) return;
    if (rc == ResultCode::Success) {
        system->LoginChannel = "OverSea";
        if (LobbyView* lobby = Lobby()) lobby->RefreshAccountStatus();
    }
    system->isFacebookChannel = json == "true";
}

void QuorvanSDK::OnBindAccountCallback(ResultCode rc, const std::string& json) {
    FLogger::Log("OnBindAccountCallback  " + json);
    if (rc != ResultCode::Success) return;
    if (LobbyView* lobby = Lobby()) lobby->BindAccountCallback();
}

void QuorvanSDK::OnPreLoadAdsCallback(ResultCode rc, const std::string& json) {
    if (rc != ResultCode::Success) return;
    FLogger::Log("OnPreLoadAdsCallback  " + json);
    if (SdkSystem* system = SdkSystem::Current()) system->PreLoadAdsCallback();
}

// The music starts on any success, even when no SdkSystem exists to take WatchAdsCallback.
void QuorvanSDK::OnGetAdAwardSuccess(ResultCode rc) {
    if (rc != ResultCode::Success) return;
    if (SdkSystem* system = SdkSystem::Current()) system->WatchAdsCallback();
    AppHook<AssetsHooks>::Current().PlayMusic(LobbyView::kMusic, true);
}

void QuorvanSDK::OnGetStorePermission(ResultCode rc) {
    FLogger::Log("收到权限检测");
    // Only a reported success grants the permission; a cancelled or unknown check is no grant.
    SdkSystem::isHaveStorePermissions = rc == ResultCode::Success;
    if (rc == ResultCode::Fail) FLogger::Log("收到权限检测 Fail");
}

// A code other than Success leaves the permission flag as it was. On success the flag is set
// before the waiting action runs, so the action already finds the permission granted.
void QuorvanSDK::OnGetStoreFinish(ResultCode rc) {
    FLogger::Log("OnGetStoreFinish ResultCode" + CodeName(rc));
    if (rc != ResultCode::Success) return;
    SdkSystem::isHaveStorePermissions = true;
    if (SdkSystem* system = SdkSystem::Current()) {
        // A copy, so the running action stays alive even if it replaces or clears
        // GetPermissionCallback.
        const ::Callback<> action = system->GetPermissionCallback;
        if (action) action();
    }
}

// Success sets the flag and Fail opens a box whose OK button asks for the permission again. Cancel
// and Unknown change nothing, so a cancelled request does not bring up the box.
void QuorvanSDK::OnAskPermission(ResultCode rc) {
    FLogger::Log("OnAskPermission");
    if (rc == ResultCode::Success) {
        FLogger::Log("OnAskPermission  ResultCode.Success");
        SdkSystem::isHaveStorePermissions = true;
    } else if (rc == ResultCode::Fail) {
        // Both actions are built at the first Fail and reused by later ones; ShowBox receives
        // copies, so the stored ones stay filled.
        if (!okAction) okAction = ::Callback<>([] { StatisticsQuorVan::GetStorePermission(); });
        if (!cancelAction) cancelAction = ::Callback<>([] {});
        ShowBox("brul_提示", "brul_账号存储权限申请", 2, okAction, cancelAction, "brul_确定", "brul_取消");
    }
}

}  // namespace Quorvan::QuorvanSDK
