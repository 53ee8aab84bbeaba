#include "app/hooks/SdkHooks.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/DaemonSystem.h"
#include "app/core/ClientSetting.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/Money.h"
#include "app/hooks/ShopHooks.h"
#include "app/player/Player.h"
#include "app/login/SDKLoginObject.h"
#include "app/login/ServerJsonObject.h"
#include "app/login/Title.h"
#include "engine/json/BoundedJson.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Scenes.h"
#include "engine/objects/Script.h"
#include "engine/platform/PlatformHost.h"
#include "engine/runtime/TypeRegistry.h"
#include "foundation/FLogger.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/SdkHook.h"
#include "ui/lang/LanguageTool.h"

#include <nlohmann/json.hpp>

namespace {

// The plain form's answer kinds that the app core takes; every other kind is logged only.
enum class AnswerKind { Other, Login, SwitchAccount, PlatformLogout, ServerList, Pay, PayList, Product };

AnswerKind KindOf(std::string_view type) {
    if (type == "PayCallback") return AnswerKind::Pay;
    if (type == "PayListCallback") return AnswerKind::PayList;
    if (type == "GetProductCallback" || type == "queryInventoryAsync") return AnswerKind::Product;
    if (type == "LoginCallback") return AnswerKind::Login;
    if (type == "SwitchAccountCallback") return AnswerKind::SwitchAccount;
    if (type == "PlatformToGameLogoutCallBack") return AnswerKind::PlatformLogout;
    if (type == "GetServerListCallback") return AnswerKind::ServerList;
    return AnswerKind::Other;
}

// The answer types the platform may send, by name; a text that is none of them is dropped silently.
bool IsCallbackType(std::string_view type) {
    static constexpr std::string_view kNames[] = {
        "InitSuccessCallback", "RegisterCloseCallback", "LoginCallback", "LogoutCallback",
        "SwitchAccountCallback", "GameCenterCloseCallback", "PlatformToGameLogoutCallBack", "PayCallback",
        "PayListCallback", "GetServerListCallback", "GetNoticeListCallback", "GetEveDataCallback",
        "GetClientIdCallback", "queryInventoryAsync", "GetProductCallback", "QQShareCallback",
        "GetQQVipInfoCallback", "GetIsOpenQQVipCallback", "GetIsQQLoginCallback", "GetAccountBindStausCallback",
        "BindAccountCallback", "GetFBFriendsCallback", "PreLoadAdsCallback", "GetAdAwardSuccess",
        "GetStorePermissions", "GetStoreFinishCallback", "AskStorePermissionCallback"};
    for (std::string_view name : kNames) {
        if (name == type) return true;
    }
    return false;
}

std::int32_t PlainCode(std::string_view code) {
    if (code == "0" || code == "Success") return 0;
    if (code == "1" || code == "Fail") return 1;
    if (code == "2" || code == "Cancel") return 2;
    return 3;
}

std::int32_t NamedCode(std::string_view code) {
    if (code == "Success") return 0;
    if (code == "Fail") return 1;
    if (code == "Cancel") return 2;
    return 3;
}

// Splits off the text before the next "_"; false when there is none (then `head` is the whole rest).
bool SplitOff(std::string_view& rest, std::string_view& head) {
    const auto at = rest.find('_');
    if (at == std::string_view::npos) {
        head = rest;
        rest = {};
        return false;
    }
    head = rest.substr(0, at);
    rest = rest.substr(at + 1);
    return true;
}

// Receives the platform's answers by name and hands them to SdkHooks.
class SdkCallbackReceiver : public engine::Script {
public:
    void Callback(std::string result) { SdkHooks::Callback(result); }
    void CallbackByCallFunction(std::string result) { SdkHooks::CallbackByCallFunction(result); }
};

}  // namespace

// ---- requests ----

void SdkHooks::CallFunc(const std::string& operation, std::vector<std::string> args) {
    EnsureCallbackObject();
    try {
        engine::PlatformHost& host = engine::PlatformHost::Current();
        host.Call<void>(host.CurrentActivity(), "ClientToSDK",
                        std::vector<engine::PlatformValue>{operation, std::move(args)});
    } catch (const std::exception& e) {
        FLogger::Log("SDK request " + operation + " not taken by the platform: " + e.what());
    }
}

void SdkHooks::LoginOnClick() {
    CallLog::Add("StatisticsQuorVan.LoginOnClick");
    if (auto sdk = Hook<SdkHook>::Get()) sdk->LogMark(kStartSDKLand, "");
    CallFunc("ReqLogin");
}

void SdkHooks::GetServerList() {
    CallLog::Add("StatisticsQuorVan.GetServerList");
    CallFunc("GetServerList");
}

void SdkHooks::AskStorePermission() {
    CallLog::Add("StatisticsQuorVan.AskStorePermission");
    CallFunc("AskStorePermission");
}

void SdkHooks::ShowHelpShift(const std::string& account, const std::string& playerId, const std::string& name,
                             const std::string& country) {
    CallLog::Add("QuorvanSDK.ShowHelpShift");
    CallFunc("ShowHelpShift", {account, playerId, name, country});
}

void SdkHooks::ShowQuorvanAccount() {
    CallLog::Add("QuorvanSDK.ShowQuorvanAccount");
    CallFunc("ShowQuorvanAccount");
}

void SdkHooks::StartAds(std::int32_t position) {
    CallLog::Add("StatisticsQuorVan.StartAds " + std::to_string(position));
    CallFunc("StartAds", {std::to_string(position)});
}

void SdkHooks::PutRefuseAds() {
    CallLog::Add("SdkSystem.PutRefuseAds");
    CallFunc("PutRefuseAds");
}

void SdkHooks::LocalPush(const std::string& json) {
    CallLog::Add("StatisticsQuorVan.LocalPush");
    CallFunc("LocalPush", {json});
}

namespace {

// The statistic's member name as the platform side knows it.
std::string StatisticName(std::int32_t type) {
    switch (type) {
        case 1: return "newbiepack";
        case 2: return "journeypack";
        case 3: return "advanceddpack";
        case 4: return "diamondpack";
        case 5: return "elitepack";
        case 12: return "purchase";
        case 13: return "viewshop";
        default: return std::to_string(type);
    }
}

// The item's amount: a whole number stays an integer, any other is the double nearest the exact decimal,
// whose shortest form is that decimal ("4.99").
nlohmann::ordered_json AmountNumber(std::int64_t micros) {
    if (micros % 1000000 == 0) return micros / 1000000;
    return std::strtod(money::MicrosToText(micros).c_str(), nullptr);
}

}  // namespace

std::vector<std::string> SdkHooks::PayRoleAndItem(const std::string& CurrencyCode, std::int64_t priceMicros,
                                                  const std::string& Description, const std::string& item_id,
                                                  const std::string& ProductName, const std::string& ExtrasParams) {
    nlohmann::ordered_json role;
    role["setGameGoldBalance"] = "0";
    role["setGameUnionName"] = "";
    role["setRoleId"] = ClientSetting::Account;
    role["setRoleLevel"] = 0;
    role["setRoleName"] = Player::Name;
    role["setServerId"] = ClientSetting::ServerKey;
    role["setServerName"] = ClientSetting::ServerName;
    role["setVipLevel"] = "0";
    nlohmann::ordered_json item;
    item["setmItemAmount"] = AmountNumber(priceMicros);
    item["setmItemCount"] = "1";
    item["setmItemDescription"] = Description;
    item["setmItemId"] = item_id;
    item["setmItemName"] = ProductName;
    item["setmItemType"] = ProductName;
    item["setmCurrency"] = CurrencyCode;
    item["setmOrderId"] = "";
    item["setmExtrasParams"] = ExtrasParams;
    // Texts that are not valid UTF-8 are replaced rather than failing the payment start.
    const auto text = [](const nlohmann::ordered_json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); };
    return {text(role), text(item)};
}

void SdkHooks::PayOnClick(const std::string& CurrencyCode, std::int64_t priceMicros, const std::string& Description,
                          const std::string& item_id, const std::string& ProductName, const std::string& ExtrasParams,
                          std::int32_t Area) {
    CallLog::Add("StatisticsQuorVan.PayOnClick " + item_id);
    std::vector<std::string> args = PayRoleAndItem(CurrencyCode, priceMicros, Description, item_id, ProductName, ExtrasParams);
    args.push_back(Area == 1 ? "bluePay" : "google");
    CallFunc("ReqPay", std::move(args));
}

void SdkHooks::GetProductPrices() {
    FLogger::Log("拉去价格列表");
    CallFunc("GetProductPrice");
}

std::string SdkHooks::GetCurrencyCode(const std::string& code) { return CurrencySymbol(code); }

std::string SdkHooks::CurrencySymbol(const std::string& code) {
    static constexpr std::pair<std::string_view, std::string_view> kCurrencySymbols[] = {
        {"USD", "$"},        {"RMB", "\u00A5"}, {"JPY", "J\uFFE5"}, {"EUR", "\u20AC"},
        {"THB", "\u0E3F"}, {"IDR", "Rp"},      {"RUB", "\u20BD"}};
    for (const auto& [name, symbol] : kCurrencySymbols) {
        if (name == code) return std::string(symbol);
    }
    FLogger::LogError("尚未收录该货币码，请添加");
    return {};
}

void SdkHooks::GetThirdPartyProductPrices(const std::string& loginArea) {
    if (loginArea == "泰国") {
        CallFunc("ReqPayList", {"THB"});
    } else if (loginArea == "印度尼西亚") {
        CallFunc("ReqPayList", {"IDR"});
    }
}

void SdkHooks::AppFlyer(std::int32_t type, std::vector<std::string> params) {
    CallLog::Add("StatisticsQuorVan.AppFlyer " + std::to_string(type));
    EnsureCallbackObject();
    try {
        engine::PlatformHost& host = engine::PlatformHost::Current();
        host.Call<void>(host.CurrentActivity(), "StatisticEvent",
                        std::vector<engine::PlatformValue>{StatisticName(type), std::move(params)});
    } catch (const std::exception& e) {
        FLogger::Log("SDK statistic " + std::to_string(type) + " not taken by the platform: " + e.what());
    }
}

void SdkHooks::GetAccountBindStaus() { CallLog::Add("StatisticsQuorVan.GetAccountBindStaus"); }

void SdkHooks::GetStorePermission() { CallLog::Add("StatisticsQuorVan.GetStorePermission"); }

void SdkHooks::CheckAdsStatus() { CallLog::Add("SdkSystem.CheckAdsStatus"); }

void SdkHooks::BindAccount(std::int32_t channel) {
    CallLog::Add("StatisticsQuorVan.BindAccount " + std::to_string(channel));
}

engine::Ref<UIEnAccountRewardForm> SdkHooks::OpenEnAccountRewardForm(const engine::Ref<UIEnAccountRewardForm>& shown,
                                                                     engine::Transform*) {
    CallLog::Add("GameMain.BindAccount UIEnAccountRewardForm");
    return shown;
}

void SdkHooks::EnsureCallbackObject() {
    if (!engine::TypeRegistry::CurrentOrNull()) return;
    if (engine::SceneObject::Find(kCallbackObject) != nullptr) return;
    auto& types = engine::TypeRegistry::Current();
    if (!types.Find<SdkCallbackReceiver>()) {
        types.Register<SdkCallbackReceiver>("SdkCallbackReceiver")
            .Method("Callback", &SdkCallbackReceiver::Callback)
            .Method("CallbackByCallFunction", &SdkCallbackReceiver::CallbackByCallFunction);
    }
    engine::SceneObject* receiver = engine::SceneObject::Create(kCallbackObject);
    receiver->KeepAcrossLoads();
    receiver->AddComponent<SdkCallbackReceiver>();
}

// ---- answers ----

void SdkHooks::OnPlatformToGameLogoutCallBack() {
    if (engine::Scenes::Active() == "Title") return;
    DaemonSystem::Instance().ReturnToTitleScreen();
}

void SdkHooks::OnLoginCallback(std::int32_t code, const std::string& json) {
    FLogger::Log("OnLoginCallback code " + std::to_string(code));
    if (code != 0) {
        FLogger::Log(code == 1 ? "登录失败" : code == 2 ? "登录取消" : "Unknow");
        try {
            if (Title* title = Title::Instance.TryGet()) title->LoginCancel();
        } catch (const std::exception& e) {
            FLogger::LogError(std::string("OnLoginCallback: ") + e.what());
        }
        return;
    }
    FLogger::Log("登录成功");
    AppHook<SdkHooks>::Current().GetServerList();
    try {
        std::optional<SDKLoginObject> info = SDKLoginObjectFromJson(json);
        if (!info) {
            FLogger::Log("数据为空");
            return;
        }
        if (Title* title = Title::Instance.TryGet()) title->LoginSuccess(*info, false);
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("OnLoginCallback: ") + e.what());
    }
}

void SdkHooks::OnSwichAccountCallback(const std::string& json) {
    try {
        std::optional<SDKLoginObject> info = SDKLoginObjectFromJson(json);
        if (!info) {
            FLogger::Log("数据为空");
            return;
        }
        if (Title* title = Title::Instance.TryGet()) title->LoginSuccess(*info, true);
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("切换账号出现问题  ") + e.what());
    }
}

void SdkHooks::OnGetServerListCallback(std::int32_t code, const std::string& json) {
    if (code != 0) {
        FLogger::LogWarning("OnGetServerListCalllback  获取serverlist失败");
        return;
    }
    try {
        std::vector<ServerJsonObject> list = ServerJsonObjectsFromJson(json);
        FLogger::Log("OnGetServerListCallback " + std::to_string(list.size()));
        if (Title* title = Title::Instance.TryGet()) title->RefreshServersList(list);
    } catch (const std::exception& e) {
        FLogger::LogError(std::string(e.what()) + "   OnGetServerListCalllback  数据封装失败");
    }
}

namespace {

void Dispatch(std::string_view type, std::int32_t code, const std::string& json) {
    switch (KindOf(type)) {
        case AnswerKind::Login: SdkHooks::OnLoginCallback(code, json); break;
        case AnswerKind::SwitchAccount: SdkHooks::OnSwichAccountCallback(json); break;
        case AnswerKind::PlatformLogout: SdkHooks::OnPlatformToGameLogoutCallBack(); break;
        case AnswerKind::ServerList: SdkHooks::OnGetServerListCallback(code, json); break;
        case AnswerKind::Pay: AppHook<ShopHooks>::Current().OnPayCallback(code); break;
        case AnswerKind::PayList: AppHook<ShopHooks>::Current().OnPayListCallback(code, json); break;
        case AnswerKind::Product: AppHook<ShopHooks>::Current().OnGetProductCallback(code, json); break;
        case AnswerKind::Other: FLogger::Log("收到回调 " + std::string(type)); break;
    }
}

}  // namespace

void SdkHooks::Callback(const std::string& result) {
    std::string_view rest = result;
    std::string_view type;
    if (!SplitOff(rest, type)) {
        FLogger::LogWarning("方法类型error! 回调参数格式错误!");
        return;
    }
    std::string_view code;
    SplitOff(rest, code);
    if (!IsCallbackType(type)) return;
    const std::int32_t value = PlainCode(code);
    // The JSON text carries the token and the device ids: only the type and the code go to the log.
    FLogger::Log("SDK callback " + std::string(type) + " code " + std::to_string(value));
    Dispatch(type, value, std::string(rest));
}

void SdkHooks::CallbackByCallFunction(const std::string& result) {
    std::string_view rest = result;
    std::string_view word;
    std::string_view type;
    std::string_view code;
    SplitOff(rest, word);
    SplitOff(rest, type);
    SplitOff(rest, code);
    if (!IsCallbackType(type)) return;
    const std::int32_t value = NamedCode(code);
    FLogger::Log("SDK call-function callback " + std::string(type) + " code " + std::to_string(value));
    // In this form the server list and the payment answers are handled; the rest belongs to the bridge.
    const AnswerKind kind = KindOf(type);
    if (kind == AnswerKind::ServerList || kind == AnswerKind::Pay || kind == AnswerKind::PayList ||
        kind == AnswerKind::Product) {
        Dispatch(type, value, std::string(rest));
    } else if (type == "GetFBFriendsCallback") {
        if (value != 0) return;
        if (auto list = ParseFBFriends(std::string(rest))) AppHook<SdkHooks>::Current().RefresFBFriendList(std::move(*list));
    } else {
        FLogger::Log("收到回调 " + std::string(type));
    }
}

// ---- social-network friends ----

void SdkHooks::GetFBFriends() {
    CallLog::Add("StatisticsQuorVan.GetFBFriends");
    CallFunc("GetFBFriends");
}

void SdkHooks::InviteFBFriend(const std::vector<std::string>& userIds) {
    CallLog::Add("StatisticsQuorVan.InviteFBFriend");
    const nlohmann::json ids = userIds;
    CallFunc("InviteFBFriend", {LanguageTool::GetTextByKey("brul_好友邀请内容"),
                                ids.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
}

void SdkHooks::RefresFBFriendList(std::vector<FBFriendInfo> list) {
    fbFriends_ = std::move(list);
    if (fbFriendCallback_) fbFriendCallback_();
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
}

void SdkHooks::AddFBFriendCallback(const ::Callback<>& action) { fbFriendCallback_ += action; }
void SdkHooks::RemoveFBFriendCallback(const ::Callback<>& action) { fbFriendCallback_ -= action; }

std::int32_t SdkHooks::PagesOf(std::size_t count) {
    return static_cast<std::int32_t>((count + kFBGroupNum - 1) / kFBGroupNum);
}

std::int32_t SdkHooks::PageTotal() const { return fbFriends_ ? PagesOf(fbFriends_->size()) : 0; }

std::vector<FBFriendInfo> SdkHooks::FriendsOfPage(const std::vector<FBFriendInfo>& friends, std::int32_t page) {
    const std::int32_t pages = PagesOf(friends.size());
    if (pages == 0) return {};
    page = std::max(std::min(page, pages), 1);
    const std::size_t begin = static_cast<std::size_t>(page - 1) * kFBGroupNum;
    const std::size_t end = std::min(begin + kFBGroupNum, friends.size());
    return {friends.begin() + static_cast<std::ptrdiff_t>(begin), friends.begin() + static_cast<std::ptrdiff_t>(end)};
}

std::vector<FBFriendInfo> SdkHooks::GetFBFriendsByPage(std::int32_t page) {
    return fbFriends_ ? FriendsOfPage(*fbFriends_, page) : std::vector<FBFriendInfo>{};
}

void SdkHooks::ChangeFriendIds(std::vector<std::string>& ids, const std::string& id, bool add) {
    const auto at = std::find(ids.begin(), ids.end(), id);
    if (add && at == ids.end()) ids.push_back(id);
    if (!add && at != ids.end()) ids.erase(at);
    for (const std::string& each : ids) FLogger::Log("  FriendUserIds " + each);
}

void SdkHooks::AddFriend(const std::string& userId) { ChangeFriendIds(friendUserIds_, userId, true); }
void SdkHooks::RemoveFriend(const std::string& userId) { ChangeFriendIds(friendUserIds_, userId, false); }

std::optional<std::vector<FBFriendInfo>> SdkHooks::ParseFBFriends(const std::string& json) {
    nlohmann::json parsed;
    try {
        parsed = engine::safejson::Parse(json, "the friend list");
    } catch (const engine::safejson::JsonRefused& e) {
        if (e.reason() != engine::safejson::JsonRefused::Reason::Syntax) {
            FLogger::LogError(std::string("解析Json出现错误: ") + e.what());
            return std::nullopt;
        }
    }
    if (!parsed.is_array()) {
        FLogger::LogError("解析Json出现错误: the friend list is no JSON array");
        return std::nullopt;
    }
    const auto text = [](const nlohmann::json& item, const char* key) -> std::optional<std::string> {
        const auto at = item.find(key);
        if (at == item.end()) return std::string();
        if (!at->is_string()) return std::nullopt;
        return at->get<std::string>();
    };
    std::vector<FBFriendInfo> list;
    for (const nlohmann::json& item : parsed) {
        if (!item.is_object()) {
            FLogger::LogError("friend list: an entry is no object, skipped");
            continue;
        }
        auto id = text(item, "id");
        auto name = text(item, "name");
        auto picture = text(item, "picture");
        if (!id || id->empty() || !name || !picture) {
            FLogger::LogError("friend list: an entry without a text id, name or picture, skipped");
            continue;
        }
        list.push_back(FBFriendInfo{std::move(*id), std::move(*name), std::move(*picture)});
    }
    return list;
}
