/*
 * Ties the shared card store to the mystery section: its lifetime, its locked look and its own
 * texts. Creation registers the store, subscribes it and makes the tiles; start loads the refresh
 * data and draws for the first time; from then on events and Show redraw it. The lock is looked at
 * only when the store is enabled, so an unlock becomes visible the next time the section is shown.
 */
#include "shop/stores/CardsOtherShop.h"

#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/FLogger.h"
#include "shop/ShopHooksImpl.h"
#include "shop/stores/CurrencyUtil.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

void CardsOtherShop::OnCreated() {
    Instance.Set(this);
    Subscribe(Callback<std::int32_t>(engine::Ref<CardsOtherShop>(this), &CardsOtherShop::RefreshBlackMarket));
    CreateTiles();
    LoadRefreshRows();
    BindAdverts();
    AppHook<SdkHooks>::Current().CheckAdsStatus();
    // Comes after the status check, so the offer is hidden at the end of creation whatever that
    // check did.
    CloseAds();
}

void CardsOtherShop::OnEnabled() {
    LockLook();
    AppHook<SdkHooks>::Current().CheckAdsStatus();
}

void CardsOtherShop::OnStarted() {
    const auto& functions = SrcFactory::t_functionContainer;
    const auto row = functions ? functions->GetBean(function) : nullptr;
    if (row) {
        const std::string hint = CurrencyUtil::Instance().GetUnlockDocs(row->Type());
        // The function row's type picks the sentence and its value fills the placeholder: type 1
        // with value 5 reads "after 5 packs" in the tests.
        if (engine::Text* lock = LockText.TryGet()) lock->SetText(Format(hint, row->Value()));
    }
    CountFreeRows();
    InitRefreshUSD();
    // Has to follow InitRefreshUSD, since the refresh texts are worked out from the rows and the
    // free count it loads.
    RefreshBlackMarket(ShopType());
    MakeAdvertGraphic();
}

void CardsOtherShop::OnDestroyed() {
    Unsubscribe(Callback<std::int32_t>(engine::Ref<CardsOtherShop>(this), &CardsOtherShop::RefreshBlackMarket));
    // Cleared only if it still points here, so a store created in the meantime keeps its place.
    if (Instance.Get() == this) Instance.Reset();
}

void CardsOtherShop::Show() {
    if (engine::SceneObject* highlight = tween.TryGet()) highlight->SetActive(false);
    SendRefreshTimes();
    // Draws from the record already held instead of waiting for the reply to the request just
    // sent.
    RefreshBlackMarket(ShopType());
}

void CardsOtherShop::RefreshBlackMarket(std::int32_t shopType) { Rebuild(shopType); }

void CardsOtherShop::LockLook() {
    // A null material gives the images back their plain look, so one loop both greys them and
    // undoes it.
    const std::shared_ptr<engine::Material> grey = Player::IsFunctionUnlocked(function) ? nullptr : UITool::DisColor();
    for (const auto& image : {Icon, cardIcon, cardIconBg}) {
        if (engine::Image* i = image.TryGet()) i->SetMaterial(grey);
    }
}

void CardsOtherShop::LogMissingGoods(std::int32_t goodsId) const {
    FLogger::LogError(" GoodsId   " + std::to_string(goodsId));
}

void CardsOtherShop::ShowFreeRefreshes(std::int32_t left) {
    if (engine::Image* icon = RefreshIcon.TryGet()) icon->Owner()->SetActive(false);
    if (engine::Text* count = RefreshCount.TryGet()) count->SetText(LanguageTool::GetTextByKey("brul_免费次数", left));
}

void RegisterCardsOtherShopType() {
    SCREEN_TYPE(CardsOtherShop)
        SCREEN_METHODS(CardsOtherShop, Show, RefreshCardsShop);
}
