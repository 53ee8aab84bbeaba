#include "protocol/shop/ShopMessages.h"

#include "protocol/shop/ShopHandlers.h"

void RegisterShopMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequests<ReqBuyGoodsMessage, ReqHotCardShopMessage>();
    // the refreshable shops: refresh counts, refreshes, goods and purchase answers
    catalogue.AddResponses<ResGoodsHandler, ResShopRefreshTimesHandler, ResShopRefreshResultHandler,
                           ResBuyGoodsResultHandler>();
    catalogue.AddRequests<ReqShopRefreshTimesMessage, ReqShopRefreshMessage>();
}
