#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "shop/stores/ShopSystem.h"

class CardInShop;
class T_refreshBean;

// What the dust store and the mystery store share: seven goods tiles, the daily refreshes (free ones
// first, then priced by t_refresh rows of the store's type), the countdown to the automatic refresh and
// the advert button. Each store names its own shop type, advert position and the few texts that differ.
// Main thread only.
class CardStore : public engine::Script {
public:
    static constexpr std::int32_t kTiles = 7;
    static constexpr const char* kAdvertGraphic = "Model/UI/ui_ain/ad_video_bj";

    // ---- template parts ----
    // Every store has these; a store's registration lists its own fields after them.
    SCREEN_FIELDS(CardStore,
        (engine::Ref<engine::Transform>, Layout)
        (engine::Ref<engine::SceneObject>, TemplateCardInShop)
        (engine::Ref<engine::Text>, RefreshCount)
        (engine::Ref<engine::Image>, RefreshIcon)
        (engine::Ref<engine::SceneObject>, AllItem)
        (engine::Ref<engine::SceneObject>, NullTips)
        (engine::Ref<engine::SceneObject>, FBAdsObj)
        (engine::Ref<engine::Button>, FbAdsTextBtn)
        (engine::Ref<engine::Button>, FbAdsIconBtn)
        (engine::Ref<engine::Button>, RefreshBtn))

    // ---- state ----
    std::vector<engine::Ref<CardInShop>> CardsInShop;
    std::int32_t _RefreshCount = 0;
    std::shared_ptr<const T_refreshBean> _RefreshInfoCache;
    std::vector<std::shared_ptr<const T_refreshBean>> _RefreshBeanList;
    std::int32_t _FreeCount = 0;
    bool isShowRefreshBox = true;

    void InitRefreshUSD();
    void RefreshCardsShop();
    void SendRefreshCardsShop();
    void Messboxclose();
    void CloseBox(bool isOn);
    void OpenAds();
    void CloseAds();
    void PlayAdOnClick();
    void PlayAd();
    // The tile at a mall index shows sold out; nothing for an index without a tile.
    virtual void SellOut(std::int32_t slot);

    // The currency name of a refresh or price text: the language text of the reward kind's name.
    static std::string CurrencyName(std::int32_t rewardType);

    void OnFrame(float /*delta*/) override { Countdown(); }

protected:
    virtual PurchaseLocation Location() const = 0;
    virtual std::int32_t AdvertPosition() const = 0;
    virtual engine::Ref<engine::Text>& MoneyText() = 0;
    virtual engine::Ref<engine::Text>& TimeText() = 0;
    virtual void LogMissingGoods(std::int32_t goodsId) const = 0;
    // The refresh texts while free refreshes are left.
    virtual void ShowFreeRefreshes(std::int32_t left) = 0;

    std::int32_t ShopType() const { return static_cast<std::int32_t>(Location()); }
    std::shared_ptr<ShopRefreshInfo> Record() const;
    // The store's rows of t_refresh, in table order.
    void LoadRefreshRows();
    void CountFreeRows();
    void CreateTiles();
    void FillTiles();
    // The refresh count and the texts pricing the next refresh.
    void RefreshCountTexts();
    void Countdown();
    // Rebuilds the goods, the all-collected tip and the refresh texts for the store's own shop type.
    void Rebuild(std::int32_t shopType);
    void SendRefreshTimes();
    void Subscribe(Callback<std::int32_t> refresh);
    void Unsubscribe(Callback<std::int32_t> refresh);
    void BindAdverts();
    void MakeAdvertGraphic();
    void ShowAdverts(bool on);

private:
    void RefuseRefresh(const std::string& text);
};
