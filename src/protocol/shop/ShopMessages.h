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
#define ReqBuyGoodsMessage_FIELDS(F)           \
    F(Int, std::int32_t, shopType, ShopType)   \
    F(Int, std::int32_t, mallIndex, MallIndex) \
    F(Int, std::int32_t, goodsId, GoodsId)
class ReqBuyGoodsMessage : public MessageOf<ReqBuyGoodsMessage, 113203> {
    RECORD_FIELDS(ReqBuyGoodsMessage_FIELDS)
};
#undef ReqBuyGoodsMessage_FIELDS

// The gift shop opened.
class ReqHotCardShopMessage : public EmptyMessageOf<ReqHotCardShopMessage, 113204> {};

// ---- the refreshable shops: refresh counts, refreshes, goods and purchase answers ----
// `shopType` is a PurchaseLocation: 1 the dust store, 2 the mystery store, 3 the gift-pack shop.

// Asks for a shop's refresh count.
#define ReqShopRefreshTimesMessage_FIELDS(F) \
    F(Int, std::int32_t, shopType, ShopType)
class ReqShopRefreshTimesMessage : public MessageOf<ReqShopRefreshTimesMessage, 113201> {
    RECORD_FIELDS(ReqShopRefreshTimesMessage_FIELDS)
};
#undef ReqShopRefreshTimesMessage_FIELDS

// Refreshes a shop; `refreshTimes` the count the shop screen holds.
#define ReqShopRefreshMessage_FIELDS(F)              \
    F(Int, std::int32_t, shopType, ShopType)         \
    F(Int, std::int32_t, refreshTimes, RefreshTimes)
class ReqShopRefreshMessage : public MessageOf<ReqShopRefreshMessage, 113202> {
    RECORD_FIELDS(ReqShopRefreshMessage_FIELDS)
};
#undef ReqShopRefreshMessage_FIELDS

// A shop's goods in slot order; `isAllGot` 1 when it has nothing left to offer.
#define ResGoodsMessage_FIELDS(F)                                    \
    F(Int, std::int32_t, shopType, ShopType)                         \
    F(Int, std::int32_t, refreshTimes, RefreshTimes)                 \
    F(List, std::vector<std::shared_ptr<::GoodsInfo>>, goods, Goods) \
    F(Int, std::int32_t, isAllGot, IsAllGot)                         \
    F(Int, std::int32_t, nextRefreshTime, NextRefreshTime)
class ResGoodsMessage : public MessageOf<ResGoodsMessage, 113101> {
    RECORD_FIELDS(ResGoodsMessage_FIELDS)
};
#undef ResGoodsMessage_FIELDS

// A shop's refresh count.
#define ResShopRefreshTimesMessage_FIELDS(F)         \
    F(Int, std::int32_t, shopType, ShopType)         \
    F(Int, std::int32_t, refreshTimes, RefreshTimes)
class ResShopRefreshTimesMessage : public MessageOf<ResShopRefreshTimesMessage, 113102> {
    RECORD_FIELDS(ResShopRefreshTimesMessage_FIELDS)
};
#undef ResShopRefreshTimesMessage_FIELDS

// A refresh's answer: `result` below 1 refreshed, 1 abnormal count, 2 limit reached, 3 not enough currency.
#define ResShopRefreshResultMessage_FIELDS(F)        \
    F(Int, std::int32_t, shopType, ShopType)         \
    F(Int, std::int32_t, refreshTimes, RefreshTimes) \
    F(Int, std::int32_t, result, Result)
class ResShopRefreshResultMessage : public MessageOf<ResShopRefreshResultMessage, 113103> {
    RECORD_FIELDS(ResShopRefreshResultMessage_FIELDS)
};
#undef ResShopRefreshResultMessage_FIELDS

// A goods purchase's answer: `mallIndex` the slot (shops 1 and 2) or the good's id (shop 3); `result` 0
// bought, 1 to 6 refused; `goods` what the player received.
#define ResBuyGoodsResultMessage_FIELDS(F)                        \
    F(Int, std::int32_t, shopType, ShopType)                      \
    F(Int, std::int32_t, mallIndex, MallIndex)                    \
    F(Int, std::int32_t, result, Result)                          \
    F(List, std::vector<std::shared_ptr<::Reward>>, goods, Goods)
class ResBuyGoodsResultMessage : public MessageOf<ResBuyGoodsResultMessage, 113104> {
    RECORD_FIELDS(ResBuyGoodsResultMessage_FIELDS)
};
#undef ResBuyGoodsResultMessage_FIELDS

// Registers the messages of this file (with the handlers of its answers).
void RegisterShopMessages(MessageCatalogue& catalogue);
