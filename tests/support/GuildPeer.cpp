#include "support/GuildPeer.h"

#include "protocol/guild/GuildMessages.h"
#include "protocol/guild/GuildRecords.h"
#include "protocol/guild/GuildReplyMessages.h"

namespace guildpeer_detail {

std::shared_ptr<ShowInfo> Face(std::int64_t player) {
    auto face = std::make_shared<ShowInfo>();
    face->Name("player" + std::to_string(player));
    face->Online(1);
    return face;
}

void Result(LocalGameServer::Connection& c, std::int32_t type, std::int32_t result) {
    ResGuildsOperationResultMessage reply;
    reply.Type(type);
    reply.Result(result);
    c.Send(reply);
}

}  // namespace guildpeer_detail

GuildPeer::GuildPeer(LocalGameServer& server, std::int64_t self) : server_(server), self_(self) {
    using Connection = LocalGameServer::Connection;
    server_.On(ReqGuildDetailInfoMessage::ID, [this](Connection& c, const ServerRequest& r) {
        Remember(c);
        auto* request = dynamic_cast<const ReqGuildDetailInfoMessage*>(r.message.get());
        if (request == nullptr) return;
        ResGuildInfoMessage reply;
        {
            std::lock_guard lock(mutex_);
            const auto found = guilds_.find(request->GuildId());
            if (found == guilds_.end()) {
                guildpeer_detail::Result(c, 0, 1);
                return;
            }
            reply.Info(InfoOf(found->first, found->second));
        }
        c.Send(reply);
    });
    server_.On(ReqGuildMembersMessage::ID, [this](Connection& c, const ServerRequest& r) {
        Remember(c);
        auto* request = dynamic_cast<const ReqGuildMembersMessage*>(r.message.get());
        if (request == nullptr) return;
        ResMembersInfoMessage reply;
        std::vector<std::shared_ptr<GuildMemberInfo>> members;
        {
            std::lock_guard lock(mutex_);
            const auto found = guilds_.find(request->GuildId());
            if (found != guilds_.end()) {
                for (const auto& [player, job] : found->second.members) {
                    auto member = std::make_shared<GuildMemberInfo>();
                    member->PlayerId(player);
                    member->Job(job);
                    member->Info(guildpeer_detail::Face(player));
                    members.push_back(member);
                }
            }
        }
        reply.Members(std::move(members));
        c.Send(reply);
    });
    server_.On(ReqApplyGuildMessage::ID, [this](Connection& c, const ServerRequest& r) {
        Remember(c);
        auto* request = dynamic_cast<const ReqApplyGuildMessage*>(r.message.get());
        if (request == nullptr) return;
        bool joined = false;
        {
            std::lock_guard lock(mutex_);
            const auto found = guilds_.find(request->GuildId());
            if (found == guilds_.end()) {
                guildpeer_detail::Result(c, 3, 1);
                return;
            }
            if (found->second.joinMethod == 0) {
                for (auto& [other, guild] : guilds_) guild.members.erase(self_);
                found->second.members[self_] = 1;
                joined = true;
            }
        }
        if (joined) {
            ResJoinGuildMessage reply;
            reply.GuildId(request->GuildId());
            c.Send(reply);
        } else {
            guildpeer_detail::Result(c, 3, 0);
        }
    });
    server_.On(ReqQuitGuildMessage::ID, [this](Connection& c, const ServerRequest& r) {
        Remember(c);
        auto* request = dynamic_cast<const ReqQuitGuildMessage*>(r.message.get());
        if (request == nullptr) return;
        const std::int64_t target = request->TargetId() == 0 ? self_ : request->TargetId();
        std::int32_t type = target == self_ ? 2 : 6;
        std::int32_t result = 0;
        {
            std::lock_guard lock(mutex_);
            auto guild = guilds_.end();
            for (auto it = guilds_.begin(); it != guilds_.end(); ++it) {
                if (it->second.members.count(self_) != 0) guild = it;
            }
            if (guild == guilds_.end()) {
                result = 3;
            } else if (type == 6 && (guild->second.members[self_] < 2 || guild->second.members.count(target) == 0)) {
                result = guild->second.members.count(target) == 0 ? 7 : 8;
            } else {
                guild->second.members.erase(target);
            }
        }
        guildpeer_detail::Result(c, type, result);
    });
}

void GuildPeer::AddGuild(std::int64_t id, Guild guild) {
    std::lock_guard lock(mutex_);
    guilds_[id] = std::move(guild);
}

std::int64_t GuildPeer::GuildOf(std::int64_t player) const {
    std::lock_guard lock(mutex_);
    for (const auto& [id, guild] : guilds_) {
        if (guild.members.count(player) != 0) return id;
    }
    return 0;
}

std::shared_ptr<GuildInfo> GuildPeer::InfoOf(std::int64_t id, const Guild& guild) const {
    auto brief = std::make_shared<GuildBriefInfo>();
    brief->GuildId(id);
    brief->GuildName(guild.name);
    brief->GuildLevel(guild.level);
    brief->JoinMethod(guild.joinMethod);
    brief->MemberNum(static_cast<std::int32_t>(guild.members.size()));
    for (const auto& [player, job] : guild.members) {
        if (job == 3) {
            brief->BossId(player);
            brief->ShowInfo(guildpeer_detail::Face(player));
        }
    }
    if (!brief->ShowInfo()) brief->ShowInfo(guildpeer_detail::Face(0));
    auto info = std::make_shared<GuildInfo>();
    info->GuildId(id);
    info->GuildBriefInfo(brief);
    // The wire carries every record holder, so each is present, empty.
    info->MoheAllWinMost(std::make_shared<GuildHonourRecordInfo>());
    info->ZhousaiMostVictory(std::make_shared<GuildHonourRecordInfo>());
    info->JinkuMostGold(std::make_shared<GuildHonourRecordInfo>());
    info->MoheWinRateHighest(std::make_shared<GuildHonourRecordInfo>());
    info->JifenRankHighest(std::make_shared<GuildHonourRecordInfo>());
    info->ContriHighest(std::make_shared<GuildHonourRecordInfo>());
    return info;
}

std::shared_ptr<GuildInfo> GuildPeer::Info(std::int64_t id) const {
    std::lock_guard lock(mutex_);
    const auto found = guilds_.find(id);
    return found == guilds_.end() ? nullptr : InfoOf(found->first, found->second);
}

void GuildPeer::Remember(LocalGameServer::Connection& connection) {
    std::lock_guard lock(mutex_);
    connection_ = &connection;
}

bool GuildPeer::Push(const Message& message) {
    LocalGameServer::Connection* connection = nullptr;
    {
        std::lock_guard lock(mutex_);
        connection = connection_;
    }
    if (connection != nullptr) return connection->Send(message);
    const int newest = server_.ConnectionCount();
    auto accepted = server_.WaitForConnection(newest > 0 ? newest : 1);
    return accepted != nullptr && accepted->Send(message);
}
