/*
 * Fills the registries the rest of the client reads the shop layer through: the static-reset list,
 * GameCenter's systems, the hook slots and the script types. InstallShop passes types, keys,
 * function pointers and new hook objects, and leaves the systems for the hub's own start-up.
 * ResetShopStatics is handed over as a function and does its work when the registry calls it.
 */
#include "shop/ShopSetup.h"

#include <memory>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "engine/runtime/StaticResets.h"
#include "net/hooks/BlessHook.h"
#include "net/hooks/CardPackHook.h"
#include "net/hooks/GiftHook.h"
#include "net/hooks/PackShopHook.h"
#include "net/hooks/ShopHook.h"
#include "shop/ShopHooksImpl.h"
#include "shop/packs/CardPack.h"
#include "shop/packs/CardInPack.h"
#include "shop/packs/CardPackAni.h"
#include "shop/packs/CardPackPurchase.h"
#include "shop/packs/CardPackageDetailShow.h"
#include "shop/packs/CardPackageSystem.h"
#include "shop/packs/CardPaskCt.h"
#include "shop/packs/OpenPackageBack.h"
#include "shop/packs/PackShop.h"
#include "shop/packs/UIFragmentPackForm.h"
#include "shop/recharge/NewPlayerPeck.h"
#include "shop/recharge/PackDetailShow.h"
#include "shop/recharge/PayItem.h"
#include "shop/recharge/PayShop.h"
#include "shop/recharge/BlessSystem.h"
#include "shop/stores/BonusMessageBox.h"
#include "shop/stores/CardInShop.h"
#include "shop/stores/GiftShopItem.h"
#include "shop/stores/UIGetFragmentForm.h"
#include "shop/stores/UIGiftCardItem.h"
#include "shop/stores/CardsShop.h"
#include "shop/stores/GiftSystem.h"
#include "shop/stores/GiftsShop.h"
#include "shop/stores/ShopControl.h"
#include "shop/stores/ShopSystem.h"

namespace shopsetupdetail {

// Puts the layer's static state back to its start. A new static Instance in this layer needs a
// line here, or its value outlives the reset.
void ResetShopStatics() {
    CardsShop::Instance.Reset();
    CardsOtherShop::Instance.Reset();
    // ShopControl and CardPackPurchase are reset as whole classes through their own functions, not
    // through a single Instance.
    ShopControl::ResetStatics();
    CardPackPurchase::ResetStatics();
    PackShop::Instance.Reset();
    GiftsShop::Instance.Reset();
    NewPlayerPeck::Instance.Reset();
    PayShop::Instance.Reset();
    PaymentShop::Instance.Reset();
    CardPackageDetailShow::Instance.Reset();
    CardPackAni::Instance.Reset();
}

}  // namespace shopsetupdetail

void InstallShop() {
    // Hands over the function's address under the name "shop"; nothing is reset at this point.
    engine::StaticResets::Register("shop", &shopsetupdetail::ResetShopStatics);
    GameCenter::RegisterSystem<CardPackageSystem>("cardPackageSystem");
    GameCenter::RegisterSystem<ShopSystem>("shopSystem");
    GameCenter::RegisterSystem<GiftSystem>("giftSystem");
    GameCenter::RegisterSystem<BlessSystem>("blessSystem");
    // Each slot gets a newly made shared object on every call, so a second InstallShop puts in
    // fresh hooks.
    AppHook<ShopHooks>::Set(std::make_shared<ShopLayerHooks>());
    Hook<CardPackHook>::Set(std::make_shared<ShopCardPackHook>());
    Hook<ShopHook>::Set(std::make_shared<ShopStoreHook>());
    Hook<GiftHook>::Set(std::make_shared<ShopGiftHook>());
    Hook<BlessHook>::Set(std::make_shared<ShopBlessHook>());
    Hook<PackShopHook>::Set(std::make_shared<PackShopLayerHook>());
    // Makes the scripts known by type, with the handlers and child paths their templates refer to
    // by name; CardInPack, for one, records ClickCard and its ChildPaths.
    RegisterShopControlType();
    RegisterPackShopType();
    RegisterCardPackType();
    RegisterPayItemType();
    RegisterPayShopTypes();
    RegisterPackDetailShowType();
    RegisterNewPlayerPeckType();
    RegisterCardPackageDetailShowType();
    RegisterCardInShopType();
    RegisterCardsShopType();
    RegisterCardsOtherShopType();
    InstallBonusMessageBox();
    RegisterUIGetFragmentFormType();
    RegisterUIGiftCardItemType();
    RegisterGiftsShopType();
    RegisterGiftShopItemType();
    RegisterUIFragmentPackFormType();
    RegisterCardPaskCtType();
    RegisterOpenPackageBackType();
    RegisterCardInPackType();
    RegisterCardPackAniType();
}
