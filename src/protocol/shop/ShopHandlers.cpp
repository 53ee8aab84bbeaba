/*
 * Hands the two refresh answers to the registered ShopHook; the result answer then broadcasts
 * UIShop_Refresh with its shop type, even when no hook is registered or the refresh failed.
 */
#include "protocol/shop/ShopHandlers.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/ShopHook.h"

void ResShopRefreshTimesHandler::Action() {
    const auto& m = Msg();
    if (auto shop = Require<ShopHook>()) shop->ShopRefreshTimes(m.ShopType(), m.RefreshTimes());
}

void ResShopRefreshResultHandler::Action() {
    const auto& m = Msg();
    if (auto shop = Require<ShopHook>()) shop->ShopRefreshResult(m.ShopType(), m.RefreshTimes(), m.Result());
    EventManager::Instance().Broadcast(UIEventDefine::UIShop_Refresh, m.ShopType());
}

