/*
 * Forwards payment answers to the shop hooks, advertisement offers to whichever store is open, and
 * reward data to the reward cell's form. The ports hold no state and look up their target on each
 * call, so a hook or store replaced later is picked up.
 */
#include "sdk/SdkPorts.h"

#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "engine/objects/SceneObject.h"
#include "foundation/FLogger.h"
#include "rewards/welfare/qq/UIRewardItemForm.h"
#include "shop/stores/CardsShop.h"

void SdkShopPort::CallBackSDKPayType(ResultCode rc) {
    // The hook takes plain integers, so the result code crosses this layer as its numeric value.
    AppHook<ShopHooks>::Current().OnPayCallback(static_cast<std::int32_t>(rc));
}

void SdkShopPort::OnGetPayList(ResultCode rc, const std::string& json) {
    AppHook<ShopHooks>::Current().OnPayListCallback(static_cast<std::int32_t>(rc), json);
}

void SdkShopPort::OnGetProduct(ResultCode rc, const std::string& json) {
    AppHook<ShopHooks>::Current().OnGetProductCallback(static_cast<std::int32_t>(rc), json);
}

void SdkShopPort::DustStoreOpenAds() {
    if (CardsShop* store = CardsShop::Instance.Get()) store->OpenAds();
}

void SdkShopPort::MysteryStoreOpenAds() {
    if (CardsOtherShop* store = CardsOtherShop::Instance.Get()) store->OpenAds();
}

void SdkRewardItemPort::Refresh(engine::SceneObject* item, std::int32_t rewardType, std::int32_t Num, std::int32_t id) {
    UIRewardItemForm* cell = item != nullptr ? item->GetComponent<UIRewardItemForm>() : nullptr;
    // A null item and an item without the component both end here; the reward is logged and
    // skipped, not treated as fatal.
    if (cell == nullptr) {
        FLogger::LogWarning("the reward cell has no UIRewardItemForm: reward " + std::to_string(rewardType) + " not shown");
        return;
    }
    cell->Refresh(rewardType, Num, id);
}
