#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class GoodsInfo;
class T_deckgiftResolve;
class T_gemStoreResolve;
class UIGiftCardItem;

// One entry of a deck gift pack: a reward kind, its card (for cards) and its amount.
struct GiftItem {
    std::int32_t GiftItemType = 0;
    std::int32_t GiftItemID = 0;
    std::int32_t GiftItemNum = 0;
};

// One page of the gift shop: a deck gift pack's name, cards, dust and price, and its buy button.
class GiftShopItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "GiftShopItem";
    static constexpr float kCellScale = 1.2f;
    static constexpr std::int32_t kCardKind = 2;
    static constexpr std::int32_t kDustKind = 1;

    // ---- template parts ----
    SCREEN_FIELDS(GiftShopItem,
        (engine::Ref<engine::Text>, ItemName)
        (engine::Ref<engine::Text>, ItemDes)
        (engine::Ref<engine::Text>, BuyDes)
        (engine::Ref<engine::Transform>, Tran)
        (engine::Ref<engine::Text>, BuyPrice)
        (engine::Ref<engine::Button>, BuyBtn)
        (engine::Ref<engine::Text>, BuyTime)
        (engine::Ref<engine::SceneObject>, BuyConfirm)
        (engine::Ref<engine::HorizontalLayout>, mgrid))

    // ---- state ----
    std::shared_ptr<engine::Template> UIGiftItem;
    std::vector<GiftItem> CardGiftItems;
    std::vector<GiftItem> DustGiftItems;
    std::vector<engine::Ref<engine::SceneObject>> tempObjs;
    std::shared_ptr<T_deckgiftResolve> mDeckgiftBean;
    std::shared_ptr<T_gemStoreResolve> _mGemStoreBeanConfig;

    void RefreshItem(const GoodsInfo& goods);
    void DoPay();
    // Dollars to the payment's micros.
    static std::int64_t DollarsToMicros(std::int32_t dollars) { return static_cast<std::int64_t>(dollars) * 1000000; }

    void OnCreated() override;
    void OnFrame(float delta) override;

private:
    void ShowPrice();
    void ReadEntries();
    void BuildCells();
};

void RegisterGiftShopItemType();
