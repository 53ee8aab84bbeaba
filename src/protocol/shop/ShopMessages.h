#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"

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

// Registers the requests of this file.
void RegisterShopMessages(MessageCatalogue& catalogue);
