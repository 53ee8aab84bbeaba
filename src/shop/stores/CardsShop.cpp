/*
 * Drives the dust store's section through its screen life. Creation publishes the live store and
 * hooks it to the refresh event, start creates the tiles and then fills them through the inherited
 * Rebuild, and destruction undoes the subscription and the published slot.
 */
#include "shop/stores/CardsShop.h"

#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "shop/ShopHooksImpl.h"
#include "ui/lang/LanguageTool.h"

void CardsShop::OnCreated() {
    Instance.Set(this);
    Subscribe(Callback<std::int32_t>(engine::Ref<CardsShop>(this), &CardsShop::RefreshGoods));
    CloseAds();
    BindAdverts();
    AppHook<SdkHooks>::Current().CheckAdsStatus();
}

void CardsShop::OnStarted() {
    CreateTiles();
    InitRefreshUSD();
    // Runs after CreateTiles, so the first fill finds its tiles without waiting for a refresh
    // event.
    RefreshGoods(ShopType());
    MakeAdvertGraphic();
}

void CardsShop::OnDestroyed() {
    Unsubscribe(Callback<std::int32_t>(engine::Ref<CardsShop>(this), &CardsShop::RefreshGoods));
    // The slot is emptied only while it still holds this store; one that has already taken its
    // place stays reachable.
    if (Instance.Get() == this) Instance.Reset();
}

void CardsShop::RefreshGoods(std::int32_t shopType) { Rebuild(shopType); }

void CardsShop::LogMissingGoods(std::int32_t goodsId) const {
    FLogger::LogError("type : " + std::to_string(ShopType()) + "---GoodsId---" + std::to_string(goodsId));
}

void CardsShop::ShowFreeRefreshes(std::int32_t left) {
    if (engine::Image* icon = RefreshIcon.TryGet()) {
        if (!icon->Owner()->ActiveInHierarchy()) icon->Owner()->SetActive(true);
    }
    if (engine::Text* count = RefreshCount.TryGet()) count->SetText(LanguageTool::GetTextByKey("brul_今日免费刷新次数", left));
}

void RegisterCardsShopType() {
    SCREEN_TYPE(CardsShop)
        SCREEN_METHODS(CardsShop, Show, RefreshCardsShop);
}
