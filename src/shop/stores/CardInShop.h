#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "config/BattleDataEnums.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "shop/stores/ShopSystem.h"

class T_libraryBean;
class UICardCommonForm;

// One goods tile of the dust store or the mystery store: the card on sale, its price after the discount,
// and the mask of goods that are sold out or whose card the player holds in full. Tapping it opens the
// card layer's purchase panel. Main thread only.
class CardInShop : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardInShop";
    static constexpr const char* kCardTemplate = "UI/CardManager/UICardCommonForm";
    // The tile text colours: short of currency when filled, short when shown again, affordable.
    static constexpr std::string_view kShortColor = "FF7A7AFF";
    static constexpr std::string_view kShortAgainColor = "FF0000FF";
    static constexpr std::string_view kAffordColor = "91f788ff";

    // ---- template parts ----
    SCREEN_FIELDS(CardInShop,
        (engine::Ref<engine::Button>, BuyCardBtn)
        (engine::Ref<engine::Transform>, CardTrans)
        (engine::Ref<engine::SceneObject>, SellOutMask)
        (engine::Ref<engine::Text>, CrystalText)
        (engine::Ref<engine::Text>, StateText)
        (engine::Ref<engine::Text>, OldPriceText)
        (engine::Ref<engine::Text>, DiscountText)
        (engine::Ref<engine::Image>, CurrencyIcon))

    // ---- state ----
    PurchaseLocation Location = PurchaseLocation::DustShop;
    std::int32_t CardIndex = 0;
    std::int32_t _Price = 0;
    std::int32_t _mCardID = 0;
    CardRarity _Rarity = CardRarity::Common;
    std::shared_ptr<const T_libraryBean> _ProductInfo;
    engine::Ref<UICardCommonForm> _UICardCommon;

    void RefreshInfo(std::shared_ptr<const T_libraryBean> row, std::int32_t index, PurchaseLocation location,
                     std::int32_t discount);
    void SellOut();
    void ShowNull();
    void CheckCardLimitReached();
    void BuyCardOnClick();
    void init();
    void SetPackDisable() {}
    void SetPackEnable() {}

    // The card id a goods row offers: element 2 of its JSON array; none when the cell is no array or too
    // short, or element 2 is no integer.
    static std::optional<std::int32_t> CardIdOf(const std::string& randomJson);
    // The price to pay: a discount of 1 to 99 percent takes that share, remainder dropped; any other
    // discount leaves the price whole.
    static std::int32_t Discounted(std::int32_t price, std::int32_t discount);

    void OnCreated() override;
    void OnEnabled() override;

private:
    void ShowMask(const char* key);
    void ColourPrice(std::string_view shortColor);
};

void RegisterCardInShopType();
