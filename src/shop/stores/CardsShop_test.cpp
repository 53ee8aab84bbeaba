/*
 * Exercises the dust store through the whole shop screen: a test lays down goods, refresh costs
 * and a store record, opens the section, then broadcasts events or presses buttons. Results are
 * read back from the store's texts, the queue of sent messages, the recorded message boxes and the
 * call log. The record has to be in place before the section opens or an event is broadcast,
 * because a rebuild reads whatever record stands at that moment.
 */
#include "shop/stores/CardsShop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "foundation/TimeUtils.h"
#include "protocol/shop/ShopMessages.h"
#include "support/shop/stores/CardStoreTestSupport.h"

namespace CardsShop_test {

using shopscreentest::Shown;
using shopscreentest::TextOf;

// Gives each test one sellable goods row and a known refresh price list, so a case is set by the
// number of refreshes already used.
class CardsShopTest : public cardstoretest::CardStoreTest {
protected:
    void SetUp() override {
        CardStoreTest::SetUp();
        Goods(11, 1001, 40, 25);
        // The used count picks the row: 0 to 2 are free, 3 costs 20, 4 costs 50, and 5 lies past
        // the last row, which means the limit is reached.
        RefreshCosts(1, {0, 0, 0, 20, 50});
        RefreshCosts(2, {0, 0, 0, 0, 0, 0, 0});  // the mystery store's rows never count here
    }

    // Records goods 11 in the first tile and only then opens the section, since the store fills
    // itself while opening. The returned reference is the live store from the instance slot.
    CardsShop& OpenDust(std::int32_t refreshTimes, std::int32_t next = 0) {
        Record(PurchaseLocation::DustShop, refreshTimes, {{11}}, next);
        OpenSection(ShopsType::DustShop);
        EXPECT_TRUE(CardsShop::Instance);
        return *CardsShop::Instance.Get();
    }

    std::vector<std::int32_t> RefreshesSent() const {
        std::vector<std::int32_t> out;
        // Folds type and count into one number so a whole send can be compared at once: type 1
        // with 3 used gives 103. The two stay apart while counts are below 100.
        for (const auto& m : SentOf<ReqShopRefreshMessage>()) out.push_back(m.ShopType() * 100 + m.RefreshTimes());
        return out;
    }

    static bool IconShown(const CardsShop& store) { return store.RefreshIcon && store.RefreshIcon->Owner()->ActiveSelf(); }
    static bool RefreshEnabled(const CardsShop& store) { return store.RefreshBtn && store.RefreshBtn->IsInteractable(); }
};

TEST_F(CardsShopTest, TheRefreshTextsAndButtonFollowTheFreeAndPricedRows) {
    struct Case {
        std::int32_t used;
        std::string count;   // RefreshCount
        bool icon;           // the cost icon
        std::string money;   // the cost text, when shown
        bool sendsAtOnce;    // the button refreshes without a box
        std::string boxText; // the refresh box's or the message box's text
    };
    // With three free rows, 0 used leaves 3 - 0 = 3 and 2 used leaves 1. From 3 on the free text
    // is empty and the row's price shows, until 5 used finds no row and hides the icon.
    const std::vector<Case> cases = {
        {0, "free today 3", true, "", true, ""},
        {2, "free today 1", true, "", true, ""},
        {3, "", true, "20", false, "spend dust x20?"},
        {4, "", true, "50", false, "spend dust x50?"},
        {5, "limit reached", false, "", false, "brul_您今日的刷新次数已达上限"},
    };
    // One store lives through all cases, so each case also has to replace the texts, icon and
    // button state the previous one left.
    CardsShop& store = OpenDust(0);
    EXPECT_EQ(store._FreeCount, 3);
    EXPECT_EQ(store._RefreshBeanList.size(), 5u);
    for (const Case& c : cases) {
        Record(PurchaseLocation::DustShop, c.used, {{11}});
        EventManager::Instance().Broadcast(UIEventDefine::UIShop_Refresh, 1);
        EXPECT_EQ(store._RefreshCount, c.used);
        EXPECT_EQ(TextOf(store.RefreshCount), c.count) << c.used;
        EXPECT_EQ(IconShown(store), c.icon) << c.used;
        // The cost text is compared only for priced rows; the free and used-up cases make no
        // statement about it.
        if (!c.money.empty()) {
            EXPECT_EQ(TextOf(store.RefresMoneyText), c.money) << c.used;
            EXPECT_TRUE(store.RefresMoneyText->Enabled()) << c.used;
        }
        // Sends, message boxes and the refresh box are reset here, so the checks below see only
        // what this one press causes.
        sendQueue->frames.clear();
        popups->boxes.clear();
        hub->RefreshBox->SetActive(false);
        store.RefreshCardsShop();
        if (c.sendsAtOnce) {
            EXPECT_EQ(RefreshesSent(), (std::vector<std::int32_t>{100 + c.used})) << c.used;
            EXPECT_TRUE(popups->boxes.empty()) << c.used;
            EXPECT_FALSE(Shown(hub->RefreshBox)) << c.used;
        } else if (store._RefreshInfoCache) {
            // A cached cost row marks the priced cases: the press opens the confirm box and sends
            // nothing yet.
            EXPECT_TRUE(RefreshesSent().empty()) << c.used;
            EXPECT_TRUE(Shown(hub->RefreshBox)) << c.used;
            EXPECT_EQ(TextOf(hub->RefreshBoxText), c.boxText) << c.used;
        } else {
            EXPECT_TRUE(RefreshesSent().empty()) << c.used;
            EXPECT_FALSE(RefreshEnabled(store)) << c.used;
            ASSERT_EQ(popups->boxes.size(), 1u) << c.used;
            EXPECT_EQ(popups->boxes[0].text, c.boxText);
            EXPECT_TRUE(popups->boxes[0].isWarning);
            // Closing the warning is what enables the button again.
            popups->boxes[0].onOk();
            EXPECT_TRUE(RefreshEnabled(store));
        }
    }
}

TEST_F(CardsShopTest, TheRefreshBoxConfirmsAPaidRefreshAndItsToggleStopsAsking) {
    CardsShop& store = OpenDust(3);
    Player::PlayerData->Dust = 5;  // the box does not check the currency
    store.RefreshCardsShop();
    ASSERT_TRUE(Shown(hub->RefreshBox));
    EXPECT_FALSE(hub->RefreshBoxToggle->isOn);
    hub->RefreshBoxOkBtn->Press();
    // The 5 dust held is below the price of 20, yet confirming sends type 1 with 3 used, hence
    // 103.
    EXPECT_EQ(RefreshesSent(), (std::vector<std::int32_t>{103}));
    EXPECT_EQ(Shop().Currency, 1);

    // Switching the toggle on clears isShowRefreshBox, so the next presses skip the box and go
    // straight to the dust check.
    hub->RefreshBoxToggle->SetIsOn(true);
    EXPECT_FALSE(store.isShowRefreshBox);
    sendQueue->frames.clear();
    hub->RefreshBox->SetActive(false);
    // Without the box and short of dust: the button is disabled until the message closes.
    store.RefreshCardsShop();
    EXPECT_FALSE(Shown(hub->RefreshBox));
    EXPECT_TRUE(RefreshesSent().empty());
    EXPECT_FALSE(RefreshEnabled(store));
    ASSERT_EQ(popups->boxes.size(), 1u);
    EXPECT_EQ(popups->boxes[0].title, "brul_提示");
    EXPECT_EQ(popups->boxes[0].text, "not enough dust");
    popups->boxes[0].onOk();
    EXPECT_TRUE(RefreshEnabled(store));
    // With enough, it refreshes at once.
    Player::PlayerData->Dust = 20;
    // Holding exactly the price of 20 is enough. The list has a single entry because the queue was
    // cleared earlier and the refused press added nothing.
    store.RefreshCardsShop();
    EXPECT_EQ(RefreshesSent(), (std::vector<std::int32_t>{103}));
}

TEST_F(CardsShopTest, OnlyItsOwnShopTypeRebuildsTheStore) {
    Goods(12, 1002, 40, 30);
    CardsShop& store = OpenDust(1);
    const CardInShop& tile = *store.CardsInShop[0].Get();
    ASSERT_EQ(tile._mCardID, 1001);
    // Goods, used count and the all-got flag change together without an event, so a rebuild by a
    // foreign shop type would show in any of the three.
    Record(PurchaseLocation::DustShop, 4, {{12}})->IsAllGot = 1;
    // Both refresh events are tried with each foreign type; the tile, the count and the tips must
    // stay as they were at opening.
    for (std::int32_t other : {2, 3, 0}) {
        EventManager::Instance().Broadcast(UIEventDefine::UIShop_Refresh_Goods, other);
        EventManager::Instance().Broadcast(UIEventDefine::UIShop_Refresh, other);
    }
    EXPECT_EQ(tile._mCardID, 1001);
    EXPECT_EQ(store._RefreshCount, 1);
    EXPECT_FALSE(Shown(store.NullTips));
    // The same record now takes effect, and with IsAllGot at 1 the tips replace the goods.
    EventManager::Instance().Broadcast(UIEventDefine::UIShop_Refresh_Goods, 1);
    EXPECT_EQ(tile._mCardID, 1002);
    EXPECT_EQ(store._RefreshCount, 4);
    EXPECT_TRUE(Shown(store.NullTips));
    EXPECT_FALSE(Shown(store.AllItem));
}

TEST_F(CardsShopTest, AGoodsIdWithoutARowLogsAndTheOtherTilesFill) {
    Goods(12, 1002, 40, 30);
    Record(PurchaseLocation::DustShop, 0, {{999}, {12}});
    OpenSection(ShopsType::DustShop);
    CardsShop& store = *CardsShop::Instance.Get();
    EXPECT_TRUE(console->Contains("type : 1---GoodsId---999", engine::LogKind::Error));
    // The unknown goods keep their place: tile 0 stays without a product and goods 12 lands in
    // tile 1 instead of moving up.
    EXPECT_FALSE(store.CardsInShop[0]->_ProductInfo);
    EXPECT_EQ(store.CardsInShop[1]->_mCardID, 1002);
}

TEST_F(CardsShopTest, TheCountdownFollowsTheServerTimeUntilTheRefreshIsDue) {
    CardsShop& store = OpenDust(0, now + 3661);
    runtime->Frames(1);
    EXPECT_EQ(TextOf(store.RefreshTime), "next in " + TimeUtils::SplitTimeHour(now + 3661));
    // Guards the comparison above, which would prove little if the formatted time were empty.
    EXPECT_NE(TimeUtils::SplitTimeHour(now + 3661), "");
    const std::string shown = TextOf(store.RefreshTime);
    // The refresh was due at 3661, so moving on by 4000 puts the clock 339 past it.
    now += 4000;  // past due: the text stays
    runtime->Frames(1);
    EXPECT_EQ(TextOf(store.RefreshTime), shown);
}

TEST_F(CardsShopTest, ShowAsksForTheRefreshCountOfTheDustStore) {
    CardsShop& store = OpenDust(0);
    sendQueue->frames.clear();
    store.Show();
    // The queue was cleared after opening, so the single request comes from Show alone.
    const auto asked = SentOf<ReqShopRefreshTimesMessage>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].ShopType(), 1);
}

TEST_F(CardsShopTest, TheAdvertButtonShowsOnRequestAndItsBoxStartsOrRefusesTheAdvert) {
    CardsShop& store = OpenDust(0);
    cardstoretest::AdvertBox offer;
    const auto scale = [&store] { return store.FBAdsObj->GetTransform()->LocalScale().x; };
    // The advert button's visibility is read from its scale, 0 for hidden and 1 for shown. It
    // starts at 0 because OnCreated closes the advert.
    EXPECT_EQ(scale(), 0.0f);
    store.OpenAds();
    EXPECT_EQ(scale(), 1.0f);
    EventManager::Instance().Broadcast(UIEventDefine::CloseAds);
    EXPECT_EQ(scale(), 0.0f);

    store.OpenAds();
    store.FbAdsTextBtn->Press();
    MessageBoxWin* box = offer.Shown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(mbtest::TextOf(box->title), "brul_广告");
    EXPECT_EQ(mbtest::TextOf(box->message), "brul_广告_前往观看弹窗");
    // The offer swaps the box's buttons: watching on the right, cancel on the left.
    EXPECT_EQ(cardstoretest::AdvertBox::X(box->okBtn), 120.0f);
    EXPECT_EQ(cardstoretest::AdvertBox::X(box->cancelBtn), -120.0f);
    // Dropping earlier entries lets the log be compared as a whole with the one call the press
    // makes.
    CallLog::Clear();
    box->cancelBtn->Press();
    EXPECT_EQ(CallLog::Entries(), (std::vector<std::string>{"SdkSystem.PutRefuseAds"}));
    // Refusing leaves the button on screen, so the same offer can be opened again, this time from
    // the icon.
    EXPECT_EQ(scale(), 1.0f);

    store.FbAdsIconBtn->Press();
    box = offer.Shown();
    ASSERT_NE(box, nullptr);
    CallLog::Clear();
    box->okBtn->Press();
    // Accepting passes on 2, the position the dust store reports from AdvertPosition, and hides
    // the button.
    EXPECT_EQ(CallLog::Entries(), (std::vector<std::string>{"StatisticsQuorVan.StartAds 2"}));
    EXPECT_EQ(scale(), 0.0f);
}

}  // namespace CardsShop_test
