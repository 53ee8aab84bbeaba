#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/Singleton.h"

enum class RegionType : std::int32_t { China = 0, USA = 1, Max = 2 };

// The member names of a server object of the login server's list.
enum class ServerAttributes : std::int32_t {
    serverid = 0,
    version = 1,
    name = 2,
    status = 3,
    label = 4,
    ip = 5,
    port = 6,
    white_key = 7,
};

// State words of a login-server entry.
enum class LSInfoStateEnums : std::int32_t { open = 0, close = 1, debug = 2, hide = 3 };

// Label words with their display codes.
enum class LSInfoLabelEnums : std::int32_t {
    general = 20,
    hot = 21,
    full = 22,
    isagent = 23,
    IsNew = 26,
    recommend = 27,
    censor = -1,
};

// The member name of an attribute, as the login server writes it.
std::string_view ServerAttributeName(ServerAttributes attribute);

// One server of the login server's list.
class ServerInfo {
public:
    const std::string& ServerId() const { return serverId; }
    void ServerId(std::string value) { serverId = std::move(value); }
    const std::string& Version() const { return version; }
    void Version(std::string value) { version = std::move(value); }
    const std::string& Name() const { return serverName; }
    void Name(std::string value) { serverName = std::move(value); }
    // The display-code text of the state and labels ("20,26,21,", "1513", ...).
    const std::string& ServerStatus() const { return serverStatus; }
    void ServerStatus(std::string value) { serverStatus = std::move(value); }
    const std::string& Ip() const { return ip; }
    void Ip(std::string value) { ip = std::move(value); }
    const std::string& IpV6() const { return ipv6; }
    void IpV6(std::string value) { ipv6 = std::move(value); }
    std::int32_t Port() const { return port; }
    void Port(std::int32_t value) { port = value; }
    const std::string& Channel() const { return channel; }
    void Channel(std::string value) { channel = std::move(value); }
    RegionType Region() const { return region; }
    void Region(RegionType value) { region = value; }
    const std::string& DownloadAddress() const { return downloadAddress; }
    void DownloadAddress(std::string value) { downloadAddress = std::move(value); }
    const std::string& White_key() const { return white_key; }
    void White_key(std::string value) { white_key = std::move(value); }
    bool CensorMark() const { return censorMark; }
    void CensorMark(bool value) { censorMark = value; }

    std::string serverId;
    std::string version;
    std::string serverName;
    std::string serverStatus;
    std::string ip;
    std::string ipv6;
    std::int32_t port = 0;
    std::string channel;
    RegionType region = RegionType::China;
    std::string downloadAddress;
    std::string white_key;
    bool censorMark = false;
};

// A record nothing reads or writes.
struct ServerPublic {
    std::string serverToken;
};

// The reader of the login server's richer list format (state words, label words, white keys), which
// turns each server's state and labels into a display-code text. Made at start-up; nothing feeds it.
class ServerInfoList : public Singleton<ServerInfoList> {
public:
    // The user id white keys are matched against; empty unless something sets it. Reset with the statics.
    static inline std::string tempUserID;

    // The servers read so far, sorted by numeric id; it only grows.
    const std::vector<std::shared_ptr<ServerInfo>>& ServerList() const { return serverList_; }

    // Empty hooks of the start-up load step.
    void SetServerList();
    void downloadServerListFinish() {}

    // Reads the login server's JSON: with "error_code" other than "P1111" nothing is added; else every
    // element of "data" → "list" that reads is appended, and the list is sorted by numeric id. Logs the
    // number of servers and their ids only (never the JSON: it holds the white-listed user ids). A text
    // that is not JSON is logged and adds nothing.
    void ParseServerListJson(const std::string& json);
    // One server object; none for no node, no (or an empty) "serverid", or white keys that refuse the
    // user. A reading error is logged and the record as far as it was filled is returned.
    std::shared_ptr<ServerInfo> ReadServerElementFormData(const nlohmann::json* node) const;

    // Whether the white keys (comma-separated user ids) let tempUserID see the server; `forceToShowServer`
    // is set when one of them is tempUserID.
    static bool CheckWhiteKey(const std::string& keys, bool& forceToShowServer);
    // The display code of the state words with the label codes; `setSpecialMark` is set when a state
    // word is "censor" (trimmed, any case). With `forceToShowServer` every state counts as open.
    static std::string SpellLoginServerState(const std::string& states, const std::string& labels,
                                             bool& setSpecialMark, bool forceToShowServer);
    // "26," "22," "21," "27," "23," for each label word new, full, hot, recommend, isagent (trimmed, any
    // case), in that order of checks per item.
    static std::string SpellLoginServerLabel(const std::string& labels);

    static void ResetStatics();

protected:
    void OnInitialize() override;

private:
    friend class Singleton<ServerInfoList>;
    ServerInfoList() = default;

    std::vector<std::shared_ptr<ServerInfo>> serverList_;
};
