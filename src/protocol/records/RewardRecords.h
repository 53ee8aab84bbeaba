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
RECORD_BEAN(Reward,
    (Enum, ::RewardType, rewardType, RewardType)
    (Int, std::int32_t, rewardId, RewardId)
    (Int, std::int32_t, rewardNumber, RewardNumber)
    (Int, std::int32_t, changeNumber, ChangeNumber));

// One stall of a refreshable shop; `discount` 1 to 99 is the price share in percent.
RECORD_BEAN(GoodsInfo,
    (Int, std::int32_t, goodsId, GoodsId)
    (Int, std::int32_t, buy, Buy)
    (Int, std::int32_t, buyedTimes, BuyedTimes)
    (Int, std::int32_t, discount, Discount));

// How often one recharge product was bought and may be bought.
RECORD_BEAN(RechargeInfo,
    (String, std::string, goodsId, GoodsId)
    (Int, std::int32_t, buyedTimes, BuyedTimes)
    (Int, std::int32_t, buyTimes, BuyTimes));

// One claimed tier of the cumulative-recharge rewards and the cards taken there.
RECORD_BEAN(SumRechargeIndex,
    (Int, std::int32_t, index, Index)
    (List, std::vector<std::int32_t>, cardIndex, CardIndex));

// The player's state in the cumulative-recharge activity; `time` 0: not open.
RECORD_BEAN(SumRechargeInfo,
    (Int, std::int32_t, time, Time)
    (List, std::vector<std::shared_ptr<::SumRechargeIndex>>, rewardIndex, RewardIndex)
    (Int, std::int32_t, sumRecharge, SumRecharge)
    (Int, std::int32_t, card, Card));

// One weekly activity box; `reward` 1: claimed.
RECORD_BEAN(LivenessRewardInfo,
    (Int, std::int32_t, rewardId, RewardId)
    (Int, std::int32_t, reward, Reward));

// One active player buff: its t_toolsbuf row, its stacks and its expiry in server seconds.
RECORD_BEAN(BuffInfo,
    (Int, std::int32_t, buffId, BuffId)
    (Int, std::int32_t, num, Num)
    (Int, std::int32_t, limit, Limit));

// One timed player operation of a recorded battle (`operateType` a PlayerOperationType).
RECORD_BEAN(OperateInfo,
    (Int, std::int32_t, boxerIndex, BoxerIndex)
    (Long, std::int64_t, seed, Seed)
    (Int, std::int32_t, round, Round)
    (Int, std::int32_t, durationRoundTime, DurationRoundTime)
    (Bean, std::shared_ptr<::Deploy>, deploy, Deploy)
    (Int, std::int32_t, operateType, OperateType));

// A plain holder of text lists by key; it has no wire form and nothing fills it.
class ResConfig {
public:
    std::map<std::string, std::vector<std::string>> Dic_Value;
};
