/*
 * Builds the texts the payment start needs, pages and edits the social friend lists, and routes
 * two platform answers to the title screen. The helpers are static and hold no state: payment
 * data, friend lists and ids come in as arguments, while role details are read from ClientSetting
 * and Player at the moment of the call. Friend paging rests on PagesOf, which FriendsOfPage uses
 * to clamp its page.
 */
#include "app/hooks/SdkHooks.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/ClientSetting.h"
#include "app/core/DaemonSystem.h"
#include "app/hooks/Money.h"
#include "app/login/ServerJsonObject.h"
#include "app/login/Title.h"
#include "app/player/Player.h"
#include "engine/objects/Scenes.h"
#include "foundation/FLogger.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/SdkHook.h"
#include "ui/lang/LanguageTool.h"

#include <nlohmann/json.hpp>

// The app's shaping of the bridge's texts and its own routes for two answers; the SDK layer calls them.

namespace {

// The item's amount: a whole number stays an integer, any other is the double nearest the exact decimal,
// whose shortest form is that decimal ("4.99").
nlohmann::ordered_json AmountNumber(std::int64_t micros) {
    // 5000000 micros leaves here as the integer 5, so the JSON reads 5 and not 5.0; 4990000 has a
    // remainder and takes the text route below.
    if (micros % 1000000 == 0) return micros / 1000000;
    return std::strtod(money::MicrosToText(micros).c_str(), nullptr);
}

}  // namespace

std::vector<std::string> SdkHooks::PayRoleAndItem(const std::string& CurrencyCode, std::int64_t priceMicros,
                                                  const std::string& Description, const std::string& item_id,
                                                  const std::string& ProductName, const std::string& ExtrasParams) {
    // ordered_json writes members in the order they were first assigned, so moving one of these
    // lines changes the text sent; the plain json type would sort them by key.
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
    // The role comes first and the item second; a caller tells the two apart only by position.
    return {text(role), text(item)};
}

std::string SdkHooks::CurrencySymbol(const std::string& code) {
    static constexpr std::pair<std::string_view, std::string_view> kCurrencySymbols[] = {
        {"USD", "$"},        {"RMB", "\u00A5"}, {"JPY", "J\uFFE5"}, {"EUR", "\u20AC"},
        {"THB", "\u0E3F"}, {"IDR", "Rp"},      {"RUB", "\u20BD"}};
    for (const auto& [name, symbol] : kCurrencySymbols) {
        // The match is exact and case-sensitive: "USD" finds "$", while "usd" runs through the
        // table to the error log and the empty text.
        if (name == code) return std::string(symbol);
    }
    FLogger::LogError("尚未收录该货币码，请添加");
    return {};
}

std::int32_t SdkHooks::PagesOf(std::size_t count) {
    // Adding one less than the page size rounds the division up: 16 friends give 23 / 8 = 2 pages,
    // 17 give 24 / 8 = 3, and none give 7 / 8 = 0.
    return static_cast<std::int32_t>((count + kFBGroupNum - 1) / kFBGroupNum);
}

std::vector<FBFriendInfo> SdkHooks::FriendsOfPage(const std::vector<FBFriendInfo>& friends, std::int32_t page) {
    const std::int32_t pages = PagesOf(friends.size());
    if (pages == 0) return {};
    page = std::max(std::min(page, pages), 1);
    // The clamp above keeps page at 1 or more, so the subtraction cannot go negative before the
    // unsigned cast. With 17 friends, page 9 becomes 3, begin is 16 and end is cut to 17: one
    // friend.
    const std::size_t begin = static_cast<std::size_t>(page - 1) * kFBGroupNum;
    const std::size_t end = std::min(begin + kFBGroupNum, friends.size());
    return {friends.begin() + static_cast<std::ptrdiff_t>(begin), friends.begin() + static_cast<std::ptrdiff_t>(end)};
}

void SdkHooks::ChangeFriendIds(std::vector<std::string>& ids, const std::string& id, bool add) {
    // One search serves both branches. They exclude each other through `add`, so the iterator is
    // not used again after push_back may have invalidated it.
    const auto at = std::find(ids.begin(), ids.end(), id);
    if (add && at == ids.end()) ids.push_back(id);
    if (!add && at != ids.end()) ids.erase(at);
    for (const std::string& each : ids) FLogger::Log("  FriendUserIds " + each);
}

void SdkHooks::OnPlatformToGameLogoutCallBack() {
    if (engine::Scenes::Active() == "Title") return;
    DaemonSystem::Instance().ReturnToTitleScreen();
}

void SdkHooks::OnGetServerListCallback(std::int32_t code, const std::string& json) {
    if (code != 0) {
        FLogger::LogWarning("OnGetServerListCalllback  获取serverlist失败");
        return;
    }
    try {
        // Parsing finishes before the title is touched, so a malformed text leaves its present
        // list alone. The catch also covers the refresh, and without a live title the list is
        // dropped.
        std::vector<ServerJsonObject> list = ServerJsonObjectsFromJson(json);
        FLogger::Log("OnGetServerListCallback " + std::to_string(list.size()));
        if (Title* title = Title::Instance.TryGet()) title->RefreshServersList(list);
    } catch (const std::exception& e) {
        FLogger::LogError(std::string(e.what()) + "   OnGetServerListCalllback  数据封装失败");
    }
}
