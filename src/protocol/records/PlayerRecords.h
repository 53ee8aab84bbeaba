#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Bean.h"

// The records that show a player to others: the public face, the profile statistics, a leaderboard row,
// the honour values, and the integer pair that the fighter records use for their buffs. Text fields hold
// no none state: an absent text and the empty one are the same.

// A player's public face (name, flag, level, head, ladder grade, online state, guild), carried by most
// records that name a player.
RECORD_BEAN(ShowInfo,
    (String, std::string, name, Name)
    (Int, std::int32_t, country, Country)
    (Int, std::int32_t, level, Level)
    (Int, std::int32_t, head, Head)
    (Int, std::int32_t, duanGrade, DuanGrade)
    (Int, std::int32_t, online, Online)
    (Id, std::int64_t, guildId, GuildId)
    (Int, std::int32_t, guildIcon, GuildIcon)
    (Int, std::int32_t, guildLevel, GuildLevel)
    (String, std::string, guildName, GuildName)
    (String, std::string, extend, Extend)
    (Long, std::int64_t, lastActiveTime, LastActiveTime));

// A player's honour in one kind of competition: `type` counts from 1 (points, weekly, magic box,
// treasury) and is the entry's position + 1 in the player's own honour list.
RECORD_BEAN(GuildHonorInfo,
    (Int, std::int32_t, type, Type)
    (Int, std::int32_t, value, Value)
    (Int, std::int32_t, rank, Rank));

// The statistics page of a player's profile.
RECORD_BEAN(PlayerBriefInfo,
    (Id, std::int64_t, playerId, PlayerId)
    (Int, std::int32_t, serverKey, ServerKey)
    (Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo)
    (Int, std::int32_t, jifenMax, JifenMax)
    (Int, std::int32_t, jifenNum, JifenNum)
    (Int, std::int32_t, zhousaiBest, ZhousaiBest)
    (Int, std::int32_t, zhousaiNum, ZhousaiNum)
    (Int, std::int32_t, cardPackageNum, CardPackageNum)
    (Int, std::int32_t, cardsNum, CardsNum)
    (Int, std::int32_t, goldPer, GoldPer)
    (Int, std::int32_t, dustPer, DustPer)
    (Int, std::int32_t, battle, Battle)
    (Int, std::int32_t, lilian, Lilian)
    (Int, std::int32_t, xinghai1, Xinghai1)
    (Int, std::int32_t, xinghai2, Xinghai2)
    (Int, std::int32_t, xinghai3, Xinghai3)
    (Int, std::int32_t, xinghaiDust, XinghaiDust)
    (Int, std::int32_t, jinkuMaxGold, JinkuMaxGold)
    (Int, std::int32_t, jinkuGold, JinkuGold)
    (Int, std::int32_t, moheMaxRate, MoheMaxRate)
    (Int, std::int32_t, moheFinishNum, MoheFinishNum)
    (Int, std::int32_t, moheNum, MoheNum)
    (List, std::vector<std::int32_t>, unlockRate, UnlockRate));

// One row of a leaderboard; the meaning of the parameters depends on the board.
RECORD_BEAN(RankInfo,
    (Id, std::int64_t, playerId, PlayerId)
    (Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo)
    (Long, std::int64_t, parameter1, Parameter1)
    (Long, std::int64_t, parameter2, Parameter2)
    (Long, std::int64_t, parameter3, Parameter3));

// A pair of integers; in a fighter's buffs the buff id and how often it lies on the unit.
RECORD_BEAN(HashMapBean,
    (Int, std::int32_t, key, Key)
    (Int, std::int32_t, value, Value));

// A player id with the player's face. No message carries it.
RECORD_BEAN(PlayerShowInfo,
    (Id, std::int64_t, playerId, PlayerId)
    (Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo));

// A player's honour counters. No message carries it.
RECORD_BEAN(PlayerHonor,
    (Int, std::int32_t, zhousaiBest, ZhousaiBest)
    (Int, std::int32_t, zhousaiChampion, ZhousaiChampion)
    (Int, std::int32_t, zhousaiSecond, ZhousaiSecond)
    (Int, std::int32_t, zhousaiThird, ZhousaiThird)
    (Int, std::int32_t, jifenWin, JifenWin)
    (Int, std::int32_t, yuleWin, YuleWin)
    (Int, std::int32_t, jinkuCompleteWin, JinkuCompleteWin)
    (Int, std::int32_t, moheCompleteWin, MoheCompleteWin)
    (Int, std::int32_t, battle, Battle)
    (Int, std::int32_t, xinghaiNormalCompleteTimes, XinghaiNormalCompleteTimes)
    (Int, std::int32_t, xinghaiNightmareCompleteTimes, XinghaiNightmareCompleteTimes)
    (Int, std::int32_t, xinghaiHellCompleteTimes, XinghaiHellCompleteTimes));
