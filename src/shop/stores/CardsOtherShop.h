#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/InstanceSlot.h"
#include "engine/templates/TemplateFields.h"
#include "shop/stores/CardStore.h"

// The mystery store: a second card store, locked until the t_function row `function` is met; it shows
// the unlock condition and greys its icons while locked.
class CardsOtherShop : public CardStore {
public:
    static constexpr std::string_view kTypeName = "CardsOtherShop";
    // The t_function row that unlocks the mystery store.
    static constexpr std::int32_t function = 2;
    // The live store; empty while none exists.
    static inline engine::InstanceSlot<CardsOtherShop> Instance;

    SCREEN_FIELDS_AFTER(CardsOtherShop, CardStore,
        (engine::Ref<engine::Text>, RefreshTimeText)
        (engine::Ref<engine::Text>, RefreshMoneyText)
        (engine::Ref<engine::Image>, Icon)
        (engine::Ref<engine::Image>, cardIcon)
        (engine::Ref<engine::Image>, cardIconBg)
        (engine::Ref<engine::Text>, LockText)
        // The highlight the shop screen starts when it offers the newly unlocked store.
        (engine::Ref<engine::SceneObject>, tween))

    // Rebuilds the goods and the refresh texts for shop type 2; any other type is another store's.
    void RefreshBlackMarket(std::int32_t shopType);
    // The refresh-count part of RefreshBlackMarket.
    void RefreshInfo() { RefreshCountTexts(); }
    // Shown by the shop screen: hides the highlight, asks for the refresh count and redraws at once.
    virtual void Show();

    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDestroyed() override;

protected:
    PurchaseLocation Location() const override { return PurchaseLocation::DustSecretShop; }
    std::int32_t AdvertPosition() const override { return 3; }
    engine::Ref<engine::Text>& MoneyText() override { return RefreshMoneyText; }
    engine::Ref<engine::Text>& TimeText() override { return RefreshTimeText; }
    void LogMissingGoods(std::int32_t goodsId) const override;
    void ShowFreeRefreshes(std::int32_t left) override;

private:
    void LockLook();
};

void RegisterCardsOtherShopType();
