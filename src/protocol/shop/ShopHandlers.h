#pragma once

#include "net/hooks/ShopHook.h"
#include "protocol/records/HandlerSupport.h"
#include "protocol/shop/ShopMessages.h"

// The handlers of the shop answers: the shop system (ShopHook) owns the shops.

FORWARD_HANDLER(ResGoodsHandler, ResGoodsMessage, ShopHook, SetShopInfo);
RESPONSE_HANDLER(ResShopRefreshTimesHandler, ResShopRefreshTimesMessage);

// The shop system takes the result, then UIShop_Refresh goes out with the shop whatever the result: a
// success, which the shop system announces itself, raises it twice.
RESPONSE_HANDLER(ResShopRefreshResultHandler, ResShopRefreshResultMessage);

FORWARD_HANDLER(ResBuyGoodsResultHandler, ResBuyGoodsResultMessage, ShopHook, BuyOneCardCallback);
