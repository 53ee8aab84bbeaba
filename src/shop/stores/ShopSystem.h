#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/LogicSystem.h"
#include "app/hooks/ShopHooks.h"
#include "app/hooks/Money.h"
#include "config/tables/ShopTables.h"
#include "hashmap/Map.h"
#include "protocol/recharge/RechargeMessages.h"
#include "protocol/records/RewardRecords.h"
#include "protocol/shop/ShopMessages.h"

// Which channel pays for recharge goods, and the regional page's country.
enum class OverseaArea : std::int32_t { google = 0, bluePay = 1 };
enum class PaymentArea : std::int32_t { Thailand = 0, Indonesia = 1 };

// One store's state as the server last told it. The goods records are the received ones.
struct ShopRefreshInfo {
    PurchaseLocation Location = PurchaseLocation::None;
    std::int32_t RefreshTimes = 0;
    std::vector<std::shared_ptr<GoodsInfo>> Goods;
    std::int32_t NextRefreshTime = 0;
    std::int32_t IsAllGot = 0;
};

// The payment being made. `Price` is in micros (millionths of the currency unit), never a float.
struct PayItemInfo {
    std::string CurrencyCode;
    std::int64_t Price = 0;
    std::string Description;
    std::string item_id;
    std::string ProductName;
    std::string ExtrasParams;
    OverseaArea Area = OverseaArea::google;

    // The log form: product, currency and amount only (the extras are the caller's own data).
    std::string ToString() const;
};

// One product of the platform store, read from the bridge's JSON by member name; every member a string.
struct ProductJsonObject {
    std::string productId;
    std::string price;
    std::string price_amount_micros;
    std::string price_currency_code;
};

// The regional channel's price of one product, and the iOS store's.
struct GoodsObject {
    std::string productId;
    std::string price;
    std::string currency;
};

struct IOSProductJsonObject {
    std::string item;
    std::string name;
    std::string name_utf8;
    std::string price;
    std::string discount_price;
    std::string currency;
};

// The client's view of every store but the card-pack store: the refreshable stores' goods and refresh
// counts, the recharge list, the platform's prices; starts a payment through the platform bridge. Goods
// are granted only by the server's recharge message. Main thread only.
class ShopSystem : public LogicSystem {
public:
    // Slots of the dust store and of every other store.
    static constexpr std::int32_t kDustShopSlots = 7;
    static constexpr std::int32_t kOtherShopSlots = 5;
    static constexpr std::int32_t kPurchaseStatistic = 12;

    bool isGetShopList = false;
    bool isGetThirdList = false;
    OverseaArea mOverseaArea = OverseaArea::google;
    PaymentArea mPaymentArea = PaymentArea::Indonesia;
    std::map<std::string, ProductJsonObject> GpProductPrices;
    std::map<std::string, GoodsObject> DicGoodsPrices;
    std::map<std::string, IOSProductJsonObject> IOSDicGoodsPrices;
    std::shared_ptr<PayItemInfo> mItemInfo = std::make_shared<PayItemInfo>();
    std::int32_t Currency = 0;
    std::string mPayItemId;
    bool IsFreshSDKSucces = true;

    void Initialization() override {}
    void Update() override {}
    void UnInitialization() override;

    // requests
    void SendReqRechargesMessage();
    void SendReqHotCardShopMessage();
    void SendPayItem(const std::string& mItemId);

    // server answers
    void SetShopInfo(const std::shared_ptr<const ResGoodsMessage>& msg);
    void ShopRefreshTimes(std::int32_t shopType, std::int32_t refreshTimes);
    void ShopRefreshResult(std::int32_t shopType, std::int32_t refreshTimes, std::int32_t result);
    void BuyOneCardCallback(const std::shared_ptr<const ResBuyGoodsResultMessage>& msg);
    void SetRechargeInfo(std::vector<std::shared_ptr<RechargeInfo>> recharges);
    void RefreshPayItemType(const std::shared_ptr<const ResBuyRechargeMessage>& msg);
    void ResBuyProductOrder(const std::shared_ptr<const ResRechargeMessage>& msg);

    // platform answers
    void RefreshStorePrices(const std::vector<ProductJsonObject>& products);
    void RefreshThirdPartyPrices(const std::vector<GoodsObject>& goods);
    void RefreshIosOverseasPrices(const std::vector<IOSProductJsonObject>& items);
    void CallBackSDKPayType(std::int32_t rc);
    void RrefreshJsonSdk(bool flag) { IsFreshSDKSucces = flag; }

    // queries
    std::int32_t GetIsALlGot(std::int32_t type) const;
    bool GetGoodsIsBuy(std::int32_t shopType, std::int32_t goodID) const;
    std::int32_t GetBuyedTimes(const std::string& goodsID) const;
    std::int32_t GetCanBuyTimes(const std::string& goodsID) const;
    const ProductJsonObject* GetProductCache(const T_gemStoreResolve& config) const;
    const GoodsObject* GetProductCacheBypaymentBean(const T_gemStoreResolve& config) const;
    bool CanBuyItem(std::int32_t times, const std::string& goodID) const;

    // payment: the price in micros
    void SetPayItemInfo(const std::string& CurrencyCode, std::int64_t Price, const std::string& Description,
                        const std::string& item_id, const std::string& ProductName, const std::string& ExtrasParams,
                        OverseaArea Area);
    void DoBuyItem();

    const std::vector<std::shared_ptr<RechargeInfo>>& Recharges() const { return rechargeList; }
    Map<std::string, std::int32_t>& MapRecharge() { return mapRecharge; }
    Map<PurchaseLocation, std::shared_ptr<ShopRefreshInfo>>& ShopMap() { return shopMap; }
    Map<std::int32_t, std::int32_t>& CardPackShop() { return cardPackShop; }

private:
    std::vector<std::shared_ptr<RechargeInfo>> rechargeList;
    Map<std::string, std::int32_t> mapRecharge;
    Map<PurchaseLocation, std::shared_ptr<ShopRefreshInfo>> shopMap;
    Map<std::int32_t, std::int32_t> cardPackShop;
    Map<std::string, std::int32_t> mItemPayTimeMaps;
};
