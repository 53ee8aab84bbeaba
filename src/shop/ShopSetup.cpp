#include "shop/ShopSetup.h"

#include <memory>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "engine/runtime/StaticResets.h"
#include "net/Hooks.h"
#include "shop/ShopHooksImpl.h"
#include "shop/packs/CardPackageSystem.h"
#include "shop/recharge/BlessSystem.h"
#include "shop/stores/CardsShop.h"
#include "shop/stores/GiftSystem.h"
#include "shop/stores/ShopSystem.h"

namespace shopsetupdetail {

void ResetShopStatics() {
    CardsShop::Instance = nullptr;
    CardsOtherShop::Instance = nullptr;
}

}  // namespace shopsetupdetail

void InstallShop() {
    if (!engine::StaticResets::IsRegistered("shop")) {
        engine::StaticResets::Register("shop", &shopsetupdetail::ResetShopStatics);
    }
    GameCenter::RegisterSystemFactory("cardPackageSystem", [] { return std::make_unique<CardPackageSystem>(); });
    GameCenter::RegisterSystemFactory("shopSystem", [] { return std::make_unique<ShopSystem>(); });
    GameCenter::RegisterSystemFactory("giftSystem", [] { return std::make_unique<GiftSystem>(); });
    GameCenter::RegisterSystemFactory("blessSystem", [] { return std::make_unique<BlessSystem>(); });
    AppHook<ShopHooks>::Set(std::make_shared<ShopLayerHooks>());
    Hook<CardPackHook>::Set(std::make_shared<ShopCardPackHook>());
    Hook<ShopHook>::Set(std::make_shared<ShopStoreHook>());
    Hook<GiftHook>::Set(std::make_shared<ShopGiftHook>());
    Hook<BlessHook>::Set(std::make_shared<ShopBlessHook>());
}
