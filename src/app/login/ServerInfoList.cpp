/*
 * Turns the login server's JSON into ServerInfo records held by the singleton. ParseServerListJson
 * checks the outer object, hands each list element to ReadServerElementFormData, appends what
 * comes back and sorts the whole list. The element reader asks CheckWhiteKey whether the user may
 * see the server and passes the resulting force flag on to SpellLoginServerState, which gets its
 * label codes from SpellLoginServerLabel. tempUserID must be set before parsing, because white
 * keys are matched only while an element is read.
 */
#include "app/login/ServerInfoList.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string_view>

#include "engine/json/BoundedJson.h"
#include "engine/runtime/StaticResets.h"
#include "foundation/FLogger.h"

namespace {

constexpr const char* kSuccessCode = "P1111";

[[maybe_unused]] const bool kServerInfoListRegistered = [] {
    engine::StaticResets::Register("app.login.ServerInfoList", &ServerInfoList::ResetStatics);
    return true;
}();

// Keeps empty items: "a,,c" gives "a", "" and "c", and an empty text gives one empty item. Callers
// have to skip the empty ones themselves.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> items;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        items.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) return items;
        from = comma + 1;
    }
}

// The casts to unsigned char are needed because isspace and tolower are undefined for negative
// values other than EOF, which a plain char from UTF-8 text can hold.
std::string TrimLower(const std::string& text) {
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && isSpace(static_cast<unsigned char>(text[end - 1]))) --end;
    std::string out = text.substr(begin, end - begin);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The whole text as a decimal int; none otherwise.
std::optional<std::int32_t> ParseServerInt(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The error code catches "http" and numbers beyond 32 bits, the pointer check catches a tail
    // as in "12a". from_chars skips no leading space and takes no plus sign, so " 12" and "+12"
    // give none too.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// A member as text: strings as they are, numbers in their JSON form, absent or null as empty.
std::string Text(const nlohmann::json& node, ServerAttributes attribute) {
    const auto it = node.find(std::string(ServerAttributeName(attribute)));
    if (it == node.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    // The number 7001 becomes "7001" and is then parsed like a port sent as a string; true becomes
    // "true".
    if (it->is_number() || it->is_boolean()) return it->dump();
    throw std::invalid_argument("member \"" + std::string(ServerAttributeName(attribute)) + "\" is not a value");
}

}  // namespace

// Without a default case, compilers that check switches over enums can point out a newly added
// attribute. A value outside the enum gives an empty name.
std::string_view ServerAttributeName(ServerAttributes attribute) {
    switch (attribute) {
        case ServerAttributes::serverid: return "serverid";
        case ServerAttributes::version: return "version";
        case ServerAttributes::name: return "name";
        case ServerAttributes::status: return "status";
        case ServerAttributes::label: return "label";
        case ServerAttributes::ip: return "ip";
        case ServerAttributes::port: return "port";
        case ServerAttributes::white_key: return "white_key";
    }
    return {};
}

void ServerInfoList::OnInitialize() {}

void ServerInfoList::SetServerList() {}

void ServerInfoList::ParseServerListJson(const std::string& json) {
    nlohmann::json root;
    try {
        root = engine::safejson::Parse(json, "the server list");
    } catch (const engine::safejson::JsonRefused& e) {
        if (e.reason() == engine::safejson::JsonRefused::Reason::Syntax) {
            FLogger::LogError("解析服务器列表json: not valid JSON (" + std::to_string(json.size()) + " bytes)");
        } else {
            FLogger::LogError(std::string("解析服务器列表json: ") + e.what());
        }
        return;
    }
    if (root.is_object()) {
        const auto code = root.find("error_code");
        // An absent code counts as success. The type test comes first because get<std::string>
        // throws on a number, so a numeric 1111 is refused instead of raising an exception.
        if (code != root.end() && !(code->is_string() && code->get<std::string>() == kSuccessCode)) {
            FLogger::Log("解析服务器列表json: refused by the login server");
            return;
        }
    }
    // Counts and ids only: the list carries the white-listed user ids.
    std::size_t read = 0;
    std::string ids;
    // Each contains precedes its [], which on a non-const json object would insert a missing key
    // as null. A missing "data" or "list" is not logged as an error; the count below is then 0.
    if (root.is_object() && root.contains("data") && root["data"].is_object() && root["data"].contains("list")) {
        const nlohmann::json& list = root["data"]["list"];
        if (list.is_array()) {
            for (const auto& element : list) {
                std::shared_ptr<ServerInfo> info = ReadServerElementFormData(&element);
                if (!info) continue;
                // The id is copied here because the move below leaves info empty.
                ids += (read == 0 ? "" : ",") + info->serverId;
                ++read;
                serverList_.push_back(std::move(info));
            }
        } else {
            FLogger::LogError("解析服务器列表json: \"list\" is not an array");
        }
    }
    FLogger::Log("解析服务器列表json: " + std::to_string(read) + " servers [" + ids + "]");
    // Compares numbers, so "9" comes before "10". An id that does not parse counts as 0, and ties
    // keep their order of arrival. As older entries are sorted again too, a server's index can
    // change with each call.
    std::stable_sort(serverList_.begin(), serverList_.end(), [](const auto& a, const auto& b) {
        return ParseServerInt(a->serverId).value_or(0) < ParseServerInt(b->serverId).value_or(0);
    });
}

// The id is read in a try of its own: an element without a usable id is dropped, while a failure
// further down is only logged and the record kept.
std::shared_ptr<ServerInfo> ServerInfoList::ReadServerElementFormData(const nlohmann::json* node) const {
    if (node == nullptr || !node->is_object()) return nullptr;
    std::string serverId;
    try {
        serverId = Text(*node, ServerAttributes::serverid);
    } catch (const std::exception&) {
        return nullptr;
    }
    if (serverId.empty()) return nullptr;

    auto info = std::make_shared<ServerInfo>();
    try {
        info->serverName = Text(*node, ServerAttributes::name);
        const std::string keys = Text(*node, ServerAttributes::white_key);
        bool force = false;
        // Has to run before the status is spelled, since it produces the force flag used there.
        if (!CheckWhiteKey(keys, force)) return nullptr;
        info->white_key = keys;
        info->serverId = serverId;
        info->version = Text(*node, ServerAttributes::version);
        bool mark = false;
        info->serverStatus = SpellLoginServerState(Text(*node, ServerAttributes::status),
                                                   Text(*node, ServerAttributes::label), mark, force);
        info->censorMark = mark;
        info->ip = Text(*node, ServerAttributes::ip);
        // Read last, so a bad port leaves the members above filled in and port at 0. An absent
        // port is an empty text, which does not parse either, so that server is kept and an error
        // logged.
        const std::string port = Text(*node, ServerAttributes::port);
        const std::optional<std::int32_t> parsed = ParseServerInt(port);
        if (!parsed) throw std::invalid_argument("port is not an integer");
        info->port = *parsed;
    } catch (const std::exception& e) {
        FLogger::LogError("ReadServerElementFormData (json) Exception : Error[" + std::string(e.what()) + "]");
    }
    return info;
}

bool ServerInfoList::CheckWhiteKey(const std::string& keys, bool& forceToShowServer) {
    forceToShowServer = false;
    if (keys.empty()) return true;
    const std::vector<std::string> items = Split(keys);
    if (items.empty()) return true;
    // Tested ahead of the items, so "," is refused without a user id although it passes for a
    // known user.
    if (tempUserID.empty()) return false;
    // Set by a non-empty key of someone else and read only when no key matched. For user "c",
    // "a,,c" passes at its third item, "a,b" is refused, and ",," passes without force.
    bool refused = false;
    for (const std::string& item : items) {
        if (item.empty()) continue;
        if (item == tempUserID) {
            forceToShowServer = true;
            return true;
        }
        refused = true;
    }
    return !refused;
}

std::string ServerInfoList::SpellLoginServerState(const std::string& states, const std::string& labels,
                                                  bool& setSpecialMark, bool forceToShowServer) {
    setSpecialMark = false;
    if (states.empty()) return {};
    const std::vector<std::string> items = Split(states);
    // A pass of its own, so the mark does not depend on where "censor" stands or on which codes
    // follow.
    for (const std::string& item : items) {
        if (TrimLower(item) == "censor") {
            setSpecialMark = true;
            break;
        }
    }
    std::string out;
    for (const std::string& item : items) {
        if (item.empty()) continue;
        const std::string& word = forceToShowServer ? std::string("open") : item;
        // State words are compared untrimmed and with case, unlike "censor" above. "censor" has no
        // code of its own, so "censor,open" with label "recommend" gives "20,27,"; under force it
        // counts as open like any other non-empty item.
        if (word == "open") {
            out += "20,";
            out += SpellLoginServerLabel(labels);
        } else if (word == "close" || word == "hide") {
            // This code and "13" carry no comma, so "close,debug" gives "1513".
            out += "15";
        } else if (word == "debug") {
            out += "13";
        }
    }
    return out;
}

// Unknown words add nothing and a repeated word repeats its code. The literals match the values of
// LSInfoLabelEnums, so the two must be changed together.
std::string ServerInfoList::SpellLoginServerLabel(const std::string& labels) {
    if (labels.empty()) return {};
    std::string out;
    for (const std::string& item : Split(labels)) {
        if (item.empty()) continue;
        const std::string word = TrimLower(item);
        if (word == "new") {
            out += "26,";
        } else if (word == "full") {
            out += "22,";
        } else if (word == "hot") {
            out += "21,";
        } else if (word == "recommend") {
            out += "27,";
        } else if (word == "isagent") {
            out += "23,";
        }
    }
    return out;
}

// Clears the user id alone; serverList_ belongs to the instance and is not touched here.
void ServerInfoList::ResetStatics() { tempUserID.clear(); }
