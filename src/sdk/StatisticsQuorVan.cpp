/*
 * Passes the game's requests on to the platform bridge, adding what the caller does not supply,
 * such as the player's details, localized texts or an advertising scene id. Most methods are plain
 * forwards to the one bridge instance. The advertising calls share state: StartAds fills the id
 * table from the configuration on first use, picks an entry by position and leaves the id in the
 * features system, where PutRefuseAds finds it again. ResetStatics empties the table so that the
 * next StartAds reads the configuration afresh.
 */
#include "sdk/StatisticsQuorVan.h"

#include <cstdio>
#include <exception>

#include <nlohmann/json.hpp>

#include "app/core/ClientSetting.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "engine/json/BoundedJson.h"
#include "engine/runtime/WallClock.h"
#include "foundation/FLogger.h"
#include "sdk/SdkSystem.h"
#include "ui/lang/LanguageTool.h"

using Quorvan::QuorvanSDK::QuorvanSDK;

namespace {

QuorvanSDK& Sdk() { return QuorvanSDK::Instance(); }

// "MM/dd/yyyy HH:mm:ss", the device's general date form, in the engine's zone.
std::string GeneralLocalDate() {
    // Each field is padded with zeros, so month 3 is written as 03 and a four-digit year gives 19
    // characters, which fit the buffer with their terminator.
    const engine::LocalTime now = engine::WallClock::LocalNow();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", now.month, now.day, now.year, now.hour,
                  now.minute, now.second);
    return buffer;
}

}  // namespace

void StatisticsQuorVan::LoginOnClick() {
    Sdk().DoLogin();
    // The mark follows the login request, and the platform receives the two in this order.
    LogMark(GameInfoCollect::StartSDKLand, "");
}

void StatisticsQuorVan::LogMark(GameInfoCollect type, const std::string& str) { Sdk().LogMark(type, str); }
void StatisticsQuorVan::LogoutOnClick() { Sdk().DoLogout(); }
void StatisticsQuorVan::GetProductPrices() { Sdk().GetProductPrice(); }
void StatisticsQuorVan::GetThirdPartyProductPrices() { Sdk().GetThirdPayList(); }
void StatisticsQuorVan::GetServerList() { Sdk().GetServerList(); }

void StatisticsQuorVan::PayOnClick(const std::string& CurrencyCode, std::int64_t priceMicros,
                                   const std::string& Description, const std::string& item_id,
                                   const std::string& ProductName, const std::string& ExtrasParams,
                                   Quorvan::QuorvanSDK::OverseaArea area) {
    Sdk().DoPay(CurrencyCode, priceMicros, Description, item_id, ProductName, ExtrasParams, area);
}

void StatisticsQuorVan::PaySuccess(const std::string& productName, const std::string& revenue,
                                   const std::string& content_type, const std::string& content_id,
                                   const std::string& currency, const std::string& order_id) {
    Sdk().PaySuccess(productName, revenue, content_type, content_id, currency, order_id);
}

void StatisticsQuorVan::ExitOnClick() { Sdk().DoExitGame(); }
void StatisticsQuorVan::LoginEventOnClick() { Sdk().EventLogin(); }

void StatisticsQuorVan::GoGameMain() {
    // The save record may not exist yet, and reading Gold without this check would follow a null
    // pointer.
    const std::int32_t gold = Player::SaveData ? Player::SaveData->Gold : 0;
    Sdk().GoGameMain(ClientSetting::Account, Player::Name, std::to_string(gold), GeneralLocalDate());
}

void StatisticsQuorVan::LocalPush(const std::string& localPush) { Sdk().LocalPush(localPush); }

void StatisticsQuorVan::AppFlyer(StatisticsType type, std::vector<std::string> para) {
    Sdk().StatisticsEvent(type, std::move(para));
}

void StatisticsQuorVan::GetAccountBindStaus() { Sdk().GetAccountBindStaus(); }
void StatisticsQuorVan::BindAccount(Quorvan::QuorvanSDK::channelType type) { Sdk().BindAccount(type); }
void StatisticsQuorVan::GetFBFriends() { Sdk().GetFBFriends(); }

void StatisticsQuorVan::ShareToFacebook(const std::string& path) {
    // The text travels along only while the storage permission is missing; an empty one means
    // there is nothing to tell the player.
    const std::string message =
        SdkSystem::isHaveStorePermissions ? std::string() : LanguageTool::GetTextByKey("brul_存储权限申请");
    Sdk().ShareImage("facebook", "imagePath", path, message);
}

void StatisticsQuorVan::InviteFBFriend(const std::vector<std::string>& FBFriends) {
    // Turns the list into a JSON array of texts, so 11 and 12 become ["11","12"] and an empty list
    // becomes [].
    const nlohmann::json ids = FBFriends;
    // The indent of -1 writes the array on one line. The replace handler puts a substitute
    // character in place of invalid UTF-8, where the default handler would throw.
    Sdk().InviteFBFriend(LanguageTool::GetTextByKey("brul_好友邀请内容"),
                         ids.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void StatisticsQuorVan::FillSceneIds() {
    sceneIds = {};
    // Set before the row is looked up, so a missing or malformed row is reported once and not at
    // each ad. The row is not read again until ResetStatics.
    sceneIdsFilled = true;
    const auto& table = SrcFactory::t_globalContainer;
    std::shared_ptr<T_globalBean> row = table ? table->GetBean(kAdSceneRow) : nullptr;
    if (!row) {
        FLogger::LogError("t_global row 52 is missing: the advertising scene ids stay empty");
        return;
    }
    const nlohmann::json ids = engine::safejson::Read(row->StringValue(), "statistics scene ids cell");
    // Covers a cell that is valid JSON of another kind, such as a single text or an object.
    if (!ids.is_array()) {
        FLogger::LogError("t_global row 52 is not a JSON array: the advertising scene ids stay empty");
        return;
    }
    // Bounded by both sizes: a fourth id is ignored, and a short row leaves the remaining entries
    // empty. A skipped element keeps its place, so ["A",{"x":1}] gives "A" and two empty entries.
    for (std::size_t i = 0; i < ids.size() && i < sceneIds.size(); ++i) {
        // A number is taken as its decimal text; anything else is skipped.
        if (ids[i].is_string()) {
            sceneIds[i] = ids[i].get<std::string>();
        } else if (ids[i].is_number_integer()) {
            // Whole numbers only, so 17 becomes "17" while 1.5 falls to the branch below and is
            // logged.
            sceneIds[i] = engine::safejson::Text(ids[i]);
        } else {
            FLogger::LogError("t_global row 52 element " + std::to_string(i) + " skipped: not a text");
        }
    }
}

void StatisticsQuorVan::StartAds(PlayAdsPosP pos) {
    // Read here and not at start-up, so the configuration tables need to be loaded only by the
    // time of the first ad.
    if (!sceneIdsFilled) FillSceneIds();
    std::size_t entry = 0;
    // The entries do not follow the order of the cases: the card pack store uses the second id,
    // and the two other stores share the third.
    switch (pos) {
        case PlayAdsPosP::Main: entry = 0; break;
        case PlayAdsPosP::DustStore:
        case PlayAdsPosP::MysteryStore: entry = 2; break;
        case PlayAdsPosP::CardPackStore: entry = 1; break;
        // A position without an id of its own is logged and still plays, using the id of the main
        // screen.
        default:
            FLogger::LogError("广告出现了问题");
            entry = 0;
            break;
    }
    const std::string id = sceneIds[entry];
    // Kept for PutRefuseAds, which takes no position and so has no other way to name the ad it
    // refers to.
    if (SdkSystem* system = SdkSystem::Current()) system->sceneId = id;
    FLogger::Log("当前广告位置以及 " + std::to_string(entry) + "  " + id);
    Sdk().StartAds(id);
    AppHook<AssetsHooks>::Current().Stop(AudioTypeCode::Music);
}

void StatisticsQuorVan::PutRefuseAds() {
    SdkSystem* system = SdkSystem::Current();
    // Sends the id of the latest StartAds, or an empty one when there is no features system to
    // have kept it.
    Sdk().PutRefuseAds(system ? system->sceneId : std::string());
}

void StatisticsQuorVan::PreLoadAds() { Sdk().PreLoadAds(); }
void StatisticsQuorVan::GetStorePermission() { Sdk().GetStorePermission(); }
void StatisticsQuorVan::AskStorePermission() { Sdk().AskStorePermission(); }

void StatisticsQuorVan::AddQQFriend(const std::string& qqOpenId, const std::string& myName,
                                    const std::string& OtherName) {
    Sdk().AddQQFriend(qqOpenId, myName, OtherName);
}

void StatisticsQuorVan::ResetStatics() {
    sceneIds = {};
    // Clearing the ids alone would not be enough: with the flag still set, StartAds would go on
    // using the empty entries.
    sceneIdsFilled = false;
}
