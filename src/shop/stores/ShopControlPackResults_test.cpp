/*
 * Drives the shop hub through a pack purchase from the server's answer to the closed opening
 * screen, with recorded message boxes, sent frames and events in place of the real ones. Most
 * tests go in through the purchase event or the fixture's Buying and Open, then check which
 * panels, buttons and boxes are left. The base fixture must be set up first, since it supplies the
 * hub and the player data that the later steps change. Player counters, config tables and the pack
 * being bought are statics shared by the cases, so tables of cases reset them on each round. The
 * second fixture adds recommended decks and card-point rows for the timed tips.
 */
#include "shop/stores/ShopControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/ClientSetting.h"
#include "app/core/StoredPrefs.h"
#include "app/player/PlayerRulesHooks.h"
#include "cards/screens/UIRecommendCardsTips.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "shop/packs/CardPackPurchase.h"
#include "support/ConsoleCapture.h"
#include "support/RecordingPlayerRules.h"
#include "support/cards/CardsTestFixture.h"
#include "support/shop/packs/PackOpeningTestSupport.h"
#include "ui/tool/UITool.h"

namespace ShopControlPackResults_test {

// Builds an answer for pack 1. Each pair is a card id and its change number, where 0 means the
// card is kept and 1 or more that it was converted to dust.
std::shared_ptr<ResBuyCardPackageMessage> Answer(std::int32_t result, const std::vector<std::pair<std::int32_t, std::int32_t>>& cards = {}) {
    auto message = std::make_shared<ResBuyCardPackageMessage>();
    message->Result(result);
    message->PackageId(1);
    std::vector<std::shared_ptr<Reward>> rewards;
    for (const auto& [id, change] : cards) {
        auto reward = shoptest::RewardOf(2, id, 1);
        reward->ChangeNumber(change);
        rewards.push_back(reward);
    }
    message->Cards(std::move(rewards));
    return message;
}

// Starts each test on the card shop section, with 1000 of each currency so that a price is not the
// reason a button is off.
class ShopControlPackResultsTest : public packopeningtest::PackOpeningTest {
protected:
    void SetUp() override {
        PackOpeningTest::SetUp();
        Player::PlayerData->Gold = 1000;
        Player::PlayerData->Diamonds = 1000;
        Player::PlayerData->Dust = 1000;
        // A successful answer runs CalcMiraGemBox, which reads this row; ten packs fill a box in
        // these tests.
        shoptest::GlobalIntRow(ShopControl::kMiraBoxRow, 10);
        hub->Show(0);
    }

    // Goes through the event instead of calling the hub directly, so it also proves that the hub
    // is listening. The screen is read again afterwards because the first successful answer
    // creates it; after a refusal it may still be null.
    void Answered(const std::shared_ptr<ResBuyCardPackageMessage>& message) {
        EventManager::Instance().Broadcast(UIEventDefine::UICardPackage_Buy, std::shared_ptr<const ResBuyCardPackageMessage>(message));
        screen = hub->cardPackAni.TryGet();
    }

    // Runs `seconds` of frames.
    void Run(double seconds) { Frames(static_cast<int>(seconds * 30 + 0.5)); }

    // Looks at the button's own switch only, so a button on a hidden panel can still count as
    // shown.
    static bool ButtonShown(const engine::Ref<engine::Button>& b) { return b && b->Owner()->ActiveSelf(); }
    static std::string PriceText(const engine::Ref<engine::Button>& b) {
        auto* t = b->Owner()->GetTransform()->Find("price")->Owner()->GetComponent<engine::Text>();
        return t->GetText();
    }
};

TEST_F(ShopControlPackResultsTest, EveryPurchaseAnswerEndsTheWaitAndTheRefusalsReturnToTheShop) {
    // Results 5 and 9 have no text and must stay silent; the others must show their box and return
    // to the shop.
    const struct {
        std::int32_t result;
        const char* box;
    } cases[] = {{1, "brul_抱歉，该卡包已售完"}, {2, "brul_抱歉，该卡包未解锁"}, {3, "brul_抱歉，您的金币不足"},
                 {4, "brul_抱歉，数据错误，请重启游戏"}, {6, "brul_抱歉，您的钻石不足"}, {5, nullptr}, {9, nullptr}};
    for (const auto& c : cases) {
        popups->boxes.clear();
        // The panels start in the opposite state from the one a return to the shop leaves, so a
        // return that did not happen is noticed.
        hub->ShopCanvas->SetActive(false);
        hub->OpenPackCanvas->SetActive(true);
        CardPackPurchase::isOpening = true;
        // The counter keeps running across the cases, so each one compares against its own
        // starting value.
        const int ends = tips->ends;
        Answered(Answer(c.result));
        EXPECT_EQ(tips->ends, ends + 1) << c.result;
        EXPECT_FALSE(CardPackPurchase::isOpening) << c.result;
        EXPECT_EQ(hub->cardPackAni.TryGet(), nullptr) << c.result;
        if (c.box == nullptr) {
            EXPECT_TRUE(popups->boxes.empty()) << c.result;
            // A silent result must not touch the panels, so the canvas hidden above stays hidden.
            EXPECT_FALSE(hub->ShopCanvas->ActiveSelf()) << c.result;
            continue;
        }
        ASSERT_EQ(popups->boxes.size(), 1u) << c.result;
        EXPECT_EQ(popups->boxes[0].title, "brul_提示");
        EXPECT_EQ(popups->boxes[0].text, c.box);
        EXPECT_EQ(popups->boxes[0].mode, 1);
        EXPECT_TRUE(hub->ShopCanvas->ActiveSelf()) << c.result;
        EXPECT_FALSE(hub->OpenPackCanvas->ActiveSelf()) << c.result;
    }
}

TEST_F(ShopControlPackResultsTest, ASuccessfulAnswerOpensItsCardsWithNewMarksAndConvertedDust) {
    Buying(1);
    // Only 1002 is new, so tile 1 must carry the mark and tile 0, which holds 1001, must not.
    GameCenter::System<CardSystem>(GameCenter::cardSystem)->NewCardListFive = {1002};
    Listen(UIEventDefine::UICardUnlockHint, "200041");
    engine::test::ConsoleCapture console;
    // Six cards: one more than a pack holds.
    Answered(Answer(0, {{1001, 2}, {1002, 0}, {101002, 1}, {1001, 0}, {1003, 0}, {1004, 0}}));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(console.Contains("a pack answer with 6 cards", engine::LogKind::Error));
    // The hint goes out once per answer, not once per card.
    EXPECT_EQ(events, std::vector<std::string>{"200041"});
    EXPECT_EQ(Tile(0).mCardID, 1001);
    // The fifth tile holds 1003, which shows that the sixth card, 1004, was dropped and did not
    // push another one out.
    EXPECT_EQ(Tile(4).mCardID, 1003);
    // Card 1001 is worth 20 dust a copy and its change number is 2, so the tile shows 40.
    EXPECT_EQ(Tile(0).m_fenChen->GetText(), "+40");
    // A converted twinkle copy gives the twinkle dust of its rarity.
    EXPECT_EQ(Tile(2).m_fenChen->GetText(), "+400");
    // Tile 3 holds the same card as tile 0 but with change number 0, so the group around the dust
    // text is hidden.
    EXPECT_FALSE(Tile(3).m_fenChen->Owner()->GetTransform()->Parent()->Owner()->ActiveSelf());
    EXPECT_TRUE(Tile(1).m_newCard->ActiveSelf());
    EXPECT_FALSE(Tile(0).m_newCard->ActiveSelf());
    EXPECT_FALSE(hub->ShopCanvas->ActiveSelf());
    EXPECT_TRUE(screen->Owner()->ActiveSelf());
}

TEST_F(ShopControlPackResultsTest, TheDustOfConvertedCards) {
    // Id 0 is an empty place and 9999 has no definition, so both give 0. Card 1002 gives 40, while
    // its twinkle copy 101002 gives 400.
    EXPECT_EQ(ShopControl::CalcDustFromCards({0, 1001, 1002, 101002, 9999}), (ShopControl::PackInts{0, 20, 40, 400, 0}));
    GameCenter::System<CardSystem>(GameCenter::cardSystem)->NewCardListFive = {1003, 1001};
    // The new list is in another order than the ids, and three ids leave the last two flags false.
    EXPECT_EQ(ShopControl::IsNewCard({1001, 1002, 1003}), (ShopControl::PackFlags{true, false, true, false, false}));
}

TEST_F(ShopControlPackResultsTest, TheMiraGemBoxCountsUpToThreeBoxes) {
    // With ten packs to a box, the cases stand just below the limit, at it, at the step to the
    // third box, and at and above the cap, where neither number may move.
    const struct {
        std::int32_t openable, last;
        std::int32_t openableAfter, lastAfter;
        bool box;
    } cases[] = {{0, 8, 0, 9, false}, {0, 9, 1, 0, true}, {2, 9, 3, 0, true}, {3, 5, 3, 5, false}, {4, 9, 4, 9, false}};
    for (const auto& c : cases) {
        Player::MiraGemBoxOpenableCount = c.openable;
        Player::MiraGemBoxLastCardCount = c.last;
        // CalcMiraGemBox never clears this flag, so a box from an earlier case would otherwise be
        // taken for a new one.
        hub->MilaBox = false;
        hub->CalcMiraGemBox();
        EXPECT_EQ(Player::MiraGemBoxOpenableCount, c.openableAfter) << c.openable << "/" << c.last;
        EXPECT_EQ(Player::MiraGemBoxLastCardCount, c.lastAfter) << c.openable << "/" << c.last;
        EXPECT_EQ(hub->MilaBox, c.box) << c.openable << "/" << c.last;
    }
}

TEST_F(ShopControlPackResultsTest, TheUnlockTipsComePackByPackThenTheMysteryStoreThenTheMiraBox) {
    // The name leads to the language key "brul_pack_1", whose text in this fixture is "Starter".
    Pack(4, 4)->SetName("pack_1");
    Pack(15, 15);
    Packs().PackTimes()[3] = 1;
    // All three kinds of tip wait at once, so the order of the boxes below shows which goes first.
    hub->cardShopIDs = {15, 4};
    hub->SecretStore = true;
    hub->MilaBox = true;
    hub->OnShowCardLock();
    // Pack 15's tip is skipped: a pack of 3 to 17 was bought before.
    ASSERT_EQ(popups->boxes.size(), 1u);
    EXPECT_EQ(popups->boxes[0].text, "unlocked Starter");
    EXPECT_EQ(popups->boxes[0].mode, 1);
    // OK on a pack tip calls OnShowCardLock again. The queue is now empty, so the mystery store is
    // next.
    popups->boxes[0].onOk();
    ASSERT_EQ(popups->boxes.size(), 2u);
    EXPECT_EQ(popups->boxes[1].text, "brul_开启神秘黑市");
    EXPECT_EQ(popups->boxes[1].mode, 2);
    // The Mira tip has to wait while the store's box is up, so its flag must still be set.
    EXPECT_TRUE(hub->MilaBox);
    // Cancel, not OK, is the button that goes on with the remaining tips.
    popups->boxes[1].onCancel();
    ASSERT_EQ(popups->boxes.size(), 3u);
    EXPECT_EQ(popups->boxes[2].text, "brul_米拉的宝石盒解锁提示");
    EXPECT_FALSE(hub->MilaBox);
    popups->boxes[2].onOk();
    EXPECT_EQ(hub->m_shopType, ShopsType::DiamondShop);
    // Every flag has been cleared and the queue is empty, so another call adds no box.
    hub->OnShowCardLock();
    EXPECT_EQ(popups->boxes.size(), 3u);

    // With no pack of 3 to 17 bought, pack 15 has its own tip.
    Packs().PackTimes()[3] = 0;
    // The entry for pack 3 is still there with the count 0, which must be treated like a pack
    // never opened.
    hub->cardShopIDs = {15};
    hub->OnShowCardLock();
    ASSERT_EQ(popups->boxes.size(), 4u);
    EXPECT_EQ(popups->boxes[3].text, "brul_新卡包解锁提示");
}

TEST_F(ShopControlPackResultsTest, TheMysteryStoreBoxLeadsToTheMysteryStore) {
    playertest::FunctionRow(ShopControl::kMysteryFunction, 1, 1);
    Packs().PackTimes()[1] = 1;
    hub->SecretStore = true;
    hub->OnShowCardLock();
    ASSERT_EQ(popups->boxes.size(), 1u);
    popups->boxes[0].onOk();
    // ShownSection changes only with an accepted switch, so 3 means the section really opened and
    // was not merely asked for.
    EXPECT_EQ(hub->ShownSection(), 3);
}

// The buy-again buttons, pack P with gold 120, diamonds 10 and dust 50 at every count.
TEST_F(ShopControlPackResultsTest, TheBuyAgainButtons) {
    // The consume value picks the button: 0 gold, 1 dust, 13 diamonds. num is a limit on opened
    // and dayTimes one on today, where 0 means no limit. canBuy -1 leaves the entry out, which
    // hides the buttons of pack 13 just as a count of 0 does.
    const struct {
        const char* name;
        std::int32_t pack, num, dayTimes, opened, today, consume, gold, canBuy;
        bool goldShown, diamondShown, dustShown, goldEnabled;
    } cases[] = {
        {"gold last", 3, 0, 0, 0, 0, 0, 1000, -1, true, false, false, true},
        {"diamonds last", 3, 0, 0, 0, 0, 13, 1000, -1, false, true, false, true},
        {"dust last", 3, 0, 0, 0, 0, 1, 1000, -1, false, false, true, true},
        {"num 3 opened 3", 3, 3, 0, 3, 0, 0, 1000, -1, false, false, false, true},
        {"num 3 opened 2", 3, 3, 0, 2, 0, 0, 1000, -1, true, false, false, true},
        {"day 2 bought 2", 3, 0, 2, 0, 2, 0, 1000, -1, false, false, false, true},
        {"short of gold", 3, 0, 0, 0, 0, 0, 100, -1, true, false, false, false},
        {"pack 13 none left", 13, 0, 0, 0, 0, 0, 1000, 0, false, false, false, true},
        {"pack 13 no entry", 13, 0, 0, 0, 0, 0, 1000, -1, false, false, false, true},
        {"pack 13 one left", 13, 0, 0, 0, 0, 0, 1000, 1, true, false, false, true},
        {"pack 14 none left", 14, 0, 0, 0, 0, 13, 1000, 0, false, false, false, true},
    };
    for (const auto& c : cases) {
        // Several cases share a pack, so an existing row is reused and only its limits are set
        // anew.
        auto row = SrcFactory::t_cardshopContainer ? SrcFactory::t_cardshopContainer->GetBean(c.pack) : nullptr;
        if (!row) row = Pack(c.pack, c.pack);
        row->SetNum(c.num);
        row->SetDayTimes(c.dayTimes);
        // Rows of an earlier case must not carry over into this one.
        SrcFactory::t_lotterContainer.reset();
        Price(c.pack, c.today, 120, 10, 50);
        Packs().PackTimes()[c.pack] = c.opened;
        Packs().PackPayTimes()[c.pack] = c.today;
        Packs().M_DicCardPackCanBuyInfos().Clear();
        // A missing entry and an entry of 0 are different inputs, so -1 must not create one.
        if (c.canBuy >= 0) {
            auto info = std::make_shared<CardPackageCanBuyInfo>();
            info->PackageId(c.pack);
            info->CanBuyTimes(c.canBuy);
            Packs().M_DicCardPackCanBuyInfos()[c.pack] = info;
        }
        Player::PlayerData->Gold = c.gold;
        Buying(c.pack, c.consume);
        Open({1001, 1001, 1001, 1001, 1001});
        EXPECT_EQ(ButtonShown(screen->m_goldBtn), c.goldShown) << c.name;
        EXPECT_EQ(ButtonShown(screen->m_diamond), c.diamondShown) << c.name;
        EXPECT_EQ(ButtonShown(screen->m_dustBtn), c.dustShown) << c.name;
        // Buying again needs today's count and the current prices, so opening a pack must bring
        // the stored purchase up to date.
        EXPECT_EQ(ShopControl::CurrentPurchasePack.extractNum, c.today) << c.name;
        EXPECT_EQ(ShopControl::CurrentPurchasePack.curGoldCost, 120) << c.name;
        EXPECT_EQ(ShopControl::CurrentPurchasePack.curDiamondCost, 10) << c.name;
        EXPECT_EQ(PriceText(screen->m_goldBtn), "120") << c.name;
        // With 100 gold against a price of 120 the button stays visible but cannot be pressed, and
        // the material checked below appears with it. The check also covers cases where the button
        // is hidden.
        EXPECT_EQ(screen->m_goldBtn->IsInteractable(), c.goldEnabled) << c.name;
        const auto* image = screen->m_goldBtn->Owner()->GetComponent<engine::Image>();
        EXPECT_EQ(image->material != nullptr, !c.goldEnabled) << c.name;
        // Closes the screen so that the next case opens it afresh.
        screen->OKend();
    }
}

TEST_F(ShopControlPackResultsTest, BuyAgainSendsTheSamePurchaseOnceWithoutACurrencyCheck) {
    Price(3, 2, 120, 10, 50);
    Packs().PackPayTimes()[3] = 2;
    Buying(3, 13);
    Open({1001, 1001, 1001, 1001, 1001});
    // The diamonds go to 0 after the opening, so a currency check on buying again would stop the
    // purchase and fail the test.
    Player::PlayerData->Diamonds = 0;
    auto* cards = GameCenter::System<CardSystem>(GameCenter::cardSystem);
    cards->NewCardListFive = {1001};
    // Drops the frames sent so far, so that the count below covers the two presses alone.
    sendQueue->frames.clear();
    screen->onBuyDiamond();
    // The second press comes while the first purchase is still waiting for its answer. It must
    // send nothing and must not change the currency, which stays 13.
    screen->onBuyGold();
    ASSERT_EQ(Purchases().size(), 1u);
    EXPECT_EQ(Purchases()[0], (std::vector<std::uint8_t>{0x02, 0x03, 0x0D}));
    EXPECT_EQ(ShopControl::mPackShopConsumeType, 13);
    EXPECT_EQ(tips->begins.back(), 3);
    EXPECT_FALSE(screen->Owner()->ActiveSelf());
    // Buying again must leave the new-card list as it was.
    EXPECT_EQ(cards->NewCardListFive, std::vector<std::int32_t>{1001});

    // The answer opens the next pack on the same screen.
    Answered(Answer(0, {{1002, 0}, {1001, 0}, {1001, 0}, {1001, 0}, {1001, 0}}));
    EXPECT_TRUE(screen->Owner()->ActiveSelf());
    EXPECT_EQ(Tile(0).mCardID, 1002);

    // Without a pack being bought, the button only closes the screen.
    ShopControl::CurrentPurchasePack = PackStruc{};
    // Clears what the earlier purchase left behind, so the empty pack alone decides that nothing
    // is sent.
    CardPackPurchase::ResetStatics();
    sendQueue->frames.clear();
    screen->onBuyDust();
    EXPECT_TRUE(Purchases().empty());
    EXPECT_FALSE(hub->OpenPackCanvas->ActiveSelf());
}

TEST_F(ShopControlPackResultsTest, TheCanBuyUpdateHidesTheButtonsOfItsOwnPack) {
    Buying(13);
    auto info = std::make_shared<CardPackageCanBuyInfo>();
    // Pack 13 shows its button only with an entry above 0, so the test starts from 2.
    info->CanBuyTimes(2);
    Packs().M_DicCardPackCanBuyInfos()[13] = info;
    Price(13, 0, 120, 0, 0);
    Open({1001, 1001, 1001, 1001, 1001});
    ASSERT_TRUE(ButtonShown(screen->m_goldBtn));
    // The map holds this same object, so the count changes without any event and the button stays
    // until the screen is told.
    info->CanBuyTimes(0);
    // An update for pack 12 must be ignored even though the count of pack 13 is already 0.
    EventManager::Instance().Broadcast(UIEventDefine::UIRrefeshBuyInfo, 12);
    EXPECT_TRUE(ButtonShown(screen->m_goldBtn));
    EventManager::Instance().Broadcast(UIEventDefine::UIRrefeshBuyInfo, 13);
    EXPECT_FALSE(ButtonShown(screen->m_goldBtn));
}

// Adds what the tips after an opening need: two open decks, a locked one, and card-point rows at
// 100 and 300 points.
class CardPackAniTipsTest : public ShopControlPackResultsTest {
protected:
    void SetUp() override {
        ShopControlPackResultsTest::SetUp();
        auto decks = std::make_shared<cardstest::RecommendRows>();
        decks->Row(501, 0, "[1]", "[[1002,2],[1003,1]]", "deck_a");
        decks->Row(502, 0, "[1]", "[[1004,1]]", "deck_b");
        // This deck also contains 1002, so it would turn up in the tips if locked decks were not
        // left out.
        decks->Row(503, 2, "[1]", "[[1002,1]]", "deck_locked");
        SrcFactory::T_cardRecommendContainer = decks;
        // Pages of type 1 and above stay locked.
        shoptest::GlobalIntRow(CardSystem::kLockRaceRow, 99);
        auto points = playertest::Table(SrcFactory::t_integralContainer);
        for (const auto& [id, condition] : std::vector<std::pair<int, int>>{{1, 100}, {2, 300}}) {
            auto row = std::make_shared<T_integralResolve>();
            row->SetId(id);
            row->SetCondition(condition);
            points->Put(row);
        }
        Buying(1);
    }
    // The deck table is a static and would reach later tests if it were not released here.
    void TearDown() override {
        SrcFactory::T_cardRecommendContainer.reset();
        ShopControlPackResultsTest::TearDown();
    }
};

TEST_F(CardPackAniTipsTest, KeptCardsGiveOneTipPerDeckAndTwinkleCopiesCountAsTheirBase) {
    // 101002 is 1002's twinkle copy; 1003 belongs to the same deck; the dust card is not kept.
    Open({101002, 1003, 1004, 1001, 1002}, {0, 0, 0, 0, 40}, {0, 0, 0, 0, 1});
    std::vector<std::int32_t> decks;
    for (const auto& entry : screen->numMap) decks.push_back(entry.Key);
    // 101002 counts as 1002 and, like 1003, leads to deck 501, which is listed once. 1004 leads to
    // 502, 1001 is in no deck, and 1002 in the last place was converted. Deck 503 is locked.
    EXPECT_EQ(decks, (std::vector<std::int32_t>{501, 502}));
}

TEST_F(CardPackAniTipsTest, TheBarAndTheTipsFollowTheOpeningAndStopWhenTheScreenCloses) {
    // 150 points lie between the two rows, past 100 and short of 300.
    Player::PlayerData->Points = 150;
    Open({1002, 1004, 1001, 1001, 1001});
    UIRecommendCardsTips* tip = screen->uiRecommendCardsTips.TryGet();
    ASSERT_NE(tip, nullptr);
    // At 30 frames a second this runs 87 frames and the next step 6 more, so the two checks stand
    // on either side of the three-second mark.
    Run(2.9);
    EXPECT_FALSE(screen->m_progressSliderObj->ActiveSelf());
    Run(0.2);
    EXPECT_TRUE(screen->m_progressSliderObj->ActiveSelf());
    EXPECT_TRUE(tip->Owner()->ActiveSelf());
    // The tip's object is already active at this point, but no deck has been shown on it yet.
    EXPECT_EQ(tip->CurDeckNum, 0);
    Run(1.5);
    EXPECT_EQ(tip->CurDeckNum, 1);
    EXPECT_EQ(tip->mName->GetText(), "Deck A");
    // The steps add up to about 6.7 seconds, by which time the second deck has replaced the first.
    Run(2.1);
    EXPECT_EQ(tip->mName->GetText(), "Deck B");
    // 100 is the condition of the first row, not the 150 points the player holds.
    EXPECT_EQ(screen->ProgressSlider(), 100);

    // The card-point button leads to the welfare hub's card-point page.
    CallLog::Clear();
    screen->m_button->Press();
    EXPECT_TRUE(shopscreentest::InLog({"UIManager.Open UIBoonForm", "UIBoonForm.Show 2"}));
    EXPECT_FALSE(hub->ShopCanvas->ActiveSelf());
    EXPECT_FALSE(screen->Owner()->ActiveSelf());
    // Leaving through the button must also stop the timed steps, or they would go on behind the
    // hidden screen.
    EXPECT_EQ(screen->RunningRoutineCount(), 0u);
}

TEST_F(CardPackAniTipsTest, WithEveryCardPointRewardClaimedTheBarStaysHiddenAndNoTipShows) {
    TestPlayerRules().integralRewards[1] = 0;
    TestPlayerRules().integralRewards[2] = 0;
    Open({1002, 1004, 1001, 1001, 1001});
    // Nothing may be started at all, so this is checked before any frame runs.
    EXPECT_EQ(screen->RunningRoutineCount(), 0u);
    // Eight seconds is longer than both tips take in the test above, so a late one would be
    // noticed.
    Run(8);
    EXPECT_FALSE(screen->m_progressSliderObj->ActiveSelf());
    EXPECT_EQ(screen->uiRecommendCardsTips->CurDeckNum, 0);
    // With nothing left to claim, the value is the condition of the last row, 300.
    EXPECT_EQ(screen->ProgressSlider(), 300);
}

// Closing the screen: the unlock tips, and once per account the starter-blessing box.
TEST_F(ShopControlPackResultsTest, ClosingShowsTheUnlockTipsAndOncePerAccountTheStarterBlessing) {
    ClientSetting::Account = "acc-7";
    // The mark is stored per account, so it is removed first to make this the account's first
    // close.
    StoredPrefs::Bless01("acc-7").Delete();
    ListenInt(UIEventDefine::UIRrefeshBuyInfo, "200080");
    Listen(UIEventDefine::UICardUnlokShow, "200042");
    auto record = std::make_shared<SumRechargeInfo>();
    record->Time(1700000000);
    Bless().SumInfo = record;
    Buying(1);
    Open({1001, 1001, 1001, 1001, 1001});
    screen->OKend();
    ASSERT_EQ(popups->boxes.size(), 1u);
    EXPECT_EQ(popups->boxes[0].text, "brul_恭喜你开启了启程祝福活动");
    EXPECT_FALSE(popups->boxes[0].isWarning);
    // The unlock event is held back until the blessing box is answered, so two boxes do not meet.
    EXPECT_TRUE(events.empty());
    // The mark is written when the box is shown, before OK is pressed.
    EXPECT_EQ(StoredPrefs::Bless01("acc-7").Get(), 1);
    popups->boxes[0].onOk();
    EXPECT_EQ(events, std::vector<std::string>{"200042"});
    // OK sends the event but does not bring the shop back; only the second close below does that.
    EXPECT_FALSE(hub->ShopCanvas->ActiveSelf());

    // The second close runs the normal road: the events, then the queued tip.
    events.clear();
    popups->boxes.clear();
    Pack(4, 4)->SetName("pack_1");
    // The hub hears the unlock event of the second close and takes its tip from this queue.
    hub->cardShopIDs = {4};
    Open({1001, 1001, 1001, 1001, 1001});
    screen->OKend();
    // The unlock event comes first, followed by the buy-info update carrying the id of the pack
    // bought, 1.
    EXPECT_EQ(events, (std::vector<std::string>{"200042", "200080 1"}));
    ASSERT_EQ(popups->boxes.size(), 1u);
    EXPECT_EQ(popups->boxes[0].text, "unlocked Starter");
    EXPECT_TRUE(hub->ShopCanvas->ActiveSelf());
}

}  // namespace ShopControlPackResults_test
