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
RECORD_MESSAGE(ReqBuyRechargeMessage, 303202, (String, std::string, goodsId, GoodsId));

// Drops a pending recharge product; nothing in the client sends it.
RECORD_MESSAGE(ReqDelRechargeMessage, 303203, (String, std::string, goodsId, GoodsId));

// ---- the recharge list and the answers to paid products ----

// Asks for the recharge list; an empty body.
class ReqRechargesMessage : public EmptyMessageOf<ReqRechargesMessage, 303201> {};

// A paid product granted: `goodsId` its t_gemStore key ("190016" the QQ membership).
RECORD_MESSAGE(ResRechargeMessage, 303101,
    (String, std::string, goodsId, GoodsId)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// The recharge list with the player's totals, the Mira gem box counters and the week's honour figures.
RECORD_MESSAGE(ResRechargesMessage, 303102,
    (List, std::vector<std::shared_ptr<::RechargeInfo>>, recharges, Recharges)
    (Int, std::int32_t, rechargeMoney, RechargeMoney)
    (Int, std::int32_t, rechargeDiamond, RechargeDiamond)
    (Int, std::int32_t, milaCanBuyTimes, MilaCanBuyTimes)
    (Int, std::int32_t, nextMilaAblePackageCount, NextMilaAblePackageCount)
    (Int, std::int32_t, weekFirstGradeHonor, WeekFirstGradeHonor)
    (Int, std::int32_t, weekSecondGradeHonor, WeekSecondGradeHonor));

// The server's result for a product order; the client only logs it.
RECORD_MESSAGE(ResBuyRechargeMessage, 303103,
    (String, std::string, goodsId, GoodsId)
    (Int, std::int32_t, result, Result));

// Registers the messages of this file (with the handlers of its answers).
void RegisterRechargeMessages(MessageCatalogue& catalogue);
