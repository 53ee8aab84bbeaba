#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "shop/stores/ShopSystem.h"

class UICardSkeleton;

// One tile of a recharge shop: a t_gemStore goods paid with real money, shown either through the Google
// Play road (its product from the platform store's price list) or through the regional road (its goods
// from the regional list), never both. It shows the title, icon and model, the store price, the
// description, the lock and the one-purchase limit, and starts the payment. Main thread only.
class PayItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "PayItem";
    static constexpr const char* kIconFolder = "UI/Shop/";
    static constexpr const char* kModelFolder = "Model/UI/ui_ain/";
    // t_global rows of the gem box: the cards to collect per purchase and the cards of the box.
    static constexpr std::int32_t kGemBoxCardsRow = 27;
    static constexpr std::int32_t kGemBoxSizeRow = 28;

    // The row and its product; none on the other road.
    std::shared_ptr<T_gemStoreResolve> configCache;
    std::shared_ptr<T_gemStoreResolve> thirdCache;
    std::optional<ProductJsonObject> ProductCache;
    bool isCanbuy = true;
    std::string milaPayID = "190020";
    engine::Ref<UICardSkeleton> skeletonModel;
    std::vector<engine::Ref<engine::Image>> imageList;

    // ---- template parts ----
    SCREEN_FIELDS(PayItem,
        (engine::Ref<engine::Text>, titleName)
        (engine::Ref<engine::Image>, Icon)
        (engine::Ref<engine::SceneObject>, payBtn)
        (engine::Ref<engine::Text>, payPrice)
        (engine::Ref<engine::Text>, payTipText)
        (engine::Ref<engine::Text>, LockText)
        (engine::Ref<engine::SceneObject>, mConfirm)
        (engine::Ref<engine::SceneObject>, LockImage)
        (engine::Ref<engine::SceneObject>, m_teJia))

    void RefreshInfo(const std::shared_ptr<T_gemStoreResolve>& row);
    void RefreshPayment(const std::shared_ptr<T_gemStoreResolve>& row);
    void RefrshEnPrice(const std::map<std::string, ProductJsonObject>& prices);
    void RefrshPayMentPrice(const std::map<std::string, GoodsObject>& prices);
    void BuyOnClick();
    void ShowInfoOnClick();
    // The Google Play payment of a row with its product, and the regional payment of a row.
    void PayItemClick(const std::shared_ptr<T_gemStoreResolve>& row, const std::optional<ProductJsonObject>& product);
    void PayItemClick(const std::shared_ptr<T_gemStoreResolve>& row);
    void RefreshMonthCardTimer();
    void RefreshWeekCardTimer();
    void RefreshMiraWealth();
    void RefreshMiraGemBox();
    void RefreshLockState();
    bool isUnlockWeekGift() const;
    bool LoadAni(const std::string& name);
    void RefreshAniState(bool isLock);
    void SetImageUnDisColor();

    // The shown row of either road; none before the first refresh.
    const std::shared_ptr<T_gemStoreResolve>& Row() const { return configCache ? configCache : thirdCache; }

    void OnCreated() override;

    // The Google Play order of a row with its product: the micros of the product's price. None (logged with
    // "  购买商品信息有误 ") when the text is no decimal integer.
    static std::optional<std::int64_t> ProductMicros(const ProductJsonObject& product);
    // The once-only box: a bought goods of limit 0 cannot be bought again.
    static bool BoughtOnce(const T_gemStoreResolve& row);
    static void ShowBoughtOnceBox(bool isWarning);

private:
    void FindImages();
    void SetPriceText(const std::string& text);
    void ShowTimer(std::int32_t buff, const char* leftKey, const char* validKey);
    void ShowTitleAndIcon(const T_gemStoreResolve& row);
    void ShowRegionalPrice(const T_gemStoreResolve& row, const GoodsObject& goods);
    bool imagesFound = false;
};

// The order of the Google Play shop's rows, for an ascending sort. All rows of one screen share a shop
// type, so the comparison is a strict weak order.
struct PayItemSortFunc {
    static std::int32_t Compare(const T_gemStoreResolve& x, const T_gemStoreResolve& y);
    static std::int32_t isBought(const T_gemStoreResolve& row);
    bool operator()(const std::shared_ptr<T_gemStoreResolve>& x, const std::shared_ptr<T_gemStoreResolve>& y) const {
        return Compare(*x, *y) < 0;
    }
};

void RegisterPayItemType();
