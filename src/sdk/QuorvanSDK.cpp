/*
 * Turns the game's SDK requests into calls on the platform side. The public methods pack their
 * arguments into string lists or JSON and hand them to four virtual-style entry points: CallFunc,
 * CallSetDatas, CallLogMark and CallStatistics. The Android variant passes these to the current
 * activity through Send, each with its own platform method name. Instance picks the variant once
 * and keeps it until ResetInstance. Requests return nothing; answers arrive separately through
 * QuorvanSDKCallBack.
 */
#include "sdk/QuorvanSDK.h"

#include <chrono>
#include <cstdio>
#include <exception>

#include <nlohmann/json.hpp>

#include "app/core/ClientSetting.h"
#include "app/hooks/SdkHooks.h"
#include "app/player/Player.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/PlatformHost.h"
#include "engine/runtime/App.h"
#include "engine/runtime/WallClock.h"
#include "foundation/FLogger.h"
#include "sdk/QuorvanSDKCallBack.h"
#include "sdk/SdkSystem.h"

namespace Quorvan::QuorvanSDK {

namespace {

// Texts that are not valid UTF-8 are replaced rather than failing the request.
std::string JsonText(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// "MM/dd/yyyy", the device's short date, of a UTC instant.
std::string ShortUtcDate(std::chrono::system_clock::time_point now) {
    // Rounds down to the UTC day with no time zone shift, so 23:59 UTC on 9 March 2024 gives
    // 03/09/2024 whatever the device's zone.
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day ymd{day};
    // Ten characters and the terminator fit for a four-digit year.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()));
    return buffer;
}

// Builds the role record. Every value is text, numbers included, and the ordered JSON type writes
// the keys in the order they are assigned here. All parameters are strings, so swapped arguments
// would compile without complaint.
nlohmann::ordered_json RoleData(const std::string& serverno, const std::string& level, const std::string& id,
                                const std::string& name, const std::string& serverName, const std::string& gold,
                                const std::string& union_, const std::string& vip, const std::string& created,
                                const std::string& upgraded, const std::string& recharge) {
    nlohmann::ordered_json j;
    j["serverno"] = serverno;
    j["role_level"] = level;
    j["role_id"] = id;
    j["role_name"] = name;
    j["server_name"] = serverName;
    j["role_gamegold_balance"] = gold;
    j["role_gameunion_name"] = union_;
    j["role_vip_level"] = vip;
    j["role_creat_time"] = created;
    j["role_upgrade_time"] = upgraded;
    j["role_recharge_balance"] = recharge;
    return j;
}

nlohmann::ordered_json SampleRoleData() {
    return RoleData("888", "1", "123", "test", "test1", "888", "gameunion", "1", "888", "888", "888");
}

// Redacts the secret members of a record for its text form.
struct RedactingWriter {
    std::string out;
    // The separator is added only once something has been written, so the text neither starts nor
    // ends with a comma.
    void Add(const char* name, const std::string& value) {
        out += out.empty() ? "" : ", ";
        out += std::string(name) + "=" + value;
    }
    void String(const char* name, const std::string& value) { Add(name, value); }
    // Takes the value without reading it, so a secret member appears by name alone, as in
    // key=<redacted>.
    void Secret(const char* name, const std::string&) { Add(name, "<redacted>"); }
};

}  // namespace

std::string JFT::ToString() {
    RedactingWriter writer;
    // Fields calls String or Secret on the writer for the record's members; a member passed to
    // String is printed in full.
    Fields(writer);
    return "JFT{" + writer.out + "}";
}

// Created on first use and then kept. The platform is examined only at that moment, so a platform
// host installed later has no effect on the choice until ResetInstance is called.
QuorvanSDK& QuorvanSDK::Instance() {
    if (!instance_) {
        // A desktop build given a platform side (the headless client's scripted phone platform) speaks to
        // it as the phone would; only a build without one takes the silent default.
        const bool hasPlatformSide =
            dynamic_cast<engine::NoPlatformHost*>(&engine::PlatformHost::Current()) == nullptr;
        if (engine::App::Platform() == engine::RuntimePlatform::Android || hasPlatformSide) {
            instance_ = std::make_unique<QuorvanSDKAndroid>();
        } else {
            instance_ = std::make_unique<QuorvanSDKDefault>();
        }
    }
    return *instance_;
}

// Destroys the current variant, so references taken from Instance before this must not be used
// afterwards. The stored OK and cancel actions are dropped too, and the next Instance call chooses
// again.
void QuorvanSDK::ResetInstance() {
    instance_.reset();
    okAction = {};
    cancelAction = {};
}

// ---- the Android variant ----

QuorvanSDKAndroid::QuorvanSDKAndroid() {
    try {
        // The activity is fetched once and reused for every request. The flag is set after the
        // fetch, so it is true only when the fetch did not throw.
        activity_ = engine::PlatformHost::Current().CurrentActivity();
        hasActivity_ = true;
    } catch (const engine::PlatformError&) {
        // No platform side: every request is dropped.
        hasActivity_ = false;
    }
}

// The one way out to the platform. The activity's method receives two arguments: the name of the
// request as text, then its data, which is a list of strings or a single string depending on the
// caller.
void QuorvanSDKAndroid::Send(const std::string& method, std::string_view member, engine::PlatformValue second) {
    if (!hasActivity_) return;
    // The answers' receiver must exist before the platform can address it.
    QuorvanSDKCallBack::Ensure();
    engine::PlatformHost::Current().Call<void>(
        activity_, method, std::vector<engine::PlatformValue>{std::string(member), std::move(second)});
}

// DoLogout, for example, becomes a call of ClientToSDK with the name of ReqLogout and an empty
// list.
void QuorvanSDKAndroid::CallFunc(RequestOptType funcType, std::vector<std::string> args) {
    Send("ClientToSDK", SdkEnumName(funcType), std::move(args));
}

// Here the second argument is one JSON text, not a list as in CallFunc.
void QuorvanSDKAndroid::CallSetDatas(DataTypes funcType, const std::string& jsonParam) {
    Send("SetDatas", SdkEnumName(funcType), jsonParam);
}

void QuorvanSDKAndroid::CallLogMark(GameInfoCollect CollectType, const std::string& jsonParam) {
    Send("LogMark", SdkEnumName(CollectType), jsonParam);
}

void QuorvanSDKAndroid::CallStatistics(StatisticsType funcType, std::vector<std::string> args) {
    Send("StatisticEvent", SdkEnumName(funcType), std::move(args));
}

// ---- requests ----

void QuorvanSDK::DoLogin() { CallFunc(RequestOptType::ReqLogin, {}); }
// Requests without data still send an empty list, so the platform method gets the same two
// arguments each time.
void QuorvanSDK::DoLogout() { CallFunc(RequestOptType::ReqLogout, {}); }
void QuorvanSDK::DoExitGame() { CallFunc(RequestOptType::ReqExit, {}); }
void QuorvanSDK::RequestEveData() { CallFunc(RequestOptType::ReqEveData, {}); }
void QuorvanSDK::RequestClientID() { CallFunc(RequestOptType::ReqClientID, {}); }
void QuorvanSDK::GetBindAccountFlag() { CallFunc(RequestOptType::GetBindAccountFlag, {}); }
void QuorvanSDK::GetServerList() { CallFunc(RequestOptType::GetServerList, {}); }
void QuorvanSDK::GetQQVipInfo() { CallFunc(RequestOptType::GetQQVipInfo, {}); }
void QuorvanSDK::PreLoadAds() { CallFunc(RequestOptType::PreLoadAds, {}); }
void QuorvanSDK::GetAccountBindStaus() { CallFunc(RequestOptType::GetAccountBindStaus, {}); }
void QuorvanSDK::GetFBFriends() { CallFunc(RequestOptType::GetFBFriends, {}); }
void QuorvanSDK::GetStorePermission() { CallFunc(RequestOptType::GetStorePermission, {}); }
void QuorvanSDK::AskStorePermission() { CallFunc(RequestOptType::AskStorePermission, {}); }
void QuorvanSDK::ShowQuorvanAccount() { CallFunc(RequestOptType::showQuorvanAccount, {}); }

void QuorvanSDK::GetProductPrice() {
    FLogger::Log("拉去价格列表");
    CallFunc(RequestOptType::GetProductPrice, {});
}

void QuorvanSDK::DoPay(const std::string& CurrencyCode, std::int64_t priceMicros, const std::string& Description,
                       const std::string& item_id, const std::string& ProductName, const std::string& ExtrasParams,
                       OverseaArea area) {
    // The hook supplies the role and item values, and the area's name is added after them, so it
    // is always the last argument.
    std::vector<std::string> args =
        SdkHooks::PayRoleAndItem(CurrencyCode, priceMicros, Description, item_id, ProductName, ExtrasParams);
    args.emplace_back(SdkEnumName(area));
    CallFunc(RequestOptType::ReqPay, std::move(args));
}

void QuorvanSDK::ShowHelpShift(const std::string& account, const std::string& playerID, const std::string& name,
                               const std::string& country) {
    // The list carries no names, only positions, so the order here is part of the agreement with
    // the platform side. The same holds for the other requests with several arguments.
    CallFunc(RequestOptType::showHelpShift, {account, playerID, name, country});
}

void QuorvanSDK::RequestPayList(const std::string& category) { CallFunc(RequestOptType::ReqPayList, {category}); }

void QuorvanSDK::GetThirdPayList() {
    SdkSystem* system = SdkSystem::Current();
    // With no SdkSystem the area is empty, which matches neither branch of the overload, so no
    // request is sent.
    GetThirdPayList(system ? system->Area : std::string());
}

void QuorvanSDK::GetThirdPayList(const std::string& area) {
    // The area is compared with its exact Chinese name: Thailand asks for prices in THB, Indonesia
    // in IDR. Any other area returns without a request or a log line.
    if (area == "泰国") {
        FLogger::Log("获取泰国价格列表");
        CallFunc(RequestOptType::ReqPayList, {"THB"});
    } else if (area == "印度尼西亚") {
        FLogger::Log("获取印度尼西亚价格列表");
        CallFunc(RequestOptType::ReqPayList, {"IDR"});
    }
}

void QuorvanSDK::GoGameMain(const std::string& UserID, const std::string& PlayerName, const std::string& Coin,
                            const std::string& timespan) {
    CallFunc(RequestOptType::GoGameMain, {UserID, PlayerName, Coin, timespan});
}

void QuorvanSDK::ShareImage(const std::string& channel, const std::string& kind, const std::string& path,
                            const std::string& message) {
    CallFunc(RequestOptType::share, {channel, kind, path, message});
}

void QuorvanSDK::StatisticsEvent(StatisticsType type, std::vector<std::string> para) {
    // Leaves through CallStatistics, so on Android it reaches StatisticEvent and not ClientToSDK.
    CallStatistics(type, std::move(para));
}

void QuorvanSDK::LocalPush(const std::string& localPush) { CallFunc(RequestOptType::RegisterLocalPush, {localPush}); }

void QuorvanSDK::EventCreatRole() {
    // Two separate calls: the creation request first, then the role's data under DATA_CREATE_ROLE.
    CallFunc(RequestOptType::CreatePlayer, {});
    // The arguments follow RoleData's order, so "1" is the server number and "0" the level.
    // Today's UTC date goes in as the creation time, while upgrade time and recharge balance stay
    // empty.
    const auto data = RoleData("1", "0", ClientSetting::Account, Player::Name, "", "0", "", "0",
                               ShortUtcDate(engine::WallClock::UtcNow()), "", "");
    CallSetDatas(DataTypes::DATA_CREATE_ROLE, JsonText(data));
}

void QuorvanSDK::EventServerInfo() { CallSetDatas(DataTypes::DATA_SERVER_ROLE_INFO, JsonText(SampleRoleData())); }

void QuorvanSDK::EventLevelUp() { CallSetDatas(DataTypes::DATA_ROLE_LEVELUP, JsonText(SampleRoleData())); }

void QuorvanSDK::EventLogin() {
    // Login sends a record holding just the server number, before the LoginAnaly request.
    nlohmann::ordered_json data;
    data["serverno"] = "0";
    CallSetDatas(DataTypes::DATA_LOGIN, JsonText(data));
    CallFunc(RequestOptType::LoginAnaly, {});
}

void QuorvanSDK::PaySuccess(const std::string& productName, const std::string& revenue,
                            const std::string& content_type, const std::string& content_id,
                            const std::string& currency, const std::string& order_id) {
    // The revenue is already text and is passed on unchanged, with no conversion or check here.
    CallFunc(RequestOptType::PaySuccess, {productName, revenue, content_type, content_id, currency, order_id});
}

void QuorvanSDK::OpenQQGroup() { CallFunc(RequestOptType::QQGroup, {QQDef::QQBid}); }

void QuorvanSDK::ShareToQQ(const std::string& title, const std::string& summary, const std::string& imageUrl,
                           const std::string& targetUrl) {
    CallFunc(RequestOptType::ShareToQQ, {title, summary, imageUrl, targetUrl});
}

void QuorvanSDK::ShareToZone(const std::string& title, const std::string& summary, const std::string& imageUrl,
                             const std::string& targetUrl) {
    CallFunc(RequestOptType::ShareToQzone, {title, summary, imageUrl, targetUrl});
}

void QuorvanSDK::GoQQVipWay() { CallFunc(RequestOptType::GoPurchaseQQVip, {QQDef::PurchaseQQVipParam}); }

void QuorvanSDK::AddQQFriend(const std::string& qqOpenId, const std::string& PlayerName, const std::string& OtherName) {
    CallFunc(RequestOptType::AddQQFriend, {qqOpenId, PlayerName, OtherName});
}

void QuorvanSDK::StartAds(const std::string& YomobSceneId) { CallFunc(RequestOptType::StartAds, {YomobSceneId}); }

void QuorvanSDK::PutRefuseAds(const std::string& YomobSceneId) {
    CallFunc(RequestOptType::PutRefuseAds, {YomobSceneId});
}

void QuorvanSDK::BindAccount(channelType type) {
    // The channel travels as its enum name, so renaming an enumerator's text changes what the
    // platform receives.
    CallFunc(RequestOptType::BindAccount, {std::string(SdkEnumName(type))});
}

void QuorvanSDK::InviteFBFriend(const std::string& content, const std::string& FBFriends) {
    CallFunc(RequestOptType::InviteFBFriend, {content, FBFriends});
}

// The text is passed on as given; unlike the role events, no JSON is built here, so the caller
// must supply it ready-made.
void QuorvanSDK::LogMark(GameInfoCollect CollectType, const std::string& str) { CallLogMark(CollectType, str); }

}  // namespace Quorvan::QuorvanSDK
