#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The shop module (113): a stall purchase in the dust or mystery store and the gift shop's opening.

// Buys a stall: `shopType` the store (1 dust, 2 mystery), `mallIndex` the stall's place, `goodsId` its t_library row.
RECORD_MESSAGE(ReqBuyGoodsMessage, 113203,
    (Int, std::int32_t, shopType, ShopType)
    (Int, std::int32_t, mallIndex, MallIndex)
    (Int, std::int32_t, goodsId, GoodsId));

// The gift shop opened.
class ReqHotCardShopMessage : public EmptyMessageOf<ReqHotCardShopMessage, 113204> {};

// ---- the refreshable shops: refresh counts, refreshes, goods and purchase answers ----
// `shopType` is a PurchaseLocation: 1 the dust store, 2 the mystery store, 3 the gift-pack shop.

// Asks for a shop's refresh count.
RECORD_MESSAGE(ReqShopRefreshTimesMessage, 113201, (Int, std::int32_t, shopType, ShopType));

// Refreshes a shop; `refreshTimes` the count the shop screen holds.
RECORD_MESSAGE(ReqShopRefreshMessage, 113202,
    (Int, std::int32_t, shopType, ShopType)
    (Int, std::int32_t, refreshTimes, RefreshTimes));

// A shop's goods in slot order; `isAllGot` 1 when it has nothing left to offer.
RECORD_MESSAGE(ResGoodsMessage, 113101,
    (Int, std::int32_t, shopType, ShopType)
    (Int, std::int32_t, refreshTimes, RefreshTimes)
    (List, std::vector<std::shared_ptr<::GoodsInfo>>, goods, Goods)
    (Int, std::int32_t, isAllGot, IsAllGot)
    (Int, std::int32_t, nextRefreshTime, NextRefreshTime));

// A shop's refresh count.
RECORD_MESSAGE(ResShopRefreshTimesMessage, 113102,
    (Int, std::int32_t, shopType, ShopType)
    (Int, std::int32_t, refreshTimes, RefreshTimes));

// A refresh's answer: `result` below 1 refreshed, 1 abnormal count, 2 limit reached, 3 not enough currency.
RECORD_MESSAGE(ResShopRefreshResultMessage, 113103,
    (Int, std::int32_t, shopType, ShopType)
    (Int, std::int32_t, refreshTimes, RefreshTimes)
    (Int, std::int32_t, result, Result));

// A goods purchase's answer: `mallIndex` the slot (shops 1 and 2) or the good's id (shop 3); `result` 0
// bought, 1 to 6 refused; `goods` what the player received.
RECORD_MESSAGE(ResBuyGoodsResultMessage, 113104,
    (Int, std::int32_t, shopType, ShopType)
    (Int, std::int32_t, mallIndex, MallIndex)
    (Int, std::int32_t, result, Result)
    (List, std::vector<std::shared_ptr<::Reward>>, goods, Goods));

// Registers the messages of this file (with the handlers of its answers).
void RegisterShopMessages(MessageCatalogue& catalogue);
