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
RECORD_BEAN(GuildBriefInfo,
    (Id, std::int64_t, guildId, GuildId)
    (String, std::string, guildName, GuildName)
    (Int, std::int32_t, icon, Icon)
    (Int, std::int32_t, active, Active)
    (Id, std::int64_t, bossId, BossId)
    (Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo)
    (Int, std::int32_t, guildLevel, GuildLevel)
    (Int, std::int32_t, memberLimit, MemberLimit)
    (Int, std::int32_t, memberNum, MemberNum)
    (Int, std::int32_t, honour, Honour)
    (Int, std::int32_t, joinMethod, JoinMethod));

// One guild record and the member who holds it.
RECORD_BEAN(GuildHonourRecordInfo,
    (String, std::string, player, Player)
    (Int, std::int32_t, value, Value));

// One honour a member earned for the guild, with its claimable gift; `canGetTimes` -1 means once, by
// `got` alone; `time` in milliseconds since 1970.
RECORD_BEAN(GuildAchievementInfo,
    (Id, std::int64_t, id, Id)
    (Id, std::int64_t, playerId, PlayerId)
    (Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo)
    (Int, std::int32_t, achievement, Achievement)
    (Int, std::int32_t, canGetTimes, CanGetTimes)
    (Int, std::int32_t, gotTimes, GotTimes)
    (Int, std::int32_t, got, Got)
    (String, std::string, extend, Extend)
    (Long, std::int64_t, time, Time));

// A guild's detail; `guildRankHighest` 999 means no ranking yet.
RECORD_BEAN(GuildInfo,
    (Id, std::int64_t, guildId, GuildId)
    (Bean, std::shared_ptr<::GuildBriefInfo>, guildBriefInfo, GuildBriefInfo)
    (String, std::string, notice, Notice)
    (String, std::string, introduce, Introduce)
    (Int, std::int32_t, contributeLimit, ContributeLimit)
    (Int, std::int32_t, todayContribute, TodayContribute)
    (Int, std::int32_t, contribute, Contribute)
    (Bean, std::shared_ptr<::GuildHonourRecordInfo>, moheAllWinMost, MoheAllWinMost)
    (Bean, std::shared_ptr<::GuildHonourRecordInfo>, zhousaiMostVictory, ZhousaiMostVictory)
    (Bean, std::shared_ptr<::GuildHonourRecordInfo>, jinkuMostGold, JinkuMostGold)
    (Bean, std::shared_ptr<::GuildHonourRecordInfo>, moheWinRateHighest, MoheWinRateHighest)
    (Bean, std::shared_ptr<::GuildHonourRecordInfo>, jifenRankHighest, JifenRankHighest)
    (Bean, std::shared_ptr<::GuildHonourRecordInfo>, contriHighest, ContriHighest)
    (Int, std::int32_t, guildRankHighest, GuildRankHighest)
    (Int, std::int32_t, honourGiftTimes, HonourGiftTimes)
    (Int, std::int32_t, jinkuTotalGold, JinkuTotalGold)
    (Int, std::int32_t, moheTotalVictory, MoheTotalVictory)
    (Int, std::int32_t, zhousaiTotalVictory, ZhousaiTotalVictory)
    (List, std::vector<std::shared_ptr<::GuildAchievementInfo>>, achievements, Achievements));

// One member: `job` 1 member, 2 administrator, 3 leader. Most statistics are carried, not read.
RECORD_BEAN(GuildMemberInfo,
    (Id, std::int64_t, playerId, PlayerId)
    (Bean, std::shared_ptr<::ShowInfo>, info, Info)
    (Int, std::int32_t, job, Job)
    (Int, std::int32_t, todayContribute, TodayContribute)
    (Int, std::int32_t, weekContribute, WeekContribute)
    (Int, std::int32_t, totalContribute, TotalContribute)
    (Int, std::int32_t, moheAllWin, MoheAllWin)
    (Int, std::int32_t, zhousaiWin, ZhousaiWin)
    (Int, std::int32_t, jinkuGold, JinkuGold)
    (Int, std::int32_t, moheWinRate, MoheWinRate)
    (Int, std::int32_t, jifenScore, JifenScore)
    (Int, std::int32_t, jinkuTotalGold, JinkuTotalGold)
    (Int, std::int32_t, moheTotalWin, MoheTotalWin)
    (Int, std::int32_t, zhousaiTotalWin, ZhousaiTotalWin)
    (List, std::vector<std::shared_ptr<::GuildHonorInfo>>, honor, Honor));

// One application to join the guild.
RECORD_BEAN(GuildApplicationInfo,
    (Id, std::int64_t, playerId, PlayerId)
    (Bean, std::shared_ptr<::ShowInfo>, info, Info)
    (Long, std::int64_t, time, Time));

// One invitation of the player into a guild; decoded, not read.
RECORD_BEAN(GuildInvitationInfo,
    (Id, std::int64_t, playerId, PlayerId)
    (Bean, std::shared_ptr<::ShowInfo>, info, Info)
    (Bean, std::shared_ptr<::GuildBriefInfo>, guildInfo, GuildInfo)
    (Long, std::int64_t, time, Time)
    (Int, std::int32_t, type, Type));

// One entry of a guild list: `type` 0 an inviting or recommended guild, else a search hit.
RECORD_BEAN(GuildSearchResultInfo,
    (Int, std::int32_t, type, Type)
    (Bean, std::shared_ptr<::GuildBriefInfo>, guildBriefInfo, GuildBriefInfo));

// One notice of a member's action: `type` 1 a contribution, 2 weekly-task progress, 3 an honour ranking.
RECORD_BEAN(GuildActionInfo,
    (Id, std::int64_t, playerId, PlayerId)
    (Bean, std::shared_ptr<::ShowInfo>, info, Info)
    (Int, std::int32_t, type, Type)
    (List, std::vector<std::string>, actionParams, ActionParams)
    (Long, std::int64_t, time, Time));

// One member's share in a weekly task.
RECORD_BEAN(GuildTaskContributeInfo,
    (Id, std::int64_t, playerId, PlayerId)
    (Bean, std::shared_ptr<::ShowInfo>, info, Info)
    (Int, std::int32_t, contribute, Contribute));

// One weekly guild task: claimable while `rewardGot` is 0 and `taskRare` reaches `taskQuest`.
RECORD_BEAN(GuildTaskInfo,
    (List, std::vector<std::shared_ptr<::GuildTaskContributeInfo>>, players, Players)
    (Int, std::int32_t, taskId, TaskId)
    (Int, std::int32_t, overValue, OverValue)
    (Int, std::int32_t, taskRare, TaskRare)
    (Int, std::int32_t, taskQuest, TaskQuest)
    (Int, std::int32_t, rewardGot, RewardGot));

// A guild operation record that no message carries; only its codec exists.
RECORD_BEAN(GuildOfflineOperationInfo,
    (Int, std::int32_t, type, Type)
    (Id, std::int64_t, doingId, DoingId)
    (Id, std::int64_t, doneId, DoneId)
    (Id, std::int64_t, guildId, GuildId)
    (String, std::string, extend, Extend)
    (Long, std::int64_t, time, Time));
