#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One game server of the SDK's server list. Every member is text, as the SDK sends it.
struct ServerJsonObject {
    // Host name or address of the game server.
    std::string ip;
    // Port, decimal text.
    std::string port;
    // The server key, decimal text; its low 13 bits are the server id.
    std::string serverId;
    std::string serverName;
    // "debug" and "hide" (exact words) mark a server only white-listed accounts may enter.
    std::string status;

    template <class V>
    void Fields(V& v) {
        v.String("ip", ip);
        v.String("port", port);
        v.String("serverId", serverId);
        v.String("serverName", serverName);
        v.String("status", status);
    }

    friend bool operator==(const ServerJsonObject&, const ServerJsonObject&) = default;
};

// The SDK's JSON did not map onto the record: not valid JSON, not an object (or an array of objects), a
// member the record does not have, or a member that is not a string.
class ServerJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One JSON object onto one record: exact member names, every member a string; absent members stay empty.
// Throws ServerJsonError; the message names the offending member but never quotes a value.
ServerJsonObject ServerJsonObjectFromJson(std::string_view json);
// The SDK's answer, a JSON array of server objects, in order. One bad element fails the whole list.
std::vector<ServerJsonObject> ServerJsonObjectsFromJson(std::string_view json);
