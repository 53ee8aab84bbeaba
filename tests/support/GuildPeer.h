#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "net/Message.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/guild/GuildRecords.h"
#include "protocol/records/RewardRecords.h"
#include "support/LocalGameServer.h"

// The guild side of the local game server: guilds with their members, jobs, join methods, applicants and
// invitations, guild chat and guild challenges. It answers
// - the search (136202 with 136101: the player's invitations, type 0, then the hits, type 1), creation
//   (136203: 136102 type 0, result 6 for a taken name, 16 when the player cannot pay), the details (136207
//   with 136104), the member list (136210 with 136109), the applicants (136213 with 136105), an
//   application (136205: 136110 for a free-entry guild, else 136102 type 3), the successor's name (136214
//   with 136114), leaving or removing a member (136204: 136102 type 2 or 6, with 136107 on the removed
//   member's connection), a job change (136208: 136102 type 5, with 136106 on the member's connection), an edit (136209: 136102 type 1)
//   and an applicant accepted or refused (136211: 136102 type 7);
// - guild chat (131201 of type 4: 131102 to every member's connection) and guild challenges (132201 of
//   type 3: 132101 to every member; 132202: 132104; 132204: 132106; the test runs the time-out, 132107,
//   and the result, 132108);
// - a replay request (119202 with 119101);
// - the week tasks (136212 with 136112) and a task's claim (136215: 136115 with the claim rewards, then
//   136102 type 8; a task the model does not hold gets 136115 result 12, an unfinished or claimed one
//   result 13, with nothing after);
// - the honour gifts (136216 with 136116) and a gift's claim (136217: 136117 with the claim rewards, then
//   136102 type 9; an unknown gift, one the player claimed or one whose claims are used up gets 136117
//   result 19 and 136102 type 19).
// The server enforces the guild's rights: what a job may not do is refused with 136102 result 8. Tests
// push the other notices with Push. Thread-safe (the answers run on the server's connection threads, the
// test's calls on its own).
class GuildPeer {
public:
    // Jobs: 1 member, 2 administrator, 3 leader. Join methods: 0 free entry, 1 and 2 by approval.
    struct Guild {
        Guild() = default;
        Guild(std::string name_, std::int32_t level_, std::int32_t joinMethod_, std::map<std::int64_t, std::int32_t> members_)
            : name(std::move(name_)), level(level_), joinMethod(joinMethod_), members(std::move(members_)) {}

        std::string name;
        std::int32_t level = 1;
        std::int32_t joinMethod = 0;
        std::map<std::int64_t, std::int32_t> members;  // player id -> job
        std::string notice;
        std::string introduce;
        std::int32_t icon = 0;
        std::map<std::int64_t, std::string> applicants;  // player id -> name
    };

    // `self` is the client's player id.
    GuildPeer(LocalGameServer& server, std::int64_t self);

    void AddGuild(std::int64_t id, Guild guild);
    // The guild `player` belongs to; 0 for none.
    std::int64_t GuildOf(std::int64_t player) const;
    // The job of `player` in its guild; 0 outside any guild.
    std::int32_t JobOf(std::int64_t player) const;
    // The guild's current model (a copy); an empty guild for no such id.
    Guild GuildAt(std::int64_t id) const;
    // Sends a notice on the connection that last asked something (or the newest one).
    bool Push(const Message& message);
    // The guild's detail record as the model sends it, every nested record filled; none for no such guild.
    std::shared_ptr<GuildInfo> Info(std::int64_t id) const;

    // An invitation of the client to guild `guildId`, listed first by every later search (once per call).
    void Invite(std::int64_t guildId);
    // Whether the client can pay for a new guild (136203 answers result 16 when not).
    void SetCanPayCreation(bool can);
    // Connection `number` (from 1) belongs to `player`: guild chat, challenges and a removal reach it.
    void Attach(std::int64_t player, int number);

    // A line of guild chat written by another member, sent to every member as 131102; false when the
    // writer is in no guild.
    bool MemberSays(std::int64_t member, const std::string& text);
    // A guild challenge posted by another member, sent to every member as 132101; it becomes the pending one.
    bool MemberChallenges(std::int64_t member);
    // The pending challenge ran out (132107) or was fought (132108; `winner` 0 the challenger won) — sent
    // to every member of the challenger's guild.
    bool ChallengeTimesOut();
    bool ChallengeFought(std::int32_t winner, std::int64_t fightId);
    // The answer to 119202: its `result` (0 the record exists, else expired).
    void SetReplayResult(std::int32_t result);
    // The challenge last posted or accepted; none before.
    std::shared_ptr<ClientChallengeInfo> PendingChallenge() const;

    // The own guild's week tasks, both bonuses in tenths of a percent; the model keeps copies.
    void SetWeekTasks(const std::vector<std::shared_ptr<GuildTaskInfo>>& tasks, std::int32_t levelBonus, std::int32_t numBonus);
    // A copy of task `taskId` as the model holds it; none for no such task.
    std::shared_ptr<GuildTaskInfo> TaskAt(std::int32_t taskId) const;
    // The guild's honour gifts; the model keeps copies.
    void SetHonourRewards(const std::vector<std::shared_ptr<GuildAchievementInfo>>& entries);
    // A copy of the gift `id` earned by `playerId`; none for no such gift.
    std::shared_ptr<GuildAchievementInfo> HonourAt(std::int64_t id, std::int64_t playerId) const;
    // What a granted claim of a task or a gift hands out.
    void SetClaimRewards(const std::vector<std::shared_ptr<Reward>>& rewards);

    // The player's name as the model shows it.
    static std::string NameOf(std::int64_t player);

private:
    std::shared_ptr<GuildInfo> InfoOf(std::int64_t id, const Guild& guild) const;
    void Remember(LocalGameServer::Connection& connection);
    // The guild of `player`, or the end; the caller holds the lock.
    std::map<std::int64_t, Guild>::iterator GuildOfLocked(std::int64_t player);
    // Every connection of a member of guild `guildId` (the client's own among them while it is a member).
    std::vector<LocalGameServer::Connection*> MemberConnections(std::int64_t guildId);
    bool ToGuild(std::int64_t guildId, const Message& message);
    // On the connection attached to `player`; false when none is.
    bool SendTo(std::int64_t player, const Message& message);
    std::shared_ptr<ClientChallengeInfo> NewChallenge(std::int64_t sender);
    // The pending challenge, no longer pending, and the guild of its challenger; none when nothing is pending.
    std::shared_ptr<ClientChallengeInfo> TakePending(std::int64_t& guildId);
    // Installs `answer` (Connection&, const Req&) for requests of Req; a request is remembered as the
    // client's connection first.
    template <class Req, class F>
    void Answer(F answer);
    void InstallGuildAnswers();
    void InstallMemberAnswers();
    void InstallChatAndChallenges();
    void InstallTasksAndHonours();

    LocalGameServer& server_;
    const std::int64_t self_;
    mutable std::mutex mutex_;
    std::map<std::int64_t, Guild> guilds_;
    std::vector<std::int64_t> invitations_;  // guild ids
    std::map<std::int64_t, int> attached_;  // player id -> connection number
    bool canPayCreation_ = true;
    std::int64_t nextGuildId_ = 9000;
    std::int64_t nextChatId_ = 40000;
    std::int64_t nextChallengeId_ = 8000;
    std::int32_t replayResult_ = 0;
    std::shared_ptr<ClientChallengeInfo> pending_;
    std::vector<std::shared_ptr<GuildTaskInfo>> tasks_;
    std::int32_t taskLevelBonus_ = 0;
    std::int32_t taskNumBonus_ = 0;
    std::vector<std::shared_ptr<GuildAchievementInfo>> honours_;
    std::vector<std::shared_ptr<Reward>> claimRewards_;
    LocalGameServer::Connection* connection_ = nullptr;
};
