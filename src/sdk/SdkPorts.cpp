#include "sdk/SdkPorts.h"

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "shop/stores/CardsShop.h"

void ShopPort::CallBackSDKPayType(ResultCode rc) {
    AppHook<ShopHooks>::Current().OnPayCallback(static_cast<std::int32_t>(rc));
}

void ShopPort::OnGetPayList(ResultCode rc, const std::string& json) {
    AppHook<ShopHooks>::Current().OnPayListCallback(static_cast<std::int32_t>(rc), json);
}

void ShopPort::OnGetProduct(ResultCode rc, const std::string& json) {
    AppHook<ShopHooks>::Current().OnGetProductCallback(static_cast<std::int32_t>(rc), json);
}

// The stores have no video button yet: the call is recorded while one of them is open.
void ShopPort::DustStoreOpenAds() {
    if (CardsShop::Instance.TryGet() != nullptr) CallLog::Add("CardsShop.OpenAds");
}

void ShopPort::MysteryStoreOpenAds() {
    if (CardsOtherShop::Instance.TryGet() != nullptr) CallLog::Add("CardsOtherShop.OpenAds");
}

// The reward cell has not landed: the call is recorded.
void RewardItemPort::Refresh(engine::SceneObject*, std::int32_t rewardType, std::int32_t Num, std::int32_t id) {
    CallLog::Add("UIRewardItemForm.Refresh " + std::to_string(rewardType) + " " + std::to_string(Num) + " " +
                 std::to_string(id));
}
