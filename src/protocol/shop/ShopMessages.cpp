#include "protocol/shop/ShopMessages.h"

void RegisterShopMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequest<ReqBuyGoodsMessage>();
    catalogue.AddRequest<ReqHotCardShopMessage>();
}
