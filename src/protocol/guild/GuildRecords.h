#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Bean.h"
#include "protocol/records/PlayerRecords.h"

// The records of the guild module; the honour values (GuildHonorInfo) are shared with the player record.
// A fresh record holds empty lists and no nested records.

// A guild's summary: `joinMethod` 0 free, 1 an administrator or the leader approves, 2 the leader approves.
#define GuildBriefInfo_FIELDS(F)                             \
    F(Id, std::int64_t, guildId, GuildId)                    \
    F(String, std::string, guildName, GuildName)             \
    F(Int, std::int32_t, icon, Icon)                         \
    F(Int, std::int32_t, active, Active)                     \
    F(Id, std::int64_t, bossId, BossId)                      \
    F(Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo) \
    F(Int, std::int32_t, guildLevel, GuildLevel)             \
    F(Int, std::int32_t, memberLimit, MemberLimit)           \
    F(Int, std::int32_t, memberNum, MemberNum)               \
    F(Int, std::int32_t, honour, Honour)                     \
    F(Int, std::int32_t, joinMethod, JoinMethod)
class GuildBriefInfo : public BeanOf<GuildBriefInfo> {
    RECORD_FIELDS(GuildBriefInfo_FIELDS)
};
#undef GuildBriefInfo_FIELDS

// One guild record and the member who holds it.
#define GuildHonourRecordInfo_FIELDS(F)    \
    F(String, std::string, player, Player) \
    F(Int, std::int32_t, value, Value)
class GuildHonourRecordInfo : public BeanOf<GuildHonourRecordInfo> {
    RECORD_FIELDS(GuildHonourRecordInfo_FIELDS)
};
#undef GuildHonourRecordInfo_FIELDS

// One honour a member earned for the guild, with its claimable gift; `canGetTimes` -1 means once, by
// `got` alone; `time` in milliseconds since 1970.
#define GuildAchievementInfo_FIELDS(F)                       \
    F(Id, std::int64_t, id, Id)                              \
    F(Id, std::int64_t, playerId, PlayerId)                  \
    F(Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo) \
    F(Int, std::int32_t, achievement, Achievement)           \
    F(Int, std::int32_t, canGetTimes, CanGetTimes)           \
    F(Int, std::int32_t, gotTimes, GotTimes)                 \
    F(Int, std::int32_t, got, Got)                           \
    F(String, std::string, extend, Extend)                   \
    F(Long, std::int64_t, time, Time)
class GuildAchievementInfo : public BeanOf<GuildAchievementInfo> {
    RECORD_FIELDS(GuildAchievementInfo_FIELDS)
};
#undef GuildAchievementInfo_FIELDS

// A guild's detail; `guildRankHighest` 999 means no ranking yet.
#define GuildInfo_FIELDS(F)                                                                   \
    F(Id, std::int64_t, guildId, GuildId)                                                     \
    F(Bean, std::shared_ptr<::GuildBriefInfo>, guildBriefInfo, GuildBriefInfo)                \
    F(String, std::string, notice, Notice)                                                    \
    F(String, std::string, introduce, Introduce)                                              \
    F(Int, std::int32_t, contributeLimit, ContributeLimit)                                    \
    F(Int, std::int32_t, todayContribute, TodayContribute)                                    \
    F(Int, std::int32_t, contribute, Contribute)                                              \
    F(Bean, std::shared_ptr<::GuildHonourRecordInfo>, moheAllWinMost, MoheAllWinMost)         \
    F(Bean, std::shared_ptr<::GuildHonourRecordInfo>, zhousaiMostVictory, ZhousaiMostVictory) \
    F(Bean, std::shared_ptr<::GuildHonourRecordInfo>, jinkuMostGold, JinkuMostGold)           \
    F(Bean, std::shared_ptr<::GuildHonourRecordInfo>, moheWinRateHighest, MoheWinRateHighest) \
    F(Bean, std::shared_ptr<::GuildHonourRecordInfo>, jifenRankHighest, JifenRankHighest)     \
    F(Bean, std::shared_ptr<::GuildHonourRecordInfo>, contriHighest, ContriHighest)           \
    F(Int, std::int32_t, guildRankHighest, GuildRankHighest)                                  \
    F(Int, std::int32_t, honourGiftTimes, HonourGiftTimes)                                    \
    F(Int, std::int32_t, jinkuTotalGold, JinkuTotalGold)                                      \
    F(Int, std::int32_t, moheTotalVictory, MoheTotalVictory)                                  \
    F(Int, std::int32_t, zhousaiTotalVictory, ZhousaiTotalVictory)                            \
    F(List, std::vector<std::shared_ptr<::GuildAchievementInfo>>, achievements, Achievements)
class GuildInfo : public BeanOf<GuildInfo> {
    RECORD_FIELDS(GuildInfo_FIELDS)
};
#undef GuildInfo_FIELDS

// One member: `job` 1 member, 2 administrator, 3 leader. Most statistics are carried, not read.
#define GuildMemberInfo_FIELDS(F)                                         \
    F(Id, std::int64_t, playerId, PlayerId)                               \
    F(Bean, std::shared_ptr<::ShowInfo>, info, Info)                      \
    F(Int, std::int32_t, job, Job)                                        \
    F(Int, std::int32_t, todayContribute, TodayContribute)                \
    F(Int, std::int32_t, weekContribute, WeekContribute)                  \
    F(Int, std::int32_t, totalContribute, TotalContribute)                \
    F(Int, std::int32_t, moheAllWin, MoheAllWin)                          \
    F(Int, std::int32_t, zhousaiWin, ZhousaiWin)                          \
    F(Int, std::int32_t, jinkuGold, JinkuGold)                            \
    F(Int, std::int32_t, moheWinRate, MoheWinRate)                        \
    F(Int, std::int32_t, jifenScore, JifenScore)                          \
    F(Int, std::int32_t, jinkuTotalGold, JinkuTotalGold)                  \
    F(Int, std::int32_t, moheTotalWin, MoheTotalWin)                      \
    F(Int, std::int32_t, zhousaiTotalWin, ZhousaiTotalWin)                \
    F(List, std::vector<std::shared_ptr<::GuildHonorInfo>>, honor, Honor)
class GuildMemberInfo : public BeanOf<GuildMemberInfo> {
    RECORD_FIELDS(GuildMemberInfo_FIELDS)
};
#undef GuildMemberInfo_FIELDS

// One application to join the guild.
#define GuildApplicationInfo_FIELDS(F)               \
    F(Id, std::int64_t, playerId, PlayerId)          \
    F(Bean, std::shared_ptr<::ShowInfo>, info, Info) \
    F(Long, std::int64_t, time, Time)
class GuildApplicationInfo : public BeanOf<GuildApplicationInfo> {
    RECORD_FIELDS(GuildApplicationInfo_FIELDS)
};
#undef GuildApplicationInfo_FIELDS

// One invitation of the player into a guild; decoded, not read.
#define GuildInvitationInfo_FIELDS(F)                                \
    F(Id, std::int64_t, playerId, PlayerId)                          \
    F(Bean, std::shared_ptr<::ShowInfo>, info, Info)                 \
    F(Bean, std::shared_ptr<::GuildBriefInfo>, guildInfo, GuildInfo) \
    F(Long, std::int64_t, time, Time)                                \
    F(Int, std::int32_t, type, Type)
class GuildInvitationInfo : public BeanOf<GuildInvitationInfo> {
    RECORD_FIELDS(GuildInvitationInfo_FIELDS)
};
#undef GuildInvitationInfo_FIELDS

// One entry of a guild list: `type` 0 an inviting or recommended guild, else a search hit.
#define GuildSearchResultInfo_FIELDS(F)                                        \
    F(Int, std::int32_t, type, Type)                                           \
    F(Bean, std::shared_ptr<::GuildBriefInfo>, guildBriefInfo, GuildBriefInfo)
class GuildSearchResultInfo : public BeanOf<GuildSearchResultInfo> {
    RECORD_FIELDS(GuildSearchResultInfo_FIELDS)
};
#undef GuildSearchResultInfo_FIELDS

// One notice of a member's action: `type` 1 a contribution, 2 weekly-task progress, 3 an honour ranking.
#define GuildActionInfo_FIELDS(F)                                 \
    F(Id, std::int64_t, playerId, PlayerId)                       \
    F(Bean, std::shared_ptr<::ShowInfo>, info, Info)              \
    F(Int, std::int32_t, type, Type)                              \
    F(List, std::vector<std::string>, actionParams, ActionParams) \
    F(Long, std::int64_t, time, Time)
class GuildActionInfo : public BeanOf<GuildActionInfo> {
    RECORD_FIELDS(GuildActionInfo_FIELDS)
};
#undef GuildActionInfo_FIELDS

// One member's share in a weekly task.
#define GuildTaskContributeInfo_FIELDS(F)            \
    F(Id, std::int64_t, playerId, PlayerId)          \
    F(Bean, std::shared_ptr<::ShowInfo>, info, Info) \
    F(Int, std::int32_t, contribute, Contribute)
class GuildTaskContributeInfo : public BeanOf<GuildTaskContributeInfo> {
    RECORD_FIELDS(GuildTaskContributeInfo_FIELDS)
};
#undef GuildTaskContributeInfo_FIELDS

// One weekly guild task: claimable while `rewardGot` is 0 and `taskRare` reaches `taskQuest`.
#define GuildTaskInfo_FIELDS(F)                                                        \
    F(List, std::vector<std::shared_ptr<::GuildTaskContributeInfo>>, players, Players) \
    F(Int, std::int32_t, taskId, TaskId)                                               \
    F(Int, std::int32_t, overValue, OverValue)                                         \
    F(Int, std::int32_t, taskRare, TaskRare)                                           \
    F(Int, std::int32_t, taskQuest, TaskQuest)                                         \
    F(Int, std::int32_t, rewardGot, RewardGot)
class GuildTaskInfo : public BeanOf<GuildTaskInfo> {
    RECORD_FIELDS(GuildTaskInfo_FIELDS)
};
#undef GuildTaskInfo_FIELDS

// A guild operation record that no message carries; only its codec exists.
#define GuildOfflineOperationInfo_FIELDS(F) \
    F(Int, std::int32_t, type, Type)       \
    F(Id, std::int64_t, doingId, DoingId)  \
    F(Id, std::int64_t, doneId, DoneId)    \
    F(Id, std::int64_t, guildId, GuildId)  \
    F(String, std::string, extend, Extend) \
    F(Long, std::int64_t, time, Time)
class GuildOfflineOperationInfo : public BeanOf<GuildOfflineOperationInfo> {
    RECORD_FIELDS(GuildOfflineOperationInfo_FIELDS)
};
#undef GuildOfflineOperationInfo_FIELDS
