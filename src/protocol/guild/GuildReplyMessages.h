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
RECORD_MESSAGE(ResGuildsMessage, 136101, (List, std::vector<std::shared_ptr<::GuildSearchResultInfo>>, guilds, Guilds));

// The result of a guild operation: `type` the operation, `result` an OperationResult code.
RECORD_MESSAGE(ResGuildsOperationResultMessage, 136102,
    (Int, std::int32_t, type, Type)
    (Int, std::int32_t, result, Result));

// The invitations; the client drops them.
RECORD_MESSAGE(ResInvitationsMessage, 136103,
    (List, std::vector<std::shared_ptr<::GuildInvitationInfo>>, invitations, Invitations));

// The guild being viewed, or the own guild.
RECORD_MESSAGE(ResGuildInfoMessage, 136104, (Bean, std::shared_ptr<::GuildInfo>, info, Info));

// The own guild's waiting applications.
RECORD_MESSAGE(ResApplicationsMessage, 136105,
    (List, std::vector<std::shared_ptr<::GuildApplicationInfo>>, applications, Applications));

// The player's job changed: 1 member, 2 administrator, 3 leader.
RECORD_MESSAGE(ResJobChangedMessage, 136106,
    (Id, std::int64_t, playerId, PlayerId)
    (Int, std::int32_t, job, Job));

// The player was removed from the guild; `canJoinTime` in milliseconds since 1970.
RECORD_MESSAGE(ResKickedMessage, 136107,
    (Id, std::int64_t, playerId, PlayerId)
    (Long, std::int64_t, canJoinTime, CanJoinTime));

// The player's own guild record, with the action notices delivered with it.
RECORD_MESSAGE(ResPlayerGuildInfoMessage, 136108,
    (Bean, std::shared_ptr<::GuildInfo>, info, Info)
    (Int, std::int32_t, job, Job)
    (Int, std::int32_t, dailyContribute, DailyContribute)
    (Int, std::int32_t, weeklyContribute, WeeklyContribute)
    (Int, std::int32_t, totalContribute, TotalContribute)
    (Long, std::int64_t, canJoinTime, CanJoinTime)
    (List, std::vector<std::shared_ptr<::GuildActionInfo>>, actionInfos, ActionInfos));

// A guild's member list.
RECORD_MESSAGE(ResMembersInfoMessage, 136109,
    (List, std::vector<std::shared_ptr<::GuildMemberInfo>>, members, Members));

// The player has become a member of the guild.
RECORD_MESSAGE(ResJoinGuildMessage, 136110, (Id, std::int64_t, guildId, GuildId));

// The guilds the player has an open application to.
RECORD_MESSAGE(ResAppliedIdsMessage, 136121, (List, std::vector<std::int64_t>, appliedIds, AppliedIds));

// The application to the guild was turned down.
RECORD_MESSAGE(ResRejectedMessage, 136123, (Id, std::int64_t, guildId, GuildId));

// Leaves the guild (`targetId` the own id) or removes a member (`targetId` the member).
RECORD_MESSAGE(ReqQuitGuildMessage, 136204,
    (Id, std::int64_t, playerId, PlayerId)
    (Id, std::int64_t, targetId, TargetId));

// Changes the guild's information or notice.
RECORD_MESSAGE(ReqUpdateGuildInfoMessage, 136209,
    (Id, std::int64_t, guildId, GuildId)
    (String, std::string, name, Name)
    (Int, std::int32_t, icon, Icon)
    (String, std::string, notice, Notice)
    (String, std::string, introduce, Introduce)
    (Int, std::int32_t, joinMethod, JoinMethod));

// Asks, before the leader leaves, who would lead the guild next.
class ReqNewBossNameMessage : public EmptyMessageOf<ReqNewBossNameMessage, 136214> {};

// The guild's week tasks; both bonuses in tenths of a percent.
RECORD_MESSAGE(ResGuildTasksMessage, 136112,
    (Int, std::int32_t, levelBonus, LevelBonus)
    (Int, std::int32_t, numBonus, NumBonus)
    (List, std::vector<std::shared_ptr<::GuildTaskInfo>>, tasks, Tasks));

// The result of taking a week-task reward: 0 success.
RECORD_MESSAGE(ResGuildTaskRewardMessage, 136115,
    (Int, std::int32_t, result, Result)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// The guild's honour rewards; `levelBonus` comes after the list and is not used.
RECORD_MESSAGE(ResGuildHonourRewardsMessage, 136116,
    (List, std::vector<std::shared_ptr<::GuildAchievementInfo>>, honourRewards, HonourRewards)
    (Int, std::int32_t, levelBonus, LevelBonus));

// The result of taking an honour reward: 0 success, 19 a failure shown as nothing.
RECORD_MESSAGE(ResGetHonourRewardMessage, 136117,
    (Int, std::int32_t, result, Result)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// The guild's new level and what it brings.
RECORD_MESSAGE(ResGuildLevelChangeMessage, 136118,
    (Int, std::int32_t, level, Level)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// The player's contribution today and this week after a change.
RECORD_MESSAGE(ResPlayerContributeChangeMessage, 136119,
    (Int, std::int32_t, dailyContribute, DailyContribute)
    (Int, std::int32_t, weeklyContribute, WeeklyContribute));

// One guild news entry.
RECORD_MESSAGE(ResGuildUpdatingMessage, 136120, (Bean, std::shared_ptr<::LampMessageInfo>, info, Info));

// Red points to switch on: 1 week tasks, 2 honours.
RECORD_MESSAGE(ResGuildRedPointMessage, 136124, (List, std::vector<std::int32_t>, position, Position));

// One honour value of the player; `type` counts from 1 in the player's honour list.
RECORD_MESSAGE(ResPlayerHonorChangeMessage, 136125, (Bean, std::shared_ptr<::GuildHonorInfo>, honor, Honor));

// One action notice of a member, for the popup tips.
RECORD_MESSAGE(ResGuildActionNoticeMessage, 136126, (Bean, std::shared_ptr<::GuildActionInfo>, action, Action));

// Registers the classes of this file (with the handlers of the replies); called by RegisterGuildMessages.
void RegisterGuildReplyMessages(MessageCatalogue& catalogue);
