#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "shop/packs/CardPackageSystem.h"

class UICardSkeleton;

// One pack on a page of the pack store: its model, name, price rows, what is left to buy, why it is
// locked, the special-offer badge and the advert offer; it buys the pack through the one purchase
// procedure. Main thread only.
class CardPack : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardPack";
    static constexpr const char* kModelFolder = "Templates/Model/UI/ui_ain/";
    static constexpr const char* kAdvertDecoration = "Templates/Model/UI/ui_ain/ad_video_bj";
    static constexpr std::int32_t kAdvertDiscountRow = 39;
    // Packs whose purchase rights are earned with points.
    static constexpr std::int32_t kPointsPackA = 13;
    static constexpr std::int32_t kPointsPackB = 14;

    void RefreshPack(const PackStruc& pack);
    void RefreshCard(std::int32_t packId);
    void GoldBuy();
    void DustBuy();
    void DiamondBuy();
    void BuyPack();
    void OnCardPackClick();
    void OnCardUnlockHint();
    // Every renderer under the pack's model draws at `layer` (the detail popup draws it above itself).
    void SetSkeletonLayer(std::int32_t layer);
    void SetPackEnable();
    void SetPackDisable();
    void RefeshIcon(bool unlocked);
    void canBuyPack(bool unlocked, std::int32_t packId);
    void AdDiscount();
    void OpenAds();
    void CardPackCloseAds();
    void PlayAdOnClick();
    void PlayAd();

    // Whether an asset name built from a table cell may be looked up: no "..", no leading "/", no
    // backslash, no NUL, not empty.
    static bool IsLogicalAssetName(std::string_view name);

    const PackStruc& Pack() const { return _packCache; }

    PackStruc _packCache;
    std::int32_t CurrentPackCoin = 0;
    std::int32_t CurrentPackDiamond = 0;
    std::int32_t CurrentPackDust = 0;
    bool isUnLock = false;
    engine::Ref<UICardSkeleton> skeletonModel;

    // ---- template parts ----
    SCREEN_FIELDS(CardPack,
        (engine::Ref<engine::Image>, PackImage)
        (engine::Ref<engine::Text>, PackText)
        (engine::Ref<engine::Text>, RemainCountText)
        (engine::Ref<engine::Text>, LockText)
        (engine::Ref<engine::Text>, IntegralCountText)
        (engine::Ref<engine::SceneObject>, m_teJia)
        (engine::Ref<engine::SceneObject>, GoldObj)
        (engine::Ref<engine::SceneObject>, DiamondObj)
        (engine::Ref<engine::SceneObject>, DustObj)
        (engine::Ref<engine::Button>, goldBtn)
        (engine::Ref<engine::Button>, diamondBtn)
        (engine::Ref<engine::Button>, dustBtn)
        (engine::Ref<engine::Image>, goldBtnImage)
        (engine::Ref<engine::Image>, diamondBtnImage)
        (engine::Ref<engine::Image>, DustBtnImage)
        (engine::Ref<engine::Image>, CoinIcon)
        (engine::Ref<engine::Image>, DiamondIcon)
        (engine::Ref<engine::Image>, DustIcon)
        (engine::Ref<engine::Text>, CurrentPackCoinText)
        (engine::Ref<engine::Text>, DiamondText)
        (engine::Ref<engine::Text>, DustText)
        (engine::Ref<engine::SceneObject>, freeAdmissionText)
        (engine::Ref<engine::SceneObject>, LockImage)
        (engine::Ref<engine::SceneObject>, tipObj)
        (engine::Ref<engine::SceneObject>, tips)
        (engine::Ref<engine::SceneObject>, FBAdsTran)
        (engine::Ref<engine::Button>, AdIconBtn)
        (engine::Ref<engine::Button>, AdTextBtn))

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Prices(const T_cardshopResolve& row, std::int32_t opened);
    void BadgeAndPoints(const T_cardshopResolve& row);
    void LimitTexts(const T_cardshopResolve& row, std::int32_t opened, bool& buyable);
    void LockedTexts(const T_cardshopResolve& row);
    void MakeModel(const T_cardshopResolve& row);
    void PriceRow(const engine::Ref<engine::SceneObject>& row, const engine::Ref<engine::Text>& text,
                  std::int32_t price, std::int32_t currency, bool unlocked);
    void SetLooks(bool enabled);
    std::int32_t PackId() const;

    bool listensToAds = false;
};

void RegisterCardPackType();
