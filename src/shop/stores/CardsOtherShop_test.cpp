/*
 * Drives the mystery store through the real shop screen and checks its lock look, refresh texts,
 * discounts, event filter and advert. Each test sets the pack count first, because the lock is
 * read as the section is enabled, and then shows the section and runs a frame to start the store.
 * Later steps change the record and either broadcast an event or call the store directly, which
 * tells apart what redraws it and what does not.
 */
#include "shop/stores/CardsOtherShop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Selectable.h"
#include "protocol/shop/ShopMessages.h"
#include "support/shop/stores/CardStoreTestSupport.h"
#include "ui/tool/UITool.h"

namespace CardsOtherShop_test {

using shopscreentest::Shown;
using shopscreentest::TextOf;

class CardsOtherShopTest : public cardstoretest::CardStoreTest {
protected:
    void SetUp() override {
        CardStoreTest::SetUp();
        // UITool::DisColor needs this material; Grey reports an error if it gets none.
        engine::AssetCatalog::Current().Register("Shader/DisColor", std::make_shared<engine::Material>());
        // The store unlocks at 5 packs, so tests use 2 for locked and 5 for unlocked.
        playertest::FunctionRow(CardsOtherShop::function, 1, 5);
        Goods(21, 1005, 60, 30);
        RefreshCosts(2, {0, 0, 10});
        // The other store type gets five free refreshes against two here. Counting rows of the
        // wrong type would show up at once as a different free count.
        RefreshCosts(1, {0, 0, 0, 0, 0});
        Record(PurchaseLocation::DustSecretShop, 0, {{21, 0, 0, 50}});
    }

    // Shows the mystery section directly (the shop screen refuses it while locked) and starts it.
    CardsOtherShop& ShowSection() {
        hub = ShopControl::Instance();
        EXPECT_NE(hub, nullptr);
        hub->Show(0);
        hub->AreaLength[3]->SetActive(true);
        // The frame lets the newly activated store start, which loads its refresh rows and fills
        // the tiles.
        runtime->Frames(1);
        EXPECT_TRUE(CardsOtherShop::Instance);
        return *CardsOtherShop::Instance.Get();
    }

    static bool Grey(const CardsOtherShop& store) {
        const auto grey = UITool::DisColor();
        // Guards the comparison below: if no grey material existed, plain images with a null
        // material would pass as grey.
        EXPECT_NE(grey, nullptr);
        bool all = true;
        for (const auto& image : {store.Icon, store.cardIcon, store.cardIconBg}) all = all && image->material == grey;
        return all;
    }
};

TEST_F(CardsOtherShopTest, ItsIconsAreGreyWhileLockedAndPlainOnceUnlockedAndShownAgain) {
    Packs().PackTimes()[1] = 2;
    CardsOtherShop& store = ShowSection();
    EXPECT_TRUE(Grey(store));
    EXPECT_EQ(TextOf(store.LockText), "after 5 packs");
    Packs().PackTimes()[1] = 5;
    EXPECT_TRUE(Grey(store));  // redrawn only when shown
    // Enabling the section again is what makes the store read the lock anew; the changed pack
    // count alone does nothing.
    hub->AreaLength[3]->SetActive(false);
    hub->AreaLength[3]->SetActive(true);
    for (const auto& image : {store.Icon, store.cardIcon, store.cardIconBg}) EXPECT_EQ(image->material, nullptr);
}

TEST_F(CardsOtherShopTest, FreeRefreshesHideTheCostIconAndPaidOnesShowIt) {
    struct Case {
        std::int32_t used;
        std::string count;
        bool icon;
        std::string money;
    };
    // Follows the prices 0, 0, 10 from SetUp. None or one used leaves 2 or 1 free, two used
    // reaches the row costing 10, and three used goes past the last row.
    const std::vector<Case> cases = {{0, "free 2", false, ""}, {1, "free 1", false, ""}, {2, "", true, "10"}, {3, "limit reached", false, ""}};
    Packs().PackTimes()[1] = 5;
    CardsOtherShop& store = ShowSection();
    for (const Case& c : cases) {
        Record(PurchaseLocation::DustSecretShop, c.used, {{21}});
        EventManager::Instance().Broadcast(UIEventDefine::UIShop_Refresh, 2);
        EXPECT_EQ(TextOf(store.RefreshCount), c.count) << c.used;
        EXPECT_EQ(store.RefreshIcon->Owner()->ActiveSelf(), c.icon) << c.used;
        // The amount is compared only where a price is due; the other rows leave it unchecked.
        if (!c.money.empty()) {
            EXPECT_EQ(TextOf(store.RefreshMoneyText), c.money) << c.used;
        }
    }
    sendQueue->frames.clear();
    Record(PurchaseLocation::DustSecretShop, 1, {{21}});
    // Picks up the count of 1 without an event, so the next refresh is the second free one. It is
    // therefore sent straight away, with no confirmation box in between.
    store.RefreshInfo();
    store.RefreshCardsShop();
    const auto sent = SentOf<ReqShopRefreshMessage>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ShopType(), 2);
    EXPECT_EQ(sent[0].RefreshTimes(), 1);
}

TEST_F(CardsOtherShopTest, ADiscountedTileShowsTheOldPriceAndTheDiscount) {
    Packs().PackTimes()[1] = 5;
    CardsOtherShop& store = ShowSection();
    const CardInShop& tile = *store.CardsInShop[0].Get();
    EXPECT_EQ(tile.Location, PurchaseLocation::DustSecretShop);
    // SetUp lists the goods at 30 with a discount of 50, so 30 * 50 / 100 = 15 is paid and 30
    // stays visible as the old price.
    EXPECT_EQ(tile._Price, 15);
    EXPECT_TRUE(Shown(tile.OldPriceText->Owner()));
    EXPECT_TRUE(tile.OldPriceText->Enabled());
    EXPECT_EQ(TextOf(tile.OldPriceText), "30");
    EXPECT_TRUE(tile.DiscountText->Enabled());
    EXPECT_EQ(TextOf(tile.DiscountText), "half off");
}

TEST_F(CardsOtherShopTest, EventsForOtherShopTypesLeaveItAlone) {
    Goods(22, 1006, 60, 40);
    Packs().PackTimes()[1] = 5;
    CardsOtherShop& store = ShowSection();
    // The record is changed before the foreign events go out, so a store that wrongly reacted to
    // them would show card 1006 and a count of 2.
    Record(PurchaseLocation::DustSecretShop, 2, {{22}});
    for (std::int32_t other : {1, 3}) {
        EventManager::Instance().Broadcast(UIEventDefine::UIShop_Refresh_Goods, other);
        EventManager::Instance().Broadcast(UIEventDefine::UIShop_Refresh, other);
    }
    EXPECT_EQ(store.CardsInShop[0]->_mCardID, 1005);
    EXPECT_EQ(store._RefreshCount, 0);
    // The same event with the store's own type does redraw, which proves that the type held it
    // back before and not a missing subscription.
    EventManager::Instance().Broadcast(UIEventDefine::UIShop_Refresh_Goods, 2);
    EXPECT_EQ(store.CardsInShop[0]->_mCardID, 1006);
    EXPECT_EQ(store._RefreshCount, 2);
}

TEST_F(CardsOtherShopTest, ShowHidesTheHighlightAsksForType2AndRedrawsAtOnce) {
    Packs().PackTimes()[1] = 5;
    CardsOtherShop& store = ShowSection();
    store.tween->SetActive(true);
    Goods(22, 1006, 60, 40);
    // No event follows this change, so card 1006 can reach the tile only through the redraw inside
    // Show.
    Record(PurchaseLocation::DustSecretShop, 0, {{22}});
    // Drops the messages sent while the section came up, leaving only those that Show sends.
    sendQueue->frames.clear();
    store.Show();
    EXPECT_FALSE(Shown(store.tween));
    const auto asked = SentOf<ReqShopRefreshTimesMessage>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].ShopType(), 2);
    EXPECT_EQ(store.CardsInShop[0]->_mCardID, 1006);
}

// The hub's mystery section button is the player's way into the store: once unlocked it shows the section
// and the store, which asks for its refresh count as it is shown.
TEST_F(CardsOtherShopTest, TheMysterySectionsButtonShowsTheStoreWhichAsksForItsRefreshCount) {
    Packs().PackTimes()[1] = 5;
    hub = ShopControl::Instance();
    ASSERT_NE(hub, nullptr);
    hub->Show(0);
    runtime->Frames(1);
    engine::Transform* section = hub->Owner()->GetTransform()->Find("ShopCanvas/Buttons/Btn3");
    ASSERT_NE(section, nullptr);
    engine::Button* button = section->Owner()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    // Emptied after the start-up frame, so the single request counted below comes from pressing
    // the button.
    sendQueue->frames.clear();
    button->Press();
    EXPECT_EQ(hub->ShownSection(), 3);
    const auto asked = SentOf<ReqShopRefreshTimesMessage>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].ShopType(), 2);
}

TEST_F(CardsOtherShopTest, ItsAdvertStartsAtPosition3) {
    Packs().PackTimes()[1] = 5;
    CardsOtherShop& store = ShowSection();
    cardstoretest::AdvertBox offer;
    store.PlayAdOnClick();
    MessageBoxWin* box = offer.Shown();
    ASSERT_NE(box, nullptr);
    // Accepting sits on the right at 120 and cancelling on the left at -120, the swapped layout
    // the store asks for.
    EXPECT_EQ(cardstoretest::AdvertBox::X(box->okBtn), 120.0f);
    EXPECT_EQ(cardstoretest::AdvertBox::X(box->cancelBtn), -120.0f);
    // Cleared with the box already open, so the one entry expected below shows that the advert
    // starts on accepting, with this store's position 3.
    CallLog::Clear();
    box->okBtn->Press();
    EXPECT_EQ(CallLog::Entries(), (std::vector<std::string>{"StatisticsQuorVan.StartAds 3"}));
}

}  // namespace CardsOtherShop_test
