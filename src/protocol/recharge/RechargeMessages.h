#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"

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

// Registers the requests of this file.
void RegisterRechargeMessages(MessageCatalogue& catalogue);
