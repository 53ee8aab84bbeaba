#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The shop module (113): a stall purchase in the dust or mystery store and the gift shop's opening.

// Buys a stall: `shopType` the store (1 dust, 2 mystery), `mallIndex` the stall's place, `goodsId` its t_library row.
class ReqBuyGoodsMessage : public MessageOf<ReqBuyGoodsMessage, 113203> {
public:
    std::int32_t ShopType() const { return shopType; }
    void ShopType(std::int32_t in) { shopType = in; }
    std::int32_t MallIndex() const { return mallIndex; }
    void MallIndex(std::int32_t in) { mallIndex = in; }
    std::int32_t GoodsId() const { return goodsId; }
    void GoodsId(std::int32_t in) { goodsId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("shopType", shopType);
        v.Int("mallIndex", mallIndex);
        v.Int("goodsId", goodsId);
    }

    std::int32_t shopType = 0;
    std::int32_t mallIndex = 0;
    std::int32_t goodsId = 0;
};

// The gift shop opened.
class ReqHotCardShopMessage : public MessageOf<ReqHotCardShopMessage, 113204> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// ---- the refreshable shops: refresh counts, refreshes, goods and purchase answers ----
// `shopType` is a PurchaseLocation: 1 the dust store, 2 the mystery store, 3 the gift-pack shop.

// Asks for a shop's refresh count.
class ReqShopRefreshTimesMessage : public MessageOf<ReqShopRefreshTimesMessage, 113201> {
public:
    std::int32_t ShopType() const { return shopType; }
    void ShopType(std::int32_t in) { shopType = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("shopType", shopType);
    }

    std::int32_t shopType = 0;
};

// Refreshes a shop; `refreshTimes` the count the shop screen holds.
class ReqShopRefreshMessage : public MessageOf<ReqShopRefreshMessage, 113202> {
public:
    std::int32_t ShopType() const { return shopType; }
    void ShopType(std::int32_t in) { shopType = in; }
    std::int32_t RefreshTimes() const { return refreshTimes; }
    void RefreshTimes(std::int32_t in) { refreshTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("shopType", shopType);
        v.Int("refreshTimes", refreshTimes);
    }

    std::int32_t shopType = 0;
    std::int32_t refreshTimes = 0;
};

// A shop's goods in slot order; `isAllGot` 1 when it has nothing left to offer.
class ResGoodsMessage : public MessageOf<ResGoodsMessage, 113101> {
public:
    std::int32_t ShopType() const { return shopType; }
    void ShopType(std::int32_t in) { shopType = in; }
    std::int32_t RefreshTimes() const { return refreshTimes; }
    void RefreshTimes(std::int32_t in) { refreshTimes = in; }
    const std::vector<std::shared_ptr<::GoodsInfo>>& Goods() const { return goods; }
    std::vector<std::shared_ptr<::GoodsInfo>>& Goods() { return goods; }
    void Goods(std::vector<std::shared_ptr<::GoodsInfo>> in) { goods = std::move(in); }
    std::int32_t IsAllGot() const { return isAllGot; }
    void IsAllGot(std::int32_t in) { isAllGot = in; }
    std::int32_t NextRefreshTime() const { return nextRefreshTime; }
    void NextRefreshTime(std::int32_t in) { nextRefreshTime = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("shopType", shopType);
        v.Int("refreshTimes", refreshTimes);
        v.List("goods", goods);
        v.Int("isAllGot", isAllGot);
        v.Int("nextRefreshTime", nextRefreshTime);
    }

    std::int32_t shopType = 0;
    std::int32_t refreshTimes = 0;
    std::vector<std::shared_ptr<::GoodsInfo>> goods;
    std::int32_t isAllGot = 0;
    std::int32_t nextRefreshTime = 0;
};

// A shop's refresh count.
class ResShopRefreshTimesMessage : public MessageOf<ResShopRefreshTimesMessage, 113102> {
public:
    std::int32_t ShopType() const { return shopType; }
    void ShopType(std::int32_t in) { shopType = in; }
    std::int32_t RefreshTimes() const { return refreshTimes; }
    void RefreshTimes(std::int32_t in) { refreshTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("shopType", shopType);
        v.Int("refreshTimes", refreshTimes);
    }

    std::int32_t shopType = 0;
    std::int32_t refreshTimes = 0;
};

// A refresh's answer: `result` below 1 refreshed, 1 abnormal count, 2 limit reached, 3 not enough currency.
class ResShopRefreshResultMessage : public MessageOf<ResShopRefreshResultMessage, 113103> {
public:
    std::int32_t ShopType() const { return shopType; }
    void ShopType(std::int32_t in) { shopType = in; }
    std::int32_t RefreshTimes() const { return refreshTimes; }
    void RefreshTimes(std::int32_t in) { refreshTimes = in; }
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("shopType", shopType);
        v.Int("refreshTimes", refreshTimes);
        v.Int("result", result);
    }

    std::int32_t shopType = 0;
    std::int32_t refreshTimes = 0;
    std::int32_t result = 0;
};

// A goods purchase's answer: `mallIndex` the slot (shops 1 and 2) or the good's id (shop 3); `result` 0
// bought, 1 to 6 refused; `goods` what the player received.
class ResBuyGoodsResultMessage : public MessageOf<ResBuyGoodsResultMessage, 113104> {
public:
    std::int32_t ShopType() const { return shopType; }
    void ShopType(std::int32_t in) { shopType = in; }
    std::int32_t MallIndex() const { return mallIndex; }
    void MallIndex(std::int32_t in) { mallIndex = in; }
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::vector<std::shared_ptr<::Reward>>& Goods() const { return goods; }
    std::vector<std::shared_ptr<::Reward>>& Goods() { return goods; }
    void Goods(std::vector<std::shared_ptr<::Reward>> in) { goods = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("shopType", shopType);
        v.Int("mallIndex", mallIndex);
        v.Int("result", result);
        v.List("goods", goods);
    }

    std::int32_t shopType = 0;
    std::int32_t mallIndex = 0;
    std::int32_t result = 0;
    std::vector<std::shared_ptr<::Reward>> goods;
};

// Registers the messages of this file (with the handlers of its answers).
void RegisterShopMessages(MessageCatalogue& catalogue);
