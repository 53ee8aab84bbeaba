#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class GiftShopItem;
class GoodsInfo;
class Reward;

// The shop screen's deck gift packs: one page per goods the server deals (shop type 3), sliding sideways
// by the arrows or a swipe; each page is paid through the platform's store. Main thread only.
class GiftsShop : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "GiftsShop";
    static constexpr const char* kPageTemplate = "UI/UIGiftShopItem";
    static constexpr float kPageStride = 1240.0f;
    static constexpr float kPagesY = 375.0f;
    static constexpr float kPageScale = 0.95f;
    static constexpr std::int32_t kDustRow = 24;

    static inline engine::InstanceSlot<GiftsShop> Instance;

    // ---- template parts ----
    SCREEN_FIELDS(GiftsShop,
        (engine::Ref<engine::Transform>, ShopTran)
        (engine::Ref<engine::SceneObject>, m_leftBtn)
        (engine::Ref<engine::SceneObject>, m_rightBtn)
        (engine::Ref<engine::Transform>, giftsTrans)
        (engine::Ref<GiftShopItem>, shopItem))

    // ---- state ----
    std::shared_ptr<engine::Template> mGiftShopItem;
    std::vector<engine::Ref<GiftShopItem>> tempObjs;
    std::vector<std::shared_ptr<GoodsInfo>> Goods;
    engine::Vector3 m_pressDownPos;
    engine::Vector3 m_pressUpPos;
    bool m_isPress = false;
    std::int32_t m_pageIndex = 0;
    std::int32_t m_maxPage = 0;

    virtual void ShowGiftsShop();
    void RefreshShop(std::int32_t type);
    void RefreshBuyGoods(std::int32_t type);
    void BuyGoodRewards(std::vector<std::shared_ptr<Reward>> rewards);
    void CardShowTips(const std::vector<std::shared_ptr<Reward>>& rewards);
    void NextOnClick() { onPageUp(); }
    void PreOnClick() { onPageDown(); }
    void onPageDown();
    void onPageUp();
    // The dust of one card of a rarity turned into dust: t_global row 24's array at the rarity; 0 otherwise.
    static std::int32_t GetDustNum(std::int32_t rarity);

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame(float delta) override;
    void OnDestroyed() override;

private:
    void Listen(bool on);
    void BuildPages();
    void PlacePages();
};

void RegisterGiftsShopType();
