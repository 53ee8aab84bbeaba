#include "protocol/shop/ShopMessages.h"

#include "protocol/shop/ShopHandlers.h"

void RegisterShopMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequest<ReqBuyGoodsMessage>();
    catalogue.AddRequest<ReqHotCardShopMessage>();
    // the refreshable shops: refresh counts, refreshes, goods and purchase answers
    catalogue.AddResponse<ResGoodsMessage, ResGoodsHandler>();
    catalogue.AddResponse<ResShopRefreshTimesMessage, ResShopRefreshTimesHandler>();
    catalogue.AddResponse<ResShopRefreshResultMessage, ResShopRefreshResultHandler>();
    catalogue.AddResponse<ResBuyGoodsResultMessage, ResBuyGoodsResultHandler>();
    catalogue.AddRequest<ReqShopRefreshTimesMessage>();
    catalogue.AddRequest<ReqShopRefreshMessage>();
}
