/*
 * Resets the client-wide settings and builds the server list. The list comes from ServerIP.json in
 * the streaming assets folder, and the single built-in entry stands in when the file is absent, is
 * not an array or yields no usable entry.
 */
#include "app/core/ClientSetting.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "app/core/Define.h"
#include "engine/json/BoundedJson.h"
#include "engine/runtime/App.h"
#include "foundation/FLogger.h"
#include "net/LinkSettings.h"

void ClientSetting::ResetStatics() {
    Language = LanguageEnum::Language_EN;
    Account.clear();
    ServerId = 0;
    ServerKey = 0;
    for (std::string* s : {&ServerName, &AndroidId, &PlatformType, &SystemVersion, &PhoneModel, &Country,
                           &PhoneLanguage, &PlatformID, &AdvertisingId, &IMEI, &MacAddr}) {
        s->clear();
    }
}

std::vector<IPaddress> Define::ConfiguredServerIP() {
    std::vector<IPaddress> defaults{
        {"Local", LinkSettings::kDefaultIP, LinkSettings::kDefaultServerID, LinkSettings::kDefaultPort}};
    const std::filesystem::path file = std::filesystem::path(engine::App::StreamingAssetsPath()) / "ServerIP.json";
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing, so an
    // unreadable path also ends in the built-in list.
    if (!std::filesystem::is_regular_file(file, ec)) return defaults;
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    nlohmann::json doc = engine::safejson::Read(text, "ServerIP.json");
    if (doc.is_discarded() || !doc.is_array()) {
        FLogger::LogWarning("ServerIP.json is not a JSON array; the built-in server list stays");
        return defaults;
    }
    std::vector<IPaddress> list;
    for (const auto& item : doc) {
        if (!item.is_object()) continue;
        // Hides the file's text inside the loop. A missing or non-string member reads as empty, so
        // an entry with a numeric serverID is kept with an empty id.
        auto text = [&](const char* key) -> std::string {
            auto it = item.find(key);
            return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        auto port = item.find("port");
        // The order matters: the port is read as a number only once it is known to exist and to be
        // an integer. Ports 1 and 65535 pass, 0 and 65536 are skipped.
        if (text("address").empty() || port == item.end() || !port->is_number_integer() ||
            port->get<std::int64_t>() < 1 || port->get<std::int64_t>() > 65535) {
            FLogger::LogWarning("ServerIP.json: an entry without an address or a valid port is skipped");
            continue;
        }
        list.push_back({text("ServerName"), text("address"), text("serverID"), port->get<std::int32_t>()});
    }
    return list.empty() ? defaults : list;
}

void Define::ResetStatics() {
    channelName = "Android";
    ServerIP.clear();
}
