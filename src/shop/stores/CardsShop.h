#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/InstanceSlot.h"
#include "engine/templates/TemplateFields.h"
#include "shop/stores/CardStore.h"
#include "shop/stores/CardsOtherShop.h"

// The dust store: the shop screen's section that sells single cards for dust (or the currency each goods
// row names), refreshed by the server's goods list.
class CardsShop : public CardStore {
public:
    static constexpr std::string_view kTypeName = "CardsShop";
    // The live store; empty while none exists, so an advert call without a store does nothing.
    static inline engine::InstanceSlot<CardsShop> Instance;

    SCREEN_FIELDS_AFTER(CardsShop, CardStore,
        (engine::Ref<engine::Text>, RefreshTime)
        (engine::Ref<engine::Text>, RefresMoneyText))

    // Asks the server for the store's refresh count (the screen's controls bind it).
    void Show() { SendRefreshTimes(); }
    // Rebuilds the goods and the refresh texts for shop type 1; any other type is another store's.
    void RefreshGoods(std::int32_t shopType);

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

protected:
    PurchaseLocation Location() const override { return PurchaseLocation::DustShop; }
    std::int32_t AdvertPosition() const override { return 2; }
    engine::Ref<engine::Text>& MoneyText() override { return RefresMoneyText; }
    engine::Ref<engine::Text>& TimeText() override { return RefreshTime; }
    void LogMissingGoods(std::int32_t goodsId) const override;
    void ShowFreeRefreshes(std::int32_t left) override;
};

void RegisterCardsShopType();
