#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/guild/GuildRecords.h"
#include "protocol/lamp/LampRecords.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/RewardRecords.h"

// The guild module's (136) replies and notices on finding, joining, leaving and running a guild, its week
// tasks, honours, contribution, news and red points and the members' action notices, with the leave,
// edit and successor requests.

// A guild search or the default list; entries of type 0 invited the player.
class ResGuildsMessage : public MessageOf<ResGuildsMessage, 136101> {
public:
    const std::vector<std::shared_ptr<::GuildSearchResultInfo>>& Guilds() const { return guilds; }
    std::vector<std::shared_ptr<::GuildSearchResultInfo>>& Guilds() { return guilds; }
    void Guilds(std::vector<std::shared_ptr<::GuildSearchResultInfo>> in) { guilds = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("guilds", guilds);
    }

    std::vector<std::shared_ptr<::GuildSearchResultInfo>> guilds;
};

// The result of a guild operation: `type` the operation, `result` an OperationResult code.
class ResGuildsOperationResultMessage : public MessageOf<ResGuildsOperationResultMessage, 136102> {
public:
    std::int32_t Type() const { return type; }
    void Type(std::int32_t in) { type = in; }
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("type", type);
        v.Int("result", result);
    }

    std::int32_t type = 0;
    std::int32_t result = 0;
};

// The invitations; the client drops them.
class ResInvitationsMessage : public MessageOf<ResInvitationsMessage, 136103> {
public:
    const std::vector<std::shared_ptr<::GuildInvitationInfo>>& Invitations() const { return invitations; }
    std::vector<std::shared_ptr<::GuildInvitationInfo>>& Invitations() { return invitations; }
    void Invitations(std::vector<std::shared_ptr<::GuildInvitationInfo>> in) { invitations = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("invitations", invitations);
    }

    std::vector<std::shared_ptr<::GuildInvitationInfo>> invitations;
};

// The guild being viewed, or the own guild.
class ResGuildInfoMessage : public MessageOf<ResGuildInfoMessage, 136104> {
public:
    const std::shared_ptr<::GuildInfo>& Info() const { return info; }
    void Info(std::shared_ptr<::GuildInfo> in) { info = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("info", info);
    }

    std::shared_ptr<::GuildInfo> info;
};

// The own guild's waiting applications.
class ResApplicationsMessage : public MessageOf<ResApplicationsMessage, 136105> {
public:
    const std::vector<std::shared_ptr<::GuildApplicationInfo>>& Applications() const { return applications; }
    std::vector<std::shared_ptr<::GuildApplicationInfo>>& Applications() { return applications; }
    void Applications(std::vector<std::shared_ptr<::GuildApplicationInfo>> in) { applications = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("applications", applications);
    }

    std::vector<std::shared_ptr<::GuildApplicationInfo>> applications;
};

// The player's job changed: 1 member, 2 administrator, 3 leader.
class ResJobChangedMessage : public MessageOf<ResJobChangedMessage, 136106> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    std::int32_t Job() const { return job; }
    void Job(std::int32_t in) { job = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Int("job", job);
    }

    std::int64_t playerId = 0;
    std::int32_t job = 0;
};

// The player was removed from the guild; `canJoinTime` in milliseconds since 1970.
class ResKickedMessage : public MessageOf<ResKickedMessage, 136107> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    std::int64_t CanJoinTime() const { return canJoinTime; }
    void CanJoinTime(std::int64_t in) { canJoinTime = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Long("canJoinTime", canJoinTime);
    }

    std::int64_t playerId = 0;
    std::int64_t canJoinTime = 0;
};

// The player's own guild record, with the action notices delivered with it.
class ResPlayerGuildInfoMessage : public MessageOf<ResPlayerGuildInfoMessage, 136108> {
public:
    const std::shared_ptr<::GuildInfo>& Info() const { return info; }
    void Info(std::shared_ptr<::GuildInfo> in) { info = std::move(in); }
    std::int32_t Job() const { return job; }
    void Job(std::int32_t in) { job = in; }
    std::int32_t DailyContribute() const { return dailyContribute; }
    void DailyContribute(std::int32_t in) { dailyContribute = in; }
    std::int32_t WeeklyContribute() const { return weeklyContribute; }
    void WeeklyContribute(std::int32_t in) { weeklyContribute = in; }
    std::int32_t TotalContribute() const { return totalContribute; }
    void TotalContribute(std::int32_t in) { totalContribute = in; }
    std::int64_t CanJoinTime() const { return canJoinTime; }
    void CanJoinTime(std::int64_t in) { canJoinTime = in; }
    const std::vector<std::shared_ptr<::GuildActionInfo>>& ActionInfos() const { return actionInfos; }
    std::vector<std::shared_ptr<::GuildActionInfo>>& ActionInfos() { return actionInfos; }
    void ActionInfos(std::vector<std::shared_ptr<::GuildActionInfo>> in) { actionInfos = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("info", info);
        v.Int("job", job);
        v.Int("dailyContribute", dailyContribute);
        v.Int("weeklyContribute", weeklyContribute);
        v.Int("totalContribute", totalContribute);
        v.Long("canJoinTime", canJoinTime);
        v.List("actionInfos", actionInfos);
    }

    std::shared_ptr<::GuildInfo> info;
    std::int32_t job = 0;
    std::int32_t dailyContribute = 0;
    std::int32_t weeklyContribute = 0;
    std::int32_t totalContribute = 0;
    std::int64_t canJoinTime = 0;
    std::vector<std::shared_ptr<::GuildActionInfo>> actionInfos;
};

// A guild's member list.
class ResMembersInfoMessage : public MessageOf<ResMembersInfoMessage, 136109> {
public:
    const std::vector<std::shared_ptr<::GuildMemberInfo>>& Members() const { return members; }
    std::vector<std::shared_ptr<::GuildMemberInfo>>& Members() { return members; }
    void Members(std::vector<std::shared_ptr<::GuildMemberInfo>> in) { members = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("members", members);
    }

    std::vector<std::shared_ptr<::GuildMemberInfo>> members;
};

// The player has become a member of the guild.
class ResJoinGuildMessage : public MessageOf<ResJoinGuildMessage, 136110> {
public:
    std::int64_t GuildId() const { return guildId; }
    void GuildId(std::int64_t in) { guildId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("guildId", guildId);
    }

    std::int64_t guildId = 0;
};

// The guilds the player has an open application to.
class ResAppliedIdsMessage : public MessageOf<ResAppliedIdsMessage, 136121> {
public:
    const std::vector<std::int64_t>& AppliedIds() const { return appliedIds; }
    std::vector<std::int64_t>& AppliedIds() { return appliedIds; }
    void AppliedIds(std::vector<std::int64_t> in) { appliedIds = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("appliedIds", appliedIds);
    }

    std::vector<std::int64_t> appliedIds;
};

// The application to the guild was turned down.
class ResRejectedMessage : public MessageOf<ResRejectedMessage, 136123> {
public:
    std::int64_t GuildId() const { return guildId; }
    void GuildId(std::int64_t in) { guildId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("guildId", guildId);
    }

    std::int64_t guildId = 0;
};

// Leaves the guild (`targetId` the own id) or removes a member (`targetId` the member).
class ReqQuitGuildMessage : public MessageOf<ReqQuitGuildMessage, 136204> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    std::int64_t TargetId() const { return targetId; }
    void TargetId(std::int64_t in) { targetId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Id("targetId", targetId);
    }

    std::int64_t playerId = 0;
    std::int64_t targetId = 0;
};

// Changes the guild's information or notice.
class ReqUpdateGuildInfoMessage : public MessageOf<ReqUpdateGuildInfoMessage, 136209> {
public:
    std::int64_t GuildId() const { return guildId; }
    void GuildId(std::int64_t in) { guildId = in; }
    const std::string& Name() const { return name; }
    void Name(std::string in) { name = std::move(in); }
    std::int32_t Icon() const { return icon; }
    void Icon(std::int32_t in) { icon = in; }
    const std::string& Notice() const { return notice; }
    void Notice(std::string in) { notice = std::move(in); }
    const std::string& Introduce() const { return introduce; }
    void Introduce(std::string in) { introduce = std::move(in); }
    std::int32_t JoinMethod() const { return joinMethod; }
    void JoinMethod(std::int32_t in) { joinMethod = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("guildId", guildId);
        v.String("name", name);
        v.Int("icon", icon);
        v.String("notice", notice);
        v.String("introduce", introduce);
        v.Int("joinMethod", joinMethod);
    }

    std::int64_t guildId = 0;
    std::string name;
    std::int32_t icon = 0;
    std::string notice;
    std::string introduce;
    std::int32_t joinMethod = 0;
};

// Asks, before the leader leaves, who would lead the guild next.
class ReqNewBossNameMessage : public MessageOf<ReqNewBossNameMessage, 136214> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// The guild's week tasks; both bonuses in tenths of a percent.
class ResGuildTasksMessage : public MessageOf<ResGuildTasksMessage, 136112> {
public:
    std::int32_t LevelBonus() const { return levelBonus; }
    void LevelBonus(std::int32_t in) { levelBonus = in; }
    std::int32_t NumBonus() const { return numBonus; }
    void NumBonus(std::int32_t in) { numBonus = in; }
    const std::vector<std::shared_ptr<::GuildTaskInfo>>& Tasks() const { return tasks; }
    std::vector<std::shared_ptr<::GuildTaskInfo>>& Tasks() { return tasks; }
    void Tasks(std::vector<std::shared_ptr<::GuildTaskInfo>> in) { tasks = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("levelBonus", levelBonus);
        v.Int("numBonus", numBonus);
        v.List("tasks", tasks);
    }

    std::int32_t levelBonus = 0;
    std::int32_t numBonus = 0;
    std::vector<std::shared_ptr<::GuildTaskInfo>> tasks;
};

// The result of taking a week-task reward: 0 success.
class ResGuildTaskRewardMessage : public MessageOf<ResGuildTaskRewardMessage, 136115> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.List("rewards", rewards);
    }

    std::int32_t result = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// The guild's honour rewards; `levelBonus` comes after the list and is not used.
class ResGuildHonourRewardsMessage : public MessageOf<ResGuildHonourRewardsMessage, 136116> {
public:
    const std::vector<std::shared_ptr<::GuildAchievementInfo>>& HonourRewards() const { return honourRewards; }
    std::vector<std::shared_ptr<::GuildAchievementInfo>>& HonourRewards() { return honourRewards; }
    void HonourRewards(std::vector<std::shared_ptr<::GuildAchievementInfo>> in) { honourRewards = std::move(in); }
    std::int32_t LevelBonus() const { return levelBonus; }
    void LevelBonus(std::int32_t in) { levelBonus = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("honourRewards", honourRewards);
        v.Int("levelBonus", levelBonus);
    }

    std::vector<std::shared_ptr<::GuildAchievementInfo>> honourRewards;
    std::int32_t levelBonus = 0;
};

// The result of taking an honour reward: 0 success, 19 a failure shown as nothing.
class ResGetHonourRewardMessage : public MessageOf<ResGetHonourRewardMessage, 136117> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.List("rewards", rewards);
    }

    std::int32_t result = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// The guild's new level and what it brings.
class ResGuildLevelChangeMessage : public MessageOf<ResGuildLevelChangeMessage, 136118> {
public:
    std::int32_t Level() const { return level; }
    void Level(std::int32_t in) { level = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("level", level);
        v.List("rewards", rewards);
    }

    std::int32_t level = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// The player's contribution today and this week after a change.
class ResPlayerContributeChangeMessage : public MessageOf<ResPlayerContributeChangeMessage, 136119> {
public:
    std::int32_t DailyContribute() const { return dailyContribute; }
    void DailyContribute(std::int32_t in) { dailyContribute = in; }
    std::int32_t WeeklyContribute() const { return weeklyContribute; }
    void WeeklyContribute(std::int32_t in) { weeklyContribute = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("dailyContribute", dailyContribute);
        v.Int("weeklyContribute", weeklyContribute);
    }

    std::int32_t dailyContribute = 0;
    std::int32_t weeklyContribute = 0;
};

// One guild news entry.
class ResGuildUpdatingMessage : public MessageOf<ResGuildUpdatingMessage, 136120> {
public:
    const std::shared_ptr<::LampMessageInfo>& Info() const { return info; }
    void Info(std::shared_ptr<::LampMessageInfo> in) { info = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("info", info);
    }

    std::shared_ptr<::LampMessageInfo> info;
};

// Red points to switch on: 1 week tasks, 2 honours.
class ResGuildRedPointMessage : public MessageOf<ResGuildRedPointMessage, 136124> {
public:
    const std::vector<std::int32_t>& Position() const { return position; }
    std::vector<std::int32_t>& Position() { return position; }
    void Position(std::vector<std::int32_t> in) { position = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("position", position);
    }

    std::vector<std::int32_t> position;
};

// One honour value of the player; `type` counts from 1 in the player's honour list.
class ResPlayerHonorChangeMessage : public MessageOf<ResPlayerHonorChangeMessage, 136125> {
public:
    const std::shared_ptr<::GuildHonorInfo>& Honor() const { return honor; }
    void Honor(std::shared_ptr<::GuildHonorInfo> in) { honor = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("honor", honor);
    }

    std::shared_ptr<::GuildHonorInfo> honor;
};

// One action notice of a member, for the popup tips.
class ResGuildActionNoticeMessage : public MessageOf<ResGuildActionNoticeMessage, 136126> {
public:
    const std::shared_ptr<::GuildActionInfo>& Action() const { return action; }
    void Action(std::shared_ptr<::GuildActionInfo> in) { action = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("action", action);
    }

    std::shared_ptr<::GuildActionInfo> action;
};

// Registers the classes of this file (with the handlers of the replies); called by RegisterGuildMessages.
void RegisterGuildReplyMessages(MessageCatalogue& catalogue);
