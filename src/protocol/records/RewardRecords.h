#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "config/BattleDataEnums.h"
#include "config/GameDataEnums.h"
#include "net/Bean.h"
#include "protocol/fight/FightRecords.h"

// The records of what a player gains and what the shops, activity boxes, buffs and replays hold.

// One gained thing; `changeNumber` above 0 marks card copies the server turned into dust.
class Reward : public BeanOf<Reward> {
public:
    ::RewardType RewardType() const { return static_cast<::RewardType>(rewardType); }
    void RewardType(::RewardType in) { rewardType = static_cast<std::int32_t>(in); }
    std::int32_t RewardId() const { return rewardId; }
    void RewardId(std::int32_t in) { rewardId = in; }
    std::int32_t RewardNumber() const { return rewardNumber; }
    void RewardNumber(std::int32_t in) { rewardNumber = in; }
    std::int32_t ChangeNumber() const { return changeNumber; }
    void ChangeNumber(std::int32_t in) { changeNumber = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("rewardType", rewardType);
        v.Int("rewardId", rewardId);
        v.Int("rewardNumber", rewardNumber);
        v.Int("changeNumber", changeNumber);
    }

    std::int32_t rewardType = 0;
    std::int32_t rewardId = 0;
    std::int32_t rewardNumber = 0;
    std::int32_t changeNumber = 0;
};

// One stall of a refreshable shop; `discount` 1 to 99 is the price share in percent.
#define GoodsInfo_FIELDS(F)                      \
    F(Int, std::int32_t, goodsId, GoodsId)       \
    F(Int, std::int32_t, buy, Buy)               \
    F(Int, std::int32_t, buyedTimes, BuyedTimes) \
    F(Int, std::int32_t, discount, Discount)
class GoodsInfo : public BeanOf<GoodsInfo> {
    RECORD_FIELDS(GoodsInfo_FIELDS)
};
#undef GoodsInfo_FIELDS

// How often one recharge product was bought and may be bought.
#define RechargeInfo_FIELDS(F)                   \
    F(String, std::string, goodsId, GoodsId)     \
    F(Int, std::int32_t, buyedTimes, BuyedTimes) \
    F(Int, std::int32_t, buyTimes, BuyTimes)
class RechargeInfo : public BeanOf<RechargeInfo> {
    RECORD_FIELDS(RechargeInfo_FIELDS)
};
#undef RechargeInfo_FIELDS

// One claimed tier of the cumulative-recharge rewards and the cards taken there.
#define SumRechargeIndex_FIELDS(F)                           \
    F(Int, std::int32_t, index, Index)                       \
    F(List, std::vector<std::int32_t>, cardIndex, CardIndex)
class SumRechargeIndex : public BeanOf<SumRechargeIndex> {
    RECORD_FIELDS(SumRechargeIndex_FIELDS)
};
#undef SumRechargeIndex_FIELDS

// The player's state in the cumulative-recharge activity; `time` 0: not open.
#define SumRechargeInfo_FIELDS(F)                                                       \
    F(Int, std::int32_t, time, Time)                                                    \
    F(List, std::vector<std::shared_ptr<::SumRechargeIndex>>, rewardIndex, RewardIndex) \
    F(Int, std::int32_t, sumRecharge, SumRecharge)                                      \
    F(Int, std::int32_t, card, Card)
class SumRechargeInfo : public BeanOf<SumRechargeInfo> {
    RECORD_FIELDS(SumRechargeInfo_FIELDS)
};
#undef SumRechargeInfo_FIELDS

// One weekly activity box; `reward` 1: claimed.
#define LivenessRewardInfo_FIELDS(F)         \
    F(Int, std::int32_t, rewardId, RewardId) \
    F(Int, std::int32_t, reward, Reward)
class LivenessRewardInfo : public BeanOf<LivenessRewardInfo> {
    RECORD_FIELDS(LivenessRewardInfo_FIELDS)
};
#undef LivenessRewardInfo_FIELDS

// One active player buff: its t_toolsbuf row, its stacks and its expiry in server seconds.
#define BuffInfo_FIELDS(F)               \
    F(Int, std::int32_t, buffId, BuffId) \
    F(Int, std::int32_t, num, Num)       \
    F(Int, std::int32_t, limit, Limit)
class BuffInfo : public BeanOf<BuffInfo> {
    RECORD_FIELDS(BuffInfo_FIELDS)
};
#undef BuffInfo_FIELDS

// One timed player operation of a recorded battle (`operateType` a PlayerOperationType).
#define OperateInfo_FIELDS(F)                                  \
    F(Int, std::int32_t, boxerIndex, BoxerIndex)               \
    F(Long, std::int64_t, seed, Seed)                          \
    F(Int, std::int32_t, round, Round)                         \
    F(Int, std::int32_t, durationRoundTime, DurationRoundTime) \
    F(Bean, std::shared_ptr<::Deploy>, deploy, Deploy)         \
    F(Int, std::int32_t, operateType, OperateType)
class OperateInfo : public BeanOf<OperateInfo> {
    RECORD_FIELDS(OperateInfo_FIELDS)
};
#undef OperateInfo_FIELDS

// A plain holder of text lists by key; it has no wire form and nothing fills it.
class ResConfig {
public:
    std::map<std::string, std::vector<std::string>> Dic_Value;
};
