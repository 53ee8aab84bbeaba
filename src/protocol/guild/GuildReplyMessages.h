#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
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
#define ResGuildsMessage_FIELDS(F)                                                 \
    F(List, std::vector<std::shared_ptr<::GuildSearchResultInfo>>, guilds, Guilds)
class ResGuildsMessage : public MessageOf<ResGuildsMessage, 136101> {
    RECORD_FIELDS(ResGuildsMessage_FIELDS)
};
#undef ResGuildsMessage_FIELDS

// The result of a guild operation: `type` the operation, `result` an OperationResult code.
#define ResGuildsOperationResultMessage_FIELDS(F) \
    F(Int, std::int32_t, type, Type)     \
    F(Int, std::int32_t, result, Result)
class ResGuildsOperationResultMessage : public MessageOf<ResGuildsOperationResultMessage, 136102> {
    RECORD_FIELDS(ResGuildsOperationResultMessage_FIELDS)
};
#undef ResGuildsOperationResultMessage_FIELDS

// The invitations; the client drops them.
#define ResInvitationsMessage_FIELDS(F)                                                    \
    F(List, std::vector<std::shared_ptr<::GuildInvitationInfo>>, invitations, Invitations)
class ResInvitationsMessage : public MessageOf<ResInvitationsMessage, 136103> {
    RECORD_FIELDS(ResInvitationsMessage_FIELDS)
};
#undef ResInvitationsMessage_FIELDS

// The guild being viewed, or the own guild.
#define ResGuildInfoMessage_FIELDS(F)                 \
    F(Bean, std::shared_ptr<::GuildInfo>, info, Info)
class ResGuildInfoMessage : public MessageOf<ResGuildInfoMessage, 136104> {
    RECORD_FIELDS(ResGuildInfoMessage_FIELDS)
};
#undef ResGuildInfoMessage_FIELDS

// The own guild's waiting applications.
#define ResApplicationsMessage_FIELDS(F)                                                      \
    F(List, std::vector<std::shared_ptr<::GuildApplicationInfo>>, applications, Applications)
class ResApplicationsMessage : public MessageOf<ResApplicationsMessage, 136105> {
    RECORD_FIELDS(ResApplicationsMessage_FIELDS)
};
#undef ResApplicationsMessage_FIELDS

// The player's job changed: 1 member, 2 administrator, 3 leader.
#define ResJobChangedMessage_FIELDS(F)      \
    F(Id, std::int64_t, playerId, PlayerId) \
    F(Int, std::int32_t, job, Job)
class ResJobChangedMessage : public MessageOf<ResJobChangedMessage, 136106> {
    RECORD_FIELDS(ResJobChangedMessage_FIELDS)
};
#undef ResJobChangedMessage_FIELDS

// The player was removed from the guild; `canJoinTime` in milliseconds since 1970.
#define ResKickedMessage_FIELDS(F)                  \
    F(Id, std::int64_t, playerId, PlayerId)         \
    F(Long, std::int64_t, canJoinTime, CanJoinTime)
class ResKickedMessage : public MessageOf<ResKickedMessage, 136107> {
    RECORD_FIELDS(ResKickedMessage_FIELDS)
};
#undef ResKickedMessage_FIELDS

// The player's own guild record, with the action notices delivered with it.
#define ResPlayerGuildInfoMessage_FIELDS(F)                                            \
    F(Bean, std::shared_ptr<::GuildInfo>, info, Info)                                  \
    F(Int, std::int32_t, job, Job)                                                     \
    F(Int, std::int32_t, dailyContribute, DailyContribute)                             \
    F(Int, std::int32_t, weeklyContribute, WeeklyContribute)                           \
    F(Int, std::int32_t, totalContribute, TotalContribute)                             \
    F(Long, std::int64_t, canJoinTime, CanJoinTime)                                    \
    F(List, std::vector<std::shared_ptr<::GuildActionInfo>>, actionInfos, ActionInfos)
class ResPlayerGuildInfoMessage : public MessageOf<ResPlayerGuildInfoMessage, 136108> {
    RECORD_FIELDS(ResPlayerGuildInfoMessage_FIELDS)
};
#undef ResPlayerGuildInfoMessage_FIELDS

// A guild's member list.
#define ResMembersInfoMessage_FIELDS(F)                                        \
    F(List, std::vector<std::shared_ptr<::GuildMemberInfo>>, members, Members)
class ResMembersInfoMessage : public MessageOf<ResMembersInfoMessage, 136109> {
    RECORD_FIELDS(ResMembersInfoMessage_FIELDS)
};
#undef ResMembersInfoMessage_FIELDS

// The player has become a member of the guild.
#define ResJoinGuildMessage_FIELDS(F)     \
    F(Id, std::int64_t, guildId, GuildId)
class ResJoinGuildMessage : public MessageOf<ResJoinGuildMessage, 136110> {
    RECORD_FIELDS(ResJoinGuildMessage_FIELDS)
};
#undef ResJoinGuildMessage_FIELDS

// The guilds the player has an open application to.
#define ResAppliedIdsMessage_FIELDS(F)                         \
    F(List, std::vector<std::int64_t>, appliedIds, AppliedIds)
class ResAppliedIdsMessage : public MessageOf<ResAppliedIdsMessage, 136121> {
    RECORD_FIELDS(ResAppliedIdsMessage_FIELDS)
};
#undef ResAppliedIdsMessage_FIELDS

// The application to the guild was turned down.
#define ResRejectedMessage_FIELDS(F)      \
    F(Id, std::int64_t, guildId, GuildId)
class ResRejectedMessage : public MessageOf<ResRejectedMessage, 136123> {
    RECORD_FIELDS(ResRejectedMessage_FIELDS)
};
#undef ResRejectedMessage_FIELDS

// Leaves the guild (`targetId` the own id) or removes a member (`targetId` the member).
#define ReqQuitGuildMessage_FIELDS(F)       \
    F(Id, std::int64_t, playerId, PlayerId) \
    F(Id, std::int64_t, targetId, TargetId)
class ReqQuitGuildMessage : public MessageOf<ReqQuitGuildMessage, 136204> {
    RECORD_FIELDS(ReqQuitGuildMessage_FIELDS)
};
#undef ReqQuitGuildMessage_FIELDS

// Changes the guild's information or notice.
#define ReqUpdateGuildInfoMessage_FIELDS(F)      \
    F(Id, std::int64_t, guildId, GuildId)        \
    F(String, std::string, name, Name)           \
    F(Int, std::int32_t, icon, Icon)             \
    F(String, std::string, notice, Notice)       \
    F(String, std::string, introduce, Introduce) \
    F(Int, std::int32_t, joinMethod, JoinMethod)
class ReqUpdateGuildInfoMessage : public MessageOf<ReqUpdateGuildInfoMessage, 136209> {
    RECORD_FIELDS(ReqUpdateGuildInfoMessage_FIELDS)
};
#undef ReqUpdateGuildInfoMessage_FIELDS

// Asks, before the leader leaves, who would lead the guild next.
class ReqNewBossNameMessage : public EmptyMessageOf<ReqNewBossNameMessage, 136214> {};

// The guild's week tasks; both bonuses in tenths of a percent.
#define ResGuildTasksMessage_FIELDS(F)                                   \
    F(Int, std::int32_t, levelBonus, LevelBonus)                         \
    F(Int, std::int32_t, numBonus, NumBonus)                             \
    F(List, std::vector<std::shared_ptr<::GuildTaskInfo>>, tasks, Tasks)
class ResGuildTasksMessage : public MessageOf<ResGuildTasksMessage, 136112> {
    RECORD_FIELDS(ResGuildTasksMessage_FIELDS)
};
#undef ResGuildTasksMessage_FIELDS

// The result of taking a week-task reward: 0 success.
#define ResGuildTaskRewardMessage_FIELDS(F)                           \
    F(Int, std::int32_t, result, Result)                              \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResGuildTaskRewardMessage : public MessageOf<ResGuildTaskRewardMessage, 136115> {
    RECORD_FIELDS(ResGuildTaskRewardMessage_FIELDS)
};
#undef ResGuildTaskRewardMessage_FIELDS

// The guild's honour rewards; `levelBonus` comes after the list and is not used.
#define ResGuildHonourRewardsMessage_FIELDS(F)                                                  \
    F(List, std::vector<std::shared_ptr<::GuildAchievementInfo>>, honourRewards, HonourRewards) \
    F(Int, std::int32_t, levelBonus, LevelBonus)
class ResGuildHonourRewardsMessage : public MessageOf<ResGuildHonourRewardsMessage, 136116> {
    RECORD_FIELDS(ResGuildHonourRewardsMessage_FIELDS)
};
#undef ResGuildHonourRewardsMessage_FIELDS

// The result of taking an honour reward: 0 success, 19 a failure shown as nothing.
#define ResGetHonourRewardMessage_FIELDS(F)                           \
    F(Int, std::int32_t, result, Result)                              \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResGetHonourRewardMessage : public MessageOf<ResGetHonourRewardMessage, 136117> {
    RECORD_FIELDS(ResGetHonourRewardMessage_FIELDS)
};
#undef ResGetHonourRewardMessage_FIELDS

// The guild's new level and what it brings.
#define ResGuildLevelChangeMessage_FIELDS(F)                          \
    F(Int, std::int32_t, level, Level)                                \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResGuildLevelChangeMessage : public MessageOf<ResGuildLevelChangeMessage, 136118> {
    RECORD_FIELDS(ResGuildLevelChangeMessage_FIELDS)
};
#undef ResGuildLevelChangeMessage_FIELDS

// The player's contribution today and this week after a change.
#define ResPlayerContributeChangeMessage_FIELDS(F)           \
    F(Int, std::int32_t, dailyContribute, DailyContribute)   \
    F(Int, std::int32_t, weeklyContribute, WeeklyContribute)
class ResPlayerContributeChangeMessage : public MessageOf<ResPlayerContributeChangeMessage, 136119> {
    RECORD_FIELDS(ResPlayerContributeChangeMessage_FIELDS)
};
#undef ResPlayerContributeChangeMessage_FIELDS

// One guild news entry.
#define ResGuildUpdatingMessage_FIELDS(F)                   \
    F(Bean, std::shared_ptr<::LampMessageInfo>, info, Info)
class ResGuildUpdatingMessage : public MessageOf<ResGuildUpdatingMessage, 136120> {
    RECORD_FIELDS(ResGuildUpdatingMessage_FIELDS)
};
#undef ResGuildUpdatingMessage_FIELDS

// Red points to switch on: 1 week tasks, 2 honours.
#define ResGuildRedPointMessage_FIELDS(F)                  \
    F(List, std::vector<std::int32_t>, position, Position)
class ResGuildRedPointMessage : public MessageOf<ResGuildRedPointMessage, 136124> {
    RECORD_FIELDS(ResGuildRedPointMessage_FIELDS)
};
#undef ResGuildRedPointMessage_FIELDS

// One honour value of the player; `type` counts from 1 in the player's honour list.
#define ResPlayerHonorChangeMessage_FIELDS(F)                \
    F(Bean, std::shared_ptr<::GuildHonorInfo>, honor, Honor)
class ResPlayerHonorChangeMessage : public MessageOf<ResPlayerHonorChangeMessage, 136125> {
    RECORD_FIELDS(ResPlayerHonorChangeMessage_FIELDS)
};
#undef ResPlayerHonorChangeMessage_FIELDS

// One action notice of a member, for the popup tips.
#define ResGuildActionNoticeMessage_FIELDS(F)                   \
    F(Bean, std::shared_ptr<::GuildActionInfo>, action, Action)
class ResGuildActionNoticeMessage : public MessageOf<ResGuildActionNoticeMessage, 136126> {
    RECORD_FIELDS(ResGuildActionNoticeMessage_FIELDS)
};
#undef ResGuildActionNoticeMessage_FIELDS

// Registers the classes of this file (with the handlers of the replies); called by RegisterGuildMessages.
void RegisterGuildReplyMessages(MessageCatalogue& catalogue);
