#pragma once

#include "protocol/records/HandlerSupport.h"
#include "protocol/shop/ShopMessages.h"

// The handlers of the shop answers: the shop system (ShopHook) owns the shops.

class ResGoodsHandler : public SharedHandlerOf<ResGoodsMessage> {
public:
    void Action() override;
};

class ResShopRefreshTimesHandler : public SharedHandlerOf<ResShopRefreshTimesMessage> {
public:
    void Action() override;
};

// The shop system takes the result, then UIShop_Refresh goes out with the shop whatever the result: a
// success, which the shop system announces itself, raises it twice.
class ResShopRefreshResultHandler : public SharedHandlerOf<ResShopRefreshResultMessage> {
public:
    void Action() override;
};

class ResBuyGoodsResultHandler : public SharedHandlerOf<ResBuyGoodsResultMessage> {
public:
    void Action() override;
};
