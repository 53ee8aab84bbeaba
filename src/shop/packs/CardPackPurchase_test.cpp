/*
 * Checks pack purchases at their edges: the bytes sent, the warning shown and the shared in-flight
 * state. The fixture gives the player fixed amounts of each currency, and the tests call the
 * purchase functions directly, then read the recorded frames, overlays and message boxes. The
 * in-flight state is static, so a test that buys several times must reset it, answer it or let it
 * run out.
 */
#include "shop/packs/CardPackPurchase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "shop/packs/PackSortFunc.h"
#include "shop/stores/ShopControl.h"
#include "support/shop/ShopScreensTestSupport.h"

namespace CardPackPurchase_test {

using Bytes = std::vector<std::uint8_t>;

class CardPackPurchaseTest : public shopscreentest::ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        // These amounts set the limits used below: the warning cases ask for 501, 51 and 6, each
        // one more than is held.
        Player::PlayerData->Gold = 500;
        Player::PlayerData->Diamonds = 50;
        Player::PlayerData->Dust = 5;
        cards = GameCenter::System<CardSystem>(GameCenter::cardSystem);
    }

    PackStruc Of(std::int32_t id, std::int32_t today) {
        PackStruc pack = PackSortFunc::MakePack(Pack(id, 1));
        // The count set here is what the request carries as its first value.
        pack.extractNum = today;
        return pack;
    }

    std::shared_ptr<const ResBuyCardPackageMessage> Reply(std::int32_t pack, std::int32_t result) {
        auto reply = std::make_shared<ResBuyCardPackageMessage>();
        reply->PackageId(pack);
        reply->Result(result);
        return reply;
    }

    CardSystem* cards = nullptr;
};

TEST_F(CardPackPurchaseTest, SendsTodaysCountThePackAndTheCurrencyAfterTheSteps) {
    struct Case {
        std::int32_t pack;
        std::int32_t today;
        std::int32_t currency;
        Bytes body;
    };
    // payTimes, packageId, currency: one varint each, in that order.
    const std::vector<Case> cases = {
        {1, 0, PackCurrency::Gold, {0x00, 0x01, 0x00}},
        {7, 2, PackCurrency::Diamond, {0x02, 0x07, 0x0D}},
        {3, 1, PackCurrency::Dust, {0x01, 0x03, 0x01}},
        {200, 130, PackCurrency::Gold, {0x82, 0x01, 0xC8, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        // The previous case left its purchase in flight with no reply, so without this reset the
        // next Buy would be refused.
        CardPackPurchase::ResetStatics();
        sendQueue->frames.clear();
        tips->begins.clear();
        // Filled beforehand so that the empty list at the end proves Buy cleared it.
        cards->NewCardListFive = {4, 5};
        bool ownRan = false;
        const PackStruc pack = Of(c.pack, c.today);
        // A price of 5 equals the dust the player holds, so the dust case also shows that an exact
        // amount is enough.
        ASSERT_TRUE(CardPackPurchase::Buy(pack, c.currency, 5, [&] {
            ownRan = true;
            // The caller's own steps come after the send and the currency record.
            EXPECT_EQ(Purchases().size(), 1u);
            EXPECT_EQ(ShopControl::mPackShopConsumeType, c.currency);
        }));
        EXPECT_TRUE(ownRan);
        // Values above 127 take two bytes, low seven bits first: 130 is 2 + 128 and gives 82 01,
        // 200 is 72 + 128 and gives C8 01. Diamond, 13, fits in one byte as 0D.
        EXPECT_EQ(Purchases(), std::vector<Bytes>{c.body}) << c.pack;
        EXPECT_EQ(tips->begins, std::vector<std::int32_t>{3});
        EXPECT_EQ(ShopControl::CurrentPurchasePack.cardBean, pack.cardBean);
        EXPECT_TRUE(cards->NewCardListFive.empty());
        EXPECT_TRUE(CardPackPurchase::isOpening);
    }
}

TEST_F(CardPackPurchaseTest, TooLittleOfTheCurrencyShowsItsWarningAndSendsNothing) {
    struct Case {
        std::int32_t currency;
        std::int32_t price;
        const char* text;
    };
    const std::vector<Case> cases = {{PackCurrency::Gold, 501, "brul_你的金币不足抽取失败"},
                                     {PackCurrency::Diamond, 51, "brul_你的钻石不足抽取失败"},
                                     {PackCurrency::Dust, 6, "brul_你的粉尘不足抽取失败"}};
    const PackStruc pack = Of(1, 0);
    for (const Case& c : cases) {
        popups->boxes.clear();
        // The callback fails the test if it runs, since the caller's steps belong to a sent
        // request only.
        EXPECT_FALSE(CardPackPurchase::Buy(pack, c.currency, c.price, [] { ADD_FAILURE() << "own steps ran"; }));
        ASSERT_EQ(popups->boxes.size(), 1u);
        EXPECT_EQ(popups->boxes[0].title, "brul_提示");
        EXPECT_EQ(popups->boxes[0].text, c.text);
        EXPECT_TRUE(popups->boxes[0].isWarning);
    }
    // Checked after all three refusals: none of them sent a frame, started the overlay or left the
    // purchase marked as in flight.
    EXPECT_TRUE(Purchases().empty());
    EXPECT_TRUE(tips->begins.empty());
    EXPECT_FALSE(CardPackPurchase::isOpening);
}

TEST_F(CardPackPurchaseTest, ASecondPurchaseWaitsForTheReplyOrTheEndOfTheOverlay) {
    const PackStruc pack = Of(1, 0);
    // A price of 0 rules out the currency check, so each refusal below can only come from the
    // wait.
    ASSERT_TRUE(CardPackPurchase::Buy(pack, PackCurrency::Gold, 0));
    EXPECT_FALSE(CardPackPurchase::Buy(pack, PackCurrency::Gold, 0));
    Frames(60);  // two seconds at 30 frames a second: still waiting
    EXPECT_FALSE(CardPackPurchase::Buy(pack, PackCurrency::Gold, 0));
    EXPECT_EQ(Purchases().size(), 1u);

    // The reply ends the wait at once.
    Packs().BuyPackCallback(Reply(1, 3));
    EXPECT_FALSE(CardPackPurchase::isOpening);
    EXPECT_TRUE(CardPackPurchase::Buy(pack, PackCurrency::Gold, 0));
    EXPECT_EQ(Purchases().size(), 2u);

    // No reply: the overlay's three seconds end the wait.
    Frames(95);
    EXPECT_TRUE(CardPackPurchase::Buy(pack, PackCurrency::Gold, 0));
    EXPECT_EQ(Purchases().size(), 3u);
}

TEST_F(CardPackPurchaseTest, OwnStepsMoveTheTutorialOnAndSpendTheAdvertDiscount) {
    auto tutorial = std::make_shared<shopscreentest::GuidingTutorial>();
    AppHook<TutorialHooks>::Set(tutorial);
    CallLog::Clear();
    CardPackPurchase::GoldTutorialStep();
    // With guiding off the second call must add nothing, so the log holds one entry after two
    // calls.
    tutorial->guiding = false;
    CardPackPurchase::GoldTutorialStep();
    EXPECT_EQ(CallLog::Entries(), std::vector<std::string>{"UIGuideManagerForm.DoGuideUI 100 0"});

    Packs().AdSalePackageId = 7;
    // Pack 6 is bought while the discount belongs to pack 7, which must keep it.
    CardPackPurchase::SpendAdvertDiscount(6);
    EXPECT_EQ(Packs().AdSalePackageId, 7);
    CardPackPurchase::SpendAdvertDiscount(7);
    EXPECT_EQ(Packs().AdSalePackageId, -1);
}

}  // namespace CardPackPurchase_test
