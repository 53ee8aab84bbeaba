#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "net/Message.h"
#include "protocol/guild/GuildRecords.h"
#include "support/LocalGameServer.h"

// The guild side of the local game server: guilds with their members, jobs and join methods. It answers
// the guild details (136207 with 136104), the member list (136210 with 136109), an application (136205:
// 136110 for a free-entry guild, else 136102 type 3) and leaving or removing a member (136204: 136102
// type 2 or 6). The server enforces the guild's rights: a removal by a plain member is refused with
// 136102 result 8. Tests push the guild notices with Push. Thread-safe (the answers run on the server's
// connection threads, the test's calls on its own).
class GuildPeer {
public:
    // Jobs: 1 member, 2 administrator, 3 leader. Join methods: 0 free entry, 1 and 2 by approval.
    struct Guild {
        std::string name;
        std::int32_t level = 1;
        std::int32_t joinMethod = 0;
        std::map<std::int64_t, std::int32_t> members;  // player id -> job
    };

    // `self` is the client's player id.
    GuildPeer(LocalGameServer& server, std::int64_t self);

    void AddGuild(std::int64_t id, Guild guild);
    // The guild `player` belongs to; 0 for none.
    std::int64_t GuildOf(std::int64_t player) const;
    // Sends a notice on the connection that last asked something (or the newest one).
    bool Push(const Message& message);
    // The guild's detail record as the model sends it, every nested record filled; none for no such guild.
    std::shared_ptr<GuildInfo> Info(std::int64_t id) const;

private:
    std::shared_ptr<GuildInfo> InfoOf(std::int64_t id, const Guild& guild) const;
    void Remember(LocalGameServer::Connection& connection);

    LocalGameServer& server_;
    const std::int64_t self_;
    mutable std::mutex mutex_;
    std::map<std::int64_t, Guild> guilds_;
    LocalGameServer::Connection* connection_ = nullptr;
};
