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
#define ShowInfo_FIELDS(F)                                \
    F(String, std::string, name, Name)                    \
    F(Int, std::int32_t, country, Country)                \
    F(Int, std::int32_t, level, Level)                    \
    F(Int, std::int32_t, head, Head)                      \
    F(Int, std::int32_t, duanGrade, DuanGrade)            \
    F(Int, std::int32_t, online, Online)                  \
    F(Id, std::int64_t, guildId, GuildId)                 \
    F(Int, std::int32_t, guildIcon, GuildIcon)            \
    F(Int, std::int32_t, guildLevel, GuildLevel)          \
    F(String, std::string, guildName, GuildName)          \
    F(String, std::string, extend, Extend)                \
    F(Long, std::int64_t, lastActiveTime, LastActiveTime)
class ShowInfo : public BeanOf<ShowInfo> {
    RECORD_FIELDS(ShowInfo_FIELDS)
};
#undef ShowInfo_FIELDS

// A player's honour in one kind of competition: `type` counts from 1 (points, weekly, magic box,
// treasury) and is the entry's position + 1 in the player's own honour list.
#define GuildHonorInfo_FIELDS(F)       \
    F(Int, std::int32_t, type, Type)   \
    F(Int, std::int32_t, value, Value) \
    F(Int, std::int32_t, rank, Rank)
class GuildHonorInfo : public BeanOf<GuildHonorInfo> {
    RECORD_FIELDS(GuildHonorInfo_FIELDS)
};
#undef GuildHonorInfo_FIELDS

// The statistics page of a player's profile.
#define PlayerBriefInfo_FIELDS(F)                              \
    F(Id, std::int64_t, playerId, PlayerId)                    \
    F(Int, std::int32_t, serverKey, ServerKey)                 \
    F(Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo)   \
    F(Int, std::int32_t, jifenMax, JifenMax)                   \
    F(Int, std::int32_t, jifenNum, JifenNum)                   \
    F(Int, std::int32_t, zhousaiBest, ZhousaiBest)             \
    F(Int, std::int32_t, zhousaiNum, ZhousaiNum)               \
    F(Int, std::int32_t, cardPackageNum, CardPackageNum)       \
    F(Int, std::int32_t, cardsNum, CardsNum)                   \
    F(Int, std::int32_t, goldPer, GoldPer)                     \
    F(Int, std::int32_t, dustPer, DustPer)                     \
    F(Int, std::int32_t, battle, Battle)                       \
    F(Int, std::int32_t, lilian, Lilian)                       \
    F(Int, std::int32_t, xinghai1, Xinghai1)                   \
    F(Int, std::int32_t, xinghai2, Xinghai2)                   \
    F(Int, std::int32_t, xinghai3, Xinghai3)                   \
    F(Int, std::int32_t, xinghaiDust, XinghaiDust)             \
    F(Int, std::int32_t, jinkuMaxGold, JinkuMaxGold)           \
    F(Int, std::int32_t, jinkuGold, JinkuGold)                 \
    F(Int, std::int32_t, moheMaxRate, MoheMaxRate)             \
    F(Int, std::int32_t, moheFinishNum, MoheFinishNum)         \
    F(Int, std::int32_t, moheNum, MoheNum)                     \
    F(List, std::vector<std::int32_t>, unlockRate, UnlockRate)
class PlayerBriefInfo : public BeanOf<PlayerBriefInfo> {
    RECORD_FIELDS(PlayerBriefInfo_FIELDS)
};
#undef PlayerBriefInfo_FIELDS

// One row of a leaderboard; the meaning of the parameters depends on the board.
#define RankInfo_FIELDS(F)                                   \
    F(Id, std::int64_t, playerId, PlayerId)                  \
    F(Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo) \
    F(Long, std::int64_t, parameter1, Parameter1)            \
    F(Long, std::int64_t, parameter2, Parameter2)            \
    F(Long, std::int64_t, parameter3, Parameter3)
class RankInfo : public BeanOf<RankInfo> {
    RECORD_FIELDS(RankInfo_FIELDS)
};
#undef RankInfo_FIELDS

// A pair of integers; in a fighter's buffs the buff id and how often it lies on the unit.
#define HashMapBean_FIELDS(F)          \
    F(Int, std::int32_t, key, Key)     \
    F(Int, std::int32_t, value, Value)
class HashMapBean : public BeanOf<HashMapBean> {
    RECORD_FIELDS(HashMapBean_FIELDS)
};
#undef HashMapBean_FIELDS

// A player id with the player's face. No message carries it.
#define PlayerShowInfo_FIELDS(F)                             \
    F(Id, std::int64_t, playerId, PlayerId)                  \
    F(Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo)
class PlayerShowInfo : public BeanOf<PlayerShowInfo> {
    RECORD_FIELDS(PlayerShowInfo_FIELDS)
};
#undef PlayerShowInfo_FIELDS

// A player's honour counters. No message carries it.
#define PlayerHonor_FIELDS(F)                                                          \
    F(Int, std::int32_t, zhousaiBest, ZhousaiBest)                                     \
    F(Int, std::int32_t, zhousaiChampion, ZhousaiChampion)                             \
    F(Int, std::int32_t, zhousaiSecond, ZhousaiSecond)                                 \
    F(Int, std::int32_t, zhousaiThird, ZhousaiThird)                                   \
    F(Int, std::int32_t, jifenWin, JifenWin)                                           \
    F(Int, std::int32_t, yuleWin, YuleWin)                                             \
    F(Int, std::int32_t, jinkuCompleteWin, JinkuCompleteWin)                           \
    F(Int, std::int32_t, moheCompleteWin, MoheCompleteWin)                             \
    F(Int, std::int32_t, battle, Battle)                                               \
    F(Int, std::int32_t, xinghaiNormalCompleteTimes, XinghaiNormalCompleteTimes)       \
    F(Int, std::int32_t, xinghaiNightmareCompleteTimes, XinghaiNightmareCompleteTimes) \
    F(Int, std::int32_t, xinghaiHellCompleteTimes, XinghaiHellCompleteTimes)
class PlayerHonor : public BeanOf<PlayerHonor> {
    RECORD_FIELDS(PlayerHonor_FIELDS)
};
#undef PlayerHonor_FIELDS
