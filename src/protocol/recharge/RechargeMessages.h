#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The recharge module (303): a platform payment's product.

// Announces a payment for a recharge product (a t_gemStore row id).
class ReqBuyRechargeMessage : public MessageOf<ReqBuyRechargeMessage, 303202> {
public:
    const std::string& GoodsId() const { return goodsId; }
    void GoodsId(std::string in) { goodsId = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("goodsId", goodsId);
    }

    std::string goodsId;
};

// Drops a pending recharge product; nothing in the client sends it.
class ReqDelRechargeMessage : public MessageOf<ReqDelRechargeMessage, 303203> {
public:
    const std::string& GoodsId() const { return goodsId; }
    void GoodsId(std::string in) { goodsId = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("goodsId", goodsId);
    }

    std::string goodsId;
};

// ---- the recharge list and the answers to paid products ----

// Asks for the recharge list; an empty body.
class ReqRechargesMessage : public MessageOf<ReqRechargesMessage, 303201> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// A paid product granted: `goodsId` its t_gemStore key ("190016" the QQ membership).
class ResRechargeMessage : public MessageOf<ResRechargeMessage, 303101> {
public:
    const std::string& GoodsId() const { return goodsId; }
    void GoodsId(std::string in) { goodsId = std::move(in); }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("goodsId", goodsId);
        v.List("rewards", rewards);
    }

    std::string goodsId;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// The recharge list with the player's totals, the Mira gem box counters and the week's honour figures.
class ResRechargesMessage : public MessageOf<ResRechargesMessage, 303102> {
public:
    const std::vector<std::shared_ptr<::RechargeInfo>>& Recharges() const { return recharges; }
    std::vector<std::shared_ptr<::RechargeInfo>>& Recharges() { return recharges; }
    void Recharges(std::vector<std::shared_ptr<::RechargeInfo>> in) { recharges = std::move(in); }
    std::int32_t RechargeMoney() const { return rechargeMoney; }
    void RechargeMoney(std::int32_t in) { rechargeMoney = in; }
    std::int32_t RechargeDiamond() const { return rechargeDiamond; }
    void RechargeDiamond(std::int32_t in) { rechargeDiamond = in; }
    std::int32_t MilaCanBuyTimes() const { return milaCanBuyTimes; }
    void MilaCanBuyTimes(std::int32_t in) { milaCanBuyTimes = in; }
    std::int32_t NextMilaAblePackageCount() const { return nextMilaAblePackageCount; }
    void NextMilaAblePackageCount(std::int32_t in) { nextMilaAblePackageCount = in; }
    std::int32_t WeekFirstGradeHonor() const { return weekFirstGradeHonor; }
    void WeekFirstGradeHonor(std::int32_t in) { weekFirstGradeHonor = in; }
    std::int32_t WeekSecondGradeHonor() const { return weekSecondGradeHonor; }
    void WeekSecondGradeHonor(std::int32_t in) { weekSecondGradeHonor = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("recharges", recharges);
        v.Int("rechargeMoney", rechargeMoney);
        v.Int("rechargeDiamond", rechargeDiamond);
        v.Int("milaCanBuyTimes", milaCanBuyTimes);
        v.Int("nextMilaAblePackageCount", nextMilaAblePackageCount);
        v.Int("weekFirstGradeHonor", weekFirstGradeHonor);
        v.Int("weekSecondGradeHonor", weekSecondGradeHonor);
    }

    std::vector<std::shared_ptr<::RechargeInfo>> recharges;
    std::int32_t rechargeMoney = 0;
    std::int32_t rechargeDiamond = 0;
    std::int32_t milaCanBuyTimes = 0;
    std::int32_t nextMilaAblePackageCount = 0;
    std::int32_t weekFirstGradeHonor = 0;
    std::int32_t weekSecondGradeHonor = 0;
};

// The server's result for a product order; the client only logs it.
class ResBuyRechargeMessage : public MessageOf<ResBuyRechargeMessage, 303103> {
public:
    const std::string& GoodsId() const { return goodsId; }
    void GoodsId(std::string in) { goodsId = std::move(in); }
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("goodsId", goodsId);
        v.Int("result", result);
    }

    std::string goodsId;
    std::int32_t result = 0;
};

// Registers the messages of this file (with the handlers of its answers).
void RegisterRechargeMessages(MessageCatalogue& catalogue);
