#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/UiForward.h"
#include "sdk/SdkTypes.h"

// The bridge's neighbours of the later layers: one small interface each, installed by InstallSdk with the
// implementations below; tests register recording fakes (AppHook<ShopPort>::Set).

// The shop system and its two stores.
class ShopPort {
public:
    virtual ~ShopPort() = default;
    // ShopSystem.CallBackSDKPayType and the two price lists, through the shop layer's answer routes
    // (which read the JSON and never log it: it carries order ids and tokens).
    virtual void CallBackSDKPayType(ResultCode rc) = 0;
    virtual void OnGetPayList(ResultCode rc, const std::string& json) = 0;
    virtual void OnGetProduct(ResultCode rc, const std::string& json) = 0;
    // CardsShop.Instance.OpenAds and CardsOtherShop.Instance.OpenAds, skipped when the store is not open.
    virtual void DustStoreOpenAds() = 0;
    virtual void MysteryStoreOpenAds() = 0;
};

// The shop layer's answer routes (ShopHooks) and its two stores.
class SdkShopPort : public ShopPort {
public:
    void CallBackSDKPayType(ResultCode rc) override;
    void OnGetPayList(ResultCode rc, const std::string& json) override;
    void OnGetProduct(ResultCode rc, const std::string& json) override;
    void DustStoreOpenAds() override;
    void MysteryStoreOpenAds() override;
};

// The reward cell of the QQ reward template.
class RewardItemPort {
public:
    virtual ~RewardItemPort() = default;
    // UIRewardItemForm.Refresh on the cell `item` (a copy of "UI/QQ/UIRewardItemForm").
    virtual void Refresh(engine::SceneObject* item, std::int32_t rewardType, std::int32_t Num, std::int32_t id) = 0;
};

// The rewards layer's cell: its UIRewardItemForm refreshed.
class SdkRewardItemPort : public RewardItemPort {
public:
    void Refresh(engine::SceneObject* item, std::int32_t rewardType, std::int32_t Num, std::int32_t id) override;
};
