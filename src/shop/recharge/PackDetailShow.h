#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "shop/packs/CardPackageSystem.h"
#include "shop/stores/ShopSystem.h"

class CardPack;
class PayItem;
class UIManagement;

// The detail popup of the hub, in one of two modes: a card pack bought for gold or diamonds (its own
// pack item, a gold and a diamond button), or a recharge goods paid through Google Play (its own tile and
// one pay button). Drawn above the shop on its own canvas while open; opened and closed many times.
// Main thread only.
class PackDetailShow : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "PackDetailShow";
    static constexpr int kSortingOrder = 111;
    static constexpr const char* kBackground = "Sprites/UI/Common/bg_rectangle";
    static constexpr const char* kShortColour = "FF7A7AFF";

    // ---- pack mode ----
    virtual void ShowPack(const PackStruc& pack);
    virtual void RefreshPack(const PackStruc& pack);
    void GoldBuy();
    void DiamondBuy();
    virtual void PackBuyBtnEnable(bool enable);
    bool isTodayOver() const;
    void RefreshPackBtn();
    // Sold out: a lifetime limit (num of 1 or more) used up; num 0 and -1 have none.
    bool isSoldOut() const;

    // ---- pay-goods mode ----
    virtual void ShowPayItem(const std::shared_ptr<T_gemStoreResolve>& row, const std::optional<ProductJsonObject>& product);
    virtual void RefreshPayItem(const std::shared_ptr<T_gemStoreResolve>& row);
    void PayItemClick();
    void SetBtnUnColor(bool flag);
    void RreshPackDes(const T_gemStoreResolve& row);
    bool isUnlockWeekGift() const;

    virtual void ClosePack();
    virtual void ClosePackDetail();
    bool IsOpen() const;

    PackStruc _mPackCache;
    std::int32_t CurrentPackCoin = 0;
    std::int32_t CurrentPackDiamond = 0;
    std::int32_t CurrentPackDust = 0;
    std::int32_t mPackNum = 0;
    std::shared_ptr<T_gemStoreResolve> _mGemStoreBeanConfig;
    std::optional<ProductJsonObject> _mProductCache;
    engine::Ref<UIManagement> uiment;

    // ---- template parts ----
    SCREEN_FIELDS(PackDetailShow,
        (engine::Ref<engine::SceneObject>, PackDetailTran)
        // The full-screen mask behind the popup: shown and hidden with PackDetailTran, so an open popup
        // catches the taps meant for the shop behind it and a closed one catches none.
        (engine::Ref<engine::SceneObject>, Mask)
        (engine::Ref<engine::SceneObject>, CardPackItem)
        (engine::Ref<engine::SceneObject>, PayPackItem)
        (engine::Ref<engine::Text>, TitleText)
        (engine::Ref<engine::Text>, PackDesc)
        (std::shared_ptr<engine::Material>, DiscolorMaterial)
        (engine::Ref<CardPack>, mCardPack)
        (engine::Ref<engine::Button>, GoldBtn)
        (engine::Ref<engine::Image>, GoldIamge)
        (engine::Ref<engine::Text>, GoldNumText)
        (engine::Ref<engine::Button>, DiamondBtn)
        (engine::Ref<engine::Image>, DiamondIamge)
        (engine::Ref<engine::Text>, DiamondNumText)
        (engine::Ref<PayItem>, mPayItem)
        (engine::Ref<engine::Text>, payPrice)
        (engine::Ref<engine::Button>, payBtn))

    void OnCreated() override;
    void OnStarted() override;

private:
    void PackPrices(const T_cardshopResolve& row);
    void Sort(bool above);
    void SetOpen(bool open);
    void GreyButton(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& icon, bool grey);
    void PayDescriptions(const T_gemStoreResolve& row, bool setButton);
    void ShowTile(const std::shared_ptr<T_gemStoreResolve>& row);
    void PayButtonShown(const T_gemStoreResolve& row);
    // The pack model draws just above the popup.
    void SetPackModelLayer();
};

void RegisterPackDetailShowType();
