#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
class GoodsInfo : public BeanOf<GoodsInfo> {
public:
    std::int32_t GoodsId() const { return goodsId; }
    void GoodsId(std::int32_t in) { goodsId = in; }
    std::int32_t Buy() const { return buy; }
    void Buy(std::int32_t in) { buy = in; }
    std::int32_t BuyedTimes() const { return buyedTimes; }
    void BuyedTimes(std::int32_t in) { buyedTimes = in; }
    std::int32_t Discount() const { return discount; }
    void Discount(std::int32_t in) { discount = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("goodsId", goodsId);
        v.Int("buy", buy);
        v.Int("buyedTimes", buyedTimes);
        v.Int("discount", discount);
    }

    std::int32_t goodsId = 0;
    std::int32_t buy = 0;
    std::int32_t buyedTimes = 0;
    std::int32_t discount = 0;
};

// How often one recharge product was bought and may be bought.
class RechargeInfo : public BeanOf<RechargeInfo> {
public:
    const std::string& GoodsId() const { return goodsId; }
    void GoodsId(std::string in) { goodsId = std::move(in); }
    std::int32_t BuyedTimes() const { return buyedTimes; }
    void BuyedTimes(std::int32_t in) { buyedTimes = in; }
    std::int32_t BuyTimes() const { return buyTimes; }
    void BuyTimes(std::int32_t in) { buyTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("goodsId", goodsId);
        v.Int("buyedTimes", buyedTimes);
        v.Int("buyTimes", buyTimes);
    }

    std::string goodsId;
    std::int32_t buyedTimes = 0;
    std::int32_t buyTimes = 0;
};

// One claimed tier of the cumulative-recharge rewards and the cards taken there.
class SumRechargeIndex : public BeanOf<SumRechargeIndex> {
public:
    std::int32_t Index() const { return index; }
    void Index(std::int32_t in) { index = in; }
    const std::vector<std::int32_t>& CardIndex() const { return cardIndex; }
    std::vector<std::int32_t>& CardIndex() { return cardIndex; }
    void CardIndex(std::vector<std::int32_t> in) { cardIndex = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("index", index);
        v.List("cardIndex", cardIndex);
    }

    std::int32_t index = 0;
    std::vector<std::int32_t> cardIndex;
};

// The player's state in the cumulative-recharge activity; `time` 0: not open.
class SumRechargeInfo : public BeanOf<SumRechargeInfo> {
public:
    std::int32_t Time() const { return time; }
    void Time(std::int32_t in) { time = in; }
    const std::vector<std::shared_ptr<::SumRechargeIndex>>& RewardIndex() const { return rewardIndex; }
    std::vector<std::shared_ptr<::SumRechargeIndex>>& RewardIndex() { return rewardIndex; }
    void RewardIndex(std::vector<std::shared_ptr<::SumRechargeIndex>> in) { rewardIndex = std::move(in); }
    std::int32_t SumRecharge() const { return sumRecharge; }
    void SumRecharge(std::int32_t in) { sumRecharge = in; }
    std::int32_t Card() const { return card; }
    void Card(std::int32_t in) { card = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("time", time);
        v.List("rewardIndex", rewardIndex);
        v.Int("sumRecharge", sumRecharge);
        v.Int("card", card);
    }

    std::int32_t time = 0;
    std::vector<std::shared_ptr<::SumRechargeIndex>> rewardIndex;
    std::int32_t sumRecharge = 0;
    std::int32_t card = 0;
};

// One weekly activity box; `reward` 1: claimed.
class LivenessRewardInfo : public BeanOf<LivenessRewardInfo> {
public:
    std::int32_t RewardId() const { return rewardId; }
    void RewardId(std::int32_t in) { rewardId = in; }
    std::int32_t Reward() const { return reward; }
    void Reward(std::int32_t in) { reward = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("rewardId", rewardId);
        v.Int("reward", reward);
    }

    std::int32_t rewardId = 0;
    std::int32_t reward = 0;
};

// One active player buff: its t_toolsbuf row, its stacks and its expiry in server seconds.
class BuffInfo : public BeanOf<BuffInfo> {
public:
    std::int32_t BuffId() const { return buffId; }
    void BuffId(std::int32_t in) { buffId = in; }
    std::int32_t Num() const { return num; }
    void Num(std::int32_t in) { num = in; }
    std::int32_t Limit() const { return limit; }
    void Limit(std::int32_t in) { limit = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("buffId", buffId);
        v.Int("num", num);
        v.Int("limit", limit);
    }

    std::int32_t buffId = 0;
    std::int32_t num = 0;
    std::int32_t limit = 0;
};

// One timed player operation of a recorded battle (`operateType` a PlayerOperationType).
class OperateInfo : public BeanOf<OperateInfo> {
public:
    std::int32_t BoxerIndex() const { return boxerIndex; }
    void BoxerIndex(std::int32_t in) { boxerIndex = in; }
    std::int64_t Seed() const { return seed; }
    void Seed(std::int64_t in) { seed = in; }
    std::int32_t Round() const { return round; }
    void Round(std::int32_t in) { round = in; }
    std::int32_t DurationRoundTime() const { return durationRoundTime; }
    void DurationRoundTime(std::int32_t in) { durationRoundTime = in; }
    const std::shared_ptr<::Deploy>& Deploy() const { return deploy; }
    void Deploy(std::shared_ptr<::Deploy> in) { deploy = std::move(in); }
    std::int32_t OperateType() const { return operateType; }
    void OperateType(std::int32_t in) { operateType = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("boxerIndex", boxerIndex);
        v.Long("seed", seed);
        v.Int("round", round);
        v.Int("durationRoundTime", durationRoundTime);
        v.Bean("deploy", deploy);
        v.Int("operateType", operateType);
    }

    std::int32_t boxerIndex = 0;
    std::int64_t seed = 0;
    std::int32_t round = 0;
    std::int32_t durationRoundTime = 0;
    std::shared_ptr<::Deploy> deploy;
    std::int32_t operateType = 0;
};

// A plain holder of text lists by key; it has no wire form and nothing fills it.
class ResConfig {
public:
    std::map<std::string, std::vector<std::string>> Dic_Value;
};
