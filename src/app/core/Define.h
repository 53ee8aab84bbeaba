#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/older/NetworkSystem.h"

// Static settings of the client.
class Define {
public:
    static inline std::string channelName = "Android";
    // The default game-server addresses, copied from the first scene's Main.
    static inline std::vector<IPaddress> ServerIP;

    // The built-in default list (the local server of the link's settings), overridden by the file
    // "ServerIP.json" of the streaming-assets folder when it exists: a JSON array of objects with
    // "ServerName", "address", "serverID" (strings) and "port" (1..65535). A malformed file or entry is
    // logged and the defaults (or the entries that were sound) are kept.
    static std::vector<IPaddress> ConfiguredServerIP();

    static void ResetStatics();
};
