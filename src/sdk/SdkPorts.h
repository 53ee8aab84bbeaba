#pragma once

#include <cstdint>
#include <string>

#include "sdk/SdkTypes.h"

namespace engine {
class SceneObject;
}

// The bridge's neighbours that may not have landed in full: one small interface each, whose default calls
// what exists today, so tests can register recording fakes (AppHook<ShopPort>::Set).

// The shop system and its two stores.
class ShopPort {
public:
    virtual ~ShopPort() = default;
    // ShopSystem.CallBackSDKPayType and the two price lists, through the shop layer's answer routes
    // (which read the JSON and never log it: it carries order ids and tokens).
    virtual void CallBackSDKPayType(ResultCode rc);
    virtual void OnGetPayList(ResultCode rc, const std::string& json);
    virtual void OnGetProduct(ResultCode rc, const std::string& json);
    // CardsShop.Instance.OpenAds and CardsOtherShop.Instance.OpenAds, skipped when the store is not open.
    virtual void DustStoreOpenAds();
    virtual void MysteryStoreOpenAds();
};

// The reward cell of the QQ reward template; the default refreshes its UIRewardItemForm.
class RewardItemPort {
public:
    virtual ~RewardItemPort() = default;
    // UIRewardItemForm.Refresh on the cell `item` (a copy of "UI/QQ/UIRewardItemForm").
    virtual void Refresh(engine::SceneObject* item, std::int32_t rewardType, std::int32_t Num, std::int32_t id);
};
