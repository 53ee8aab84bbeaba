#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The recharge module (303): a platform payment's product.

// Announces a payment for a recharge product (a t_gemStore row id).
#define ReqBuyRechargeMessage_FIELDS(F)      \
    F(String, std::string, goodsId, GoodsId)
class ReqBuyRechargeMessage : public MessageOf<ReqBuyRechargeMessage, 303202> {
    RECORD_FIELDS(ReqBuyRechargeMessage_FIELDS)
};
#undef ReqBuyRechargeMessage_FIELDS

// Drops a pending recharge product; nothing in the client sends it.
#define ReqDelRechargeMessage_FIELDS(F)      \
    F(String, std::string, goodsId, GoodsId)
class ReqDelRechargeMessage : public MessageOf<ReqDelRechargeMessage, 303203> {
    RECORD_FIELDS(ReqDelRechargeMessage_FIELDS)
};
#undef ReqDelRechargeMessage_FIELDS

// ---- the recharge list and the answers to paid products ----

// Asks for the recharge list; an empty body.
class ReqRechargesMessage : public EmptyMessageOf<ReqRechargesMessage, 303201> {};

// A paid product granted: `goodsId` its t_gemStore key ("190016" the QQ membership).
#define ResRechargeMessage_FIELDS(F)                                  \
    F(String, std::string, goodsId, GoodsId)                          \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResRechargeMessage : public MessageOf<ResRechargeMessage, 303101> {
    RECORD_FIELDS(ResRechargeMessage_FIELDS)
};
#undef ResRechargeMessage_FIELDS

// The recharge list with the player's totals, the Mira gem box counters and the week's honour figures.
#define ResRechargesMessage_FIELDS(F)                                           \
    F(List, std::vector<std::shared_ptr<::RechargeInfo>>, recharges, Recharges) \
    F(Int, std::int32_t, rechargeMoney, RechargeMoney)                          \
    F(Int, std::int32_t, rechargeDiamond, RechargeDiamond)                      \
    F(Int, std::int32_t, milaCanBuyTimes, MilaCanBuyTimes)                      \
    F(Int, std::int32_t, nextMilaAblePackageCount, NextMilaAblePackageCount)    \
    F(Int, std::int32_t, weekFirstGradeHonor, WeekFirstGradeHonor)              \
    F(Int, std::int32_t, weekSecondGradeHonor, WeekSecondGradeHonor)
class ResRechargesMessage : public MessageOf<ResRechargesMessage, 303102> {
    RECORD_FIELDS(ResRechargesMessage_FIELDS)
};
#undef ResRechargesMessage_FIELDS

// The server's result for a product order; the client only logs it.
#define ResBuyRechargeMessage_FIELDS(F)      \
    F(String, std::string, goodsId, GoodsId) \
    F(Int, std::int32_t, result, Result)
class ResBuyRechargeMessage : public MessageOf<ResBuyRechargeMessage, 303103> {
    RECORD_FIELDS(ResBuyRechargeMessage_FIELDS)
};
#undef ResBuyRechargeMessage_FIELDS

// Registers the messages of this file (with the handlers of its answers).
void RegisterRechargeMessages(MessageCatalogue& catalogue);
