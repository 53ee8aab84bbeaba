#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/hooks/ShopHooks.h"
#include "net/hooks/BlessHook.h"
#include "net/hooks/CardPackHook.h"
#include "net/hooks/GiftHook.h"
#include "net/hooks/ShopHook.h"
#include "shop/stores/ShopSystem.h"

class CardPackageSystem;
class ShopSystem;
class GiftSystem;
class BlessSystem;

// The hub's shop-layer systems, or none while the hub holds none (before start-up).
namespace shopsystems {
CardPackageSystem* CardPacks();
ShopSystem* Shop();
GiftSystem* Gifts();
BlessSystem* Bless();
// The record of store `location`; none without the shop or the store.
std::shared_ptr<ShopRefreshInfo> StoreRecord(PurchaseLocation location);
// Goods slot `index` of store `location`; none outside the store's slots.
std::shared_ptr<GoodsInfo> GoodsAt(PurchaseLocation location, std::int32_t index);
}  // namespace shopsystems

// The app's shop hook answered from the shop layer: the hub's screen operations (the hub is created on
// first use), the pack counts, the recharge counts and the platform's payment answers.
class ShopLayerHooks : public ShopHooks {
public:
    bool ShopExists() override;
    bool IsHaveNewPlayer() override;
    void Show(std::int32_t type) override;
    void EnterType(std::int32_t enterType) override;
    void ShowShopSection(std::int32_t index) override;
    void PayShow() override;
    void FinishOpenPack() override;
    std::shared_ptr<T_cardshopResolve> CurrentPurchasePack() override;
    void HideShopCanvas() override;
    void HideCardDesObj() override;
    bool isRequesting() override;
    void isRequesting(bool pending) override;
    bool BuyGoods(PurchaseLocation location, std::int32_t index) override;
    std::int32_t GetPlayerCurrency(std::int32_t kind) override;
    Map<std::int32_t, std::int32_t>& PackTimes() override;
    Map<std::string, std::int32_t>& MapRecharge() override;
    std::int32_t PackNum() override;
    void OnPayCallback(std::int32_t code) override;
    void OnPayListCallback(std::int32_t code, const std::string& json) override;
    void OnGetProductCallback(std::int32_t code, const std::string& json) override;
    bool ShopCanvasActive() override;
    void BackOnClick() override;
    Map<std::int32_t, std::shared_ptr<GiftInfo>>& MapGifts() override;
    std::vector<PackOffer> PackStrucs() override;
    std::shared_ptr<SumRechargeInfo> SumInfo() override;
    std::vector<std::int32_t> RewardIDs() override;

private:
    // ShopControl.isRequesting, kept here so it outlives a hub that is closed mid-purchase.
    bool requesting_ = false;
    // What the systems hold before the hub made them: nothing drawn, bought or claimed.
    Map<std::int32_t, std::int32_t> noPackTimes_;
    Map<std::string, std::int32_t> noRecharge_;
    Map<std::int32_t, std::shared_ptr<GiftInfo>> noGifts_;
};

// The bridge's price lists read by exact member name, every member a JSON string; a list that is no array
// of objects, or a member that is no string, throws.
std::vector<ProductJsonObject> ProductsFromJson(const std::string& json);
std::vector<GoodsObject> GoodsObjectsFromJson(const std::string& json);

// The four net hooks, forwarding the protocol's handlers to the systems.
class ShopCardPackHook : public CardPackHook {
public:
    void SetPackages(std::vector<std::shared_ptr<CardPackageInfo>> packages) override;
    void SetAdSalePackageId(std::int32_t packageId) override;
    void InitCardPack(std::int32_t packageId, std::int32_t number) override;
    void InitCardPackinfo(std::shared_ptr<CardPackageInfo> info) override;
    void InitCanBuyinfo(std::shared_ptr<CardPackageCanBuyInfo> info) override;
    void GetPackPayTimes(std::int32_t packageId, std::int32_t payTimes) override;
    void BuyPackCallback(std::shared_ptr<const ResBuyCardPackageMessage> message) override;
    void GeHalfPackage(std::vector<std::int32_t> packageIds) override;
    void ResUpdatePackageCanbuy(std::shared_ptr<const ResUpdatePackageCanbuyMessage> message) override;
};

class ShopStoreHook : public ShopHook {
public:
    void SetShopInfo(std::shared_ptr<const ResGoodsMessage> message) override;
    void ShopRefreshTimes(std::int32_t shopType, std::int32_t refreshTimes) override;
    void ShopRefreshResult(std::int32_t shopType, std::int32_t refreshTimes, std::int32_t result) override;
    void BuyOneCardCallback(std::shared_ptr<const ResBuyGoodsResultMessage> message) override;
    void ResBuyProductOrder(std::shared_ptr<const ResRechargeMessage> message) override;
    void SetRechargeInfo(std::vector<std::shared_ptr<RechargeInfo>> recharges) override;
    void RefreshPayItemType(std::shared_ptr<const ResBuyRechargeMessage> message) override;
};

class ShopGiftHook : public GiftHook {
public:
    void GetGiftMap(std::shared_ptr<GiftInfo> info) override;
    void ShowGiftReward(std::shared_ptr<const ResGiftRewardMessage> message) override;
};

class ShopBlessHook : public BlessHook {
public:
    void OnSetSumRechargeInfo(std::shared_ptr<SumRechargeInfo> info) override;
    void OnSetReward(std::shared_ptr<const ResSumActiveRewardMessage> message) override;
};
