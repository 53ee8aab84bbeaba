/*
 * Drives the recommendation page and its deck detail through a card manager built by the fixture,
 * then checks the lists, tab highlights, stored page, message boxes and create requests that
 * follow. Page() brings up the manager and Instance() gives the detail that came with it, so the
 * detail tests build the page first. The owned cards decide which decks and pages are unlocked, so
 * a test sets the collection before the click or visit that depends on it. Boxes pile up in one
 * list and the stored page outlives a visit, so later checks in a test build on earlier steps.
 */
#include "cards/screens/CardRecommendControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "cards/screens/UIRecommendCardsTips.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/cards/CardMessages.h"
#include "support/cards/screens/RecommendTestFixture.h"
#include "ui/tips/MessageTip.h"
#include "ui/tips/MessageTipControl.h"
#include "ui/widgets/InfinityGridLayoutGroup.h"

namespace CardRecommendControl_test {

using Ids = std::vector<std::int32_t>;

class CardRecommendControlTest : public recommendtest::RecommendTest {
protected:
    // Reuses the fixture's manager when there is one and makes it otherwise, so repeated calls in
    // a test reach the same page. The result is null when the manager or its page is missing,
    // which is why callers assert on it before use.
    CardRecommendControl* Page() {
        CardControl* manager = Manager() != nullptr ? Manager() : Make();
        return manager != nullptr ? manager->mCardRecom.TryGet() : nullptr;
    }
    // The index is not checked, so it must lie within ListRec, which holds three tabs in these
    // tests.
    UIRecSelectForm* Tab(CardRecommendControl* page, std::int32_t index) { return page->ListRec[static_cast<std::size_t>(index)].TryGet(); }
    // Writes the page number that the first ShowRace reads back, under the player id the fixture
    // uses.
    static void StorePage(std::int32_t page) { StoredPrefs::RecRace(recommendtest::kPlayer).Set(page); }
};

TEST_F(CardRecommendControlTest, SortCountsOnceAndIsAStrictOrder) {
    OwnOfEight(25);  // decks 8 and 11 own 25; 7 and 9 none
    // The counts are taken in this constructor, so the collection has to be filled first. A later
    // change to it would not reach this order.
    const RecomSortFunc order(Ids{9, 8, 11, 7, 0});
    EXPECT_EQ(order.Compare(0, 0), 0) << "equal ids compare equal";
    EXPECT_EQ(order.Compare(8, 8), 0);
    EXPECT_LT(order.Compare(8, 9), 0) << "more owned first";
    EXPECT_GT(order.Compare(9, 8), 0);
    EXPECT_LT(order.Compare(8, 11), 0) << "then the lower id";
    EXPECT_LT(order.Compare(0, 7), 0);
    Ids ids{9, 11, 7, 8};
    RecomSortFunc::Sort(ids);
    // Decks 8 and 11 tie at 25 owned cards and fall in id order, then 7 and 9 tie at none and do
    // the same.
    EXPECT_EQ(ids, (Ids{8, 11, 7, 9}));
}

TEST_F(CardRecommendControlTest, TabsRefuseTheRankingAndLockedPages) {
    CardRecommendControl* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->ListRec.size(), 3u);
    EXPECT_TRUE(Tab(page, 0)->isSelected) << "page 0 starts selected";
    EXPECT_EQ(Tab(page, 1)->RaceName.TryGet()->GetText(), "Advanced");
    EXPECT_NE(MaterialOf(Tab(page, 2)->RaceIcon.TryGet()), "none") << "the ranking tab is greyed";

    // FilterCard is the tab's click. Each refusal adds one box, so the list grows from one here to
    // two after the next refused click.
    Tab(page, 2)->FilterCard();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "brul_暂未开放敬请期待");

    OwnOfEight(3);  // page 0 has two unlocked decks of the three page 1 needs
    Tab(page, 1)->FilterCard();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[1].text, "Unlock 3 decks of Novice");
    EXPECT_FALSE(Tab(page, 1)->isSelected);
    EXPECT_EQ(StoredPrefs::RecRace(recommendtest::kPlayer).Get(), 0) << "nothing else changes";

    std::vector<std::int32_t> loaded;
    // Replacing the tab's callback records the page it asks for instead of loading it, so an empty
    // list shows that the click was dropped before the callback.
    Tab(page, 0)->SelectRace = Callback<std::int32_t>([&loaded](std::int32_t p) { loaded.push_back(p); });
    Tab(page, 0)->FilterCard();
    EXPECT_TRUE(loaded.empty()) << "the selected tab ignores its click";

    // Unlocking a deck is enough for page 1 to open without rebuilding the tabs, because the rule
    // is evaluated again when asked.
    OwnOfEight(20);  // deck 8 opens: page 1 opens
    EXPECT_FALSE(UIRecSelectForm::PageRuleLocked(1));
    Tab(page, 1)->SelectRace = Callback<std::int32_t>([&loaded](std::int32_t p) { loaded.push_back(p); });
    Tab(page, 1)->FilterCard();
    EXPECT_EQ(loaded, (Ids{1}));
    EXPECT_EQ(StoredPrefs::RecRace(recommendtest::kPlayer).Get(), 1);
    EXPECT_FLOAT_EQ(Tab(page, 1)->BgIcon.TryGet()->color.a, 1.0f);
}

TEST_F(CardRecommendControlTest, FirstVisitLoadsTheStoredPageAndLaterVisitsKeepTheList) {
    // Page 1 has to be unlocked before the visit. With the collection left empty the stored page
    // would be refused and the list would stay as it was.
    OwnOfEight(25);
    StorePage(1);
    CardRecommendControl* page = Page();
    ASSERT_NE(page, nullptr);
    page->ShowRace();
    EXPECT_EQ(page->RecommendIDs, (Ids{20}));
    EXPECT_EQ(page->m_title.TryGet()->GetText(), "brul_进阶卡组");
    EXPECT_TRUE(Tab(page, 1)->isSelected);
    EXPECT_FALSE(Tab(page, 0)->isSelected);
    EXPECT_TRUE(cards->isShowCardDeck);

    // The stored page now disagrees with the page on show, so the unchanged list proves that the
    // second visit did not load from the preference.
    StorePage(0);
    page->CloseRace();
    page->ShowRace();
    EXPECT_EQ(page->RecommendIDs, (Ids{20})) << "a second visit keeps what the page showed";
    EXPECT_TRUE(page->Mask.TryGet()->ActiveSelf());

    // Choosing a page does load it, and the result comes sorted: 8 and 11 with 25 owned cards,
    // then 7 and 9 with none.
    page->SelectRaceOnClick(0);
    EXPECT_EQ(page->RecommendIDs, (Ids{8, 11, 7, 9}));
    EXPECT_EQ(page->m_title.TryGet()->GetText(), "brul_新手卡组");
    EXPECT_TRUE(Tab(page, 0)->isSelected);
}

TEST_F(CardRecommendControlTest, AStaleLockedStoredPageLeavesTheListAndHintsFromEachLockedTab) {
    // No cards are owned in this test, so the stored page 1 is locked by the time the page is
    // shown.
    StorePage(1);
    CardRecommendControl* page = Page();
    ASSERT_NE(page, nullptr);
    // A marker text shows whether the visit writes the title at all, and clearing the boxes makes
    // the count cover this visit alone.
    page->m_title.TryGet()->SetText("before");
    boxes->boxes.clear();
    page->ShowRace();
    EXPECT_EQ(page->m_title.TryGet()->GetText(), "before") << "the locked page leaves the title";
    EXPECT_EQ(boxes->boxes.size(), 2u) << "the tabs of pages 0 and 1 each show the hint";
    EXPECT_TRUE(Tab(page, 0)->isSelected) << "no tab changes its highlight";
    EXPECT_FALSE(Tab(page, 1)->isSelected);
}

TEST_F(CardRecommendControlTest, TheGridUsesAtMostTwelveEntryObjects) {
    // Page 0 has four decks from the fixture, and these 26 rows bring it to 30, well above the
    // pool of 12.
    for (std::int32_t id = 101; id <= 126; ++id) recommend->Row(id, 0, "[0]", "[[1001,1]]");
    // Both collections are emptied before InitCardCommend fills them from the extended table. This
    // has to happen before the page is built so that its first list has all 30 decks.
    cards->dicMapRecommend.Clear();
    cards->cardRecList.clear();
    cards->InitCardCommend();
    ASSERT_NE(Open(), nullptr);
    CardRecommendControl* page = Page();
    ASSERT_NE(page, nullptr);
    // The grid is given two frames to lay out its entries before its counts and pooled objects are
    // read.
    Frames(2);
    InfinityGridLayoutGroup* grid = page->mGroup.TryGet();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(page->mListRecCon.size(), 12u);
    EXPECT_EQ(page->RecommendIDs.size(), 30u);
    EXPECT_EQ(grid->minAmount, 12);
    EXPECT_EQ(grid->amount, 30);
    EXPECT_FLOAT_EQ(grid->pullNum, 2.5f);
    // The pooled entries show the first ids of the list, in order.
    for (std::size_t i = 0; i < page->mListRecCon.size(); ++i) {
        const UIRecommendContent* entry = page->mListRecCon[i].TryGet();
        ASSERT_TRUE(entry->mcfg);
        EXPECT_EQ(entry->mcfg->Id(), page->RecommendIDs[i]);
    }
    OwnOfEight(20);  // page 1 opens
    // Page 1 holds a single deck, so the amount drops from the cap of 12 to 1.
    page->SelectRaceOnClick(1);
    EXPECT_EQ(grid->minAmount, 1) << "a short page uses as many objects as decks";
}

class CardRecomDetailTest : public CardRecommendControlTest {
protected:
    // The page is built for its side effect: the detail's static slot is filled along with the
    // manager, and Instance() may still be null if that failed.
    CardRecomDetail* Detail() {
        Page();
        return CardRecomDetail::Instance();
    }
};

TEST_F(CardRecomDetailTest, ShowsTipsBadgesAndTheCreateButtonByLock) {
    CardRecomDetail* detail = Detail();
    ASSERT_NE(detail, nullptr);
    auto row = CardSystem::RecommendRow(8);
    // The row is shared with the screen, so the texts set here are what the detail reads. The
    // second tip is left out to show that its object is hidden without shifting the third.
    row->SetTip1("first");
    row->SetTip3("third");
    OwnOfEight(30);
    // Both badges start in state 1, which opening the detail has to move on to 2.
    StoredPrefs::Collect(recommendtest::kPlayer, 8).Set(1);
    StoredPrefs::RecomCard(recommendtest::kPlayer, 8).Set(1);
    detail->showRecomDetail(row);
    EXPECT_TRUE(detail->mask.TryGet()->ActiveSelf());
    ASSERT_EQ(detail->TipsObj.size(), 3u);
    EXPECT_TRUE(detail->TipsObj[0].TryGet()->ActiveSelf());
    EXPECT_FALSE(detail->TipsObj[1].TryGet()->ActiveSelf());
    EXPECT_TRUE(detail->TipsObj[2].TryGet()->ActiveSelf());
    EXPECT_EQ(detail->TipsText[2].TryGet()->GetText(), "brul_third");
    EXPECT_EQ(CollectState(8), 2) << "the complete badge counts as seen";
    EXPECT_EQ(RecomCardState(8), 2) << "the new badge counts as seen";
    EXPECT_FALSE(detail->CardRercom.TryGet()->RecBtn()->Enabled()) << "the head entry cannot be clicked";
    EXPECT_EQ(detail->fightvalue.TryGet()->GetText(), std::to_string(cards->GetFightValue(8)));
    EXPECT_EQ(detail->mGroup.TryGet()->minAmount, 10);
    EXPECT_TRUE(Shown(detail->btnImage));
    EXPECT_FALSE(Shown(detail->cardtext));

    // With an empty collection the two decks below differ by their lock rule alone: 7 shows the
    // create button, while 9 shows the condition text in its place.
    OwnAndRefresh({});
    detail->showRecomDetail(CardSystem::RecommendRow(7));
    EXPECT_TRUE(Shown(detail->btnImage)) << "a row-61 deck can be created with nothing owned";
    detail->showRecomDetail(CardSystem::RecommendRow(9));
    EXPECT_FALSE(Shown(detail->btnImage));
    EXPECT_TRUE(Shown(detail->cardtext));
    EXPECT_EQ(detail->cardtext.TryGet()->GetText(), "Own 20 cards");
}

TEST_F(CardRecomDetailTest, CreateRespectsTheDeckMaximumAndTheLock) {
    CardRecomDetail* detail = Detail();
    ASSERT_NE(detail, nullptr);
    std::vector<std::int32_t> requested;
    // Collects the deck id of each create request and ignores other messages, so an empty list
    // means that no creation was asked for.
    CardSystem::SendHook = [&requested](const Message& m) {
        if (const auto* create = dynamic_cast<const ReqCreateCardGroupMessage*>(&m)) requested.push_back(create->RecommedId());
    };
    // Works on a copy of the current settings so that the limit alone changes, and swaps the
    // pointer instead of editing the shared object.
    auto settings = std::make_shared<MiscGameData>(*GameDatas::clientGameData);
    settings->MaxDecksPerPlayer = 2;
    GameDatas::clientGameData = settings;
    // Two decks of 30 cards meet the limit of 2, so the click ends in a box and sends nothing.
    Decks({30, 30});
    detail->showRecomDetail(CardSystem::RecommendRow(7));
    detail->SetCard();
    EXPECT_TRUE(requested.empty());
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_EQ(boxes->boxes.back().title, "brul_提示");
    EXPECT_EQ(boxes->boxes.back().text, "brul_新建套牌失败");

    // One deck leaves room under the limit. The detail is still open on deck 7, so the second
    // click uses the same row.
    Decks({30});
    detail->SetCard();
    EXPECT_EQ(requested, (Ids{7}));

    // The refusal for a locked deck arrives as a floating tip instead of a box, so the tip control
    // must exist before the click.
    ASSERT_NE(MessageTipControl::SetUp(), nullptr);
    Frames(1);
    OwnAndRefresh({});
    detail->showRecomDetail(CardSystem::RecommendRow(9));
    detail->SetCard();
    EXPECT_EQ(requested, (Ids{7})) << "a locked deck sends nothing";
    ASSERT_FALSE(MessageTipControl::tipList.empty());
    EXPECT_EQ(MessageTipControl::tipList[0].TryGet()->tipText.TryGet()->GetText(), "Own 20 cards");
}

TEST_F(CardRecomDetailTest, OpeningFromThePageBroadcastsAndTheDeckTrafficClosesIt) {
    CardRecommendControl* page = Page();
    CardRecomDetail* detail = CardRecomDetail::Instance();
    ASSERT_NE(detail, nullptr);
    page->SelectRecomClick(CardSystem::RecommendRow(8));
    EXPECT_TRUE(detail->mask.TryGet()->ActiveSelf());
    // Compares pointers, so the detail must hold the table's own row and not a copy.
    EXPECT_EQ(detail->mRecomCfg, CardSystem::RecommendRow(8));
    // Closes the detail through the hook that other code uses, without touching the detail object.
    AppHook<CardScreens>::Current().CloseRecomDetail();
    EXPECT_FALSE(detail->mask.TryGet()->ActiveSelf());
}

TEST_F(CardRecomDetailTest, TheCreateReplyOpensTheOwnedRecommendedCardsAndClosesTheDetail) {
    ASSERT_NE(Open(), nullptr);
    CardRecomDetail* detail = CardRecomDetail::Instance();
    ASSERT_NE(detail, nullptr);
    // Two copies of 2001 are owned so that the final check can tell a fill that respects copies
    // from one that takes each id once.
    OwnAndRefresh({2001, 2001, 2002});
    Decks({30});
    std::vector<std::int32_t> requested;
    CardSystem::SendHook = [&requested](const Message& m) {
        if (const auto* create = dynamic_cast<const ReqCreateCardGroupMessage*>(&m)) requested.push_back(create->RecommedId());
    };
    detail->showRecomDetail(CardSystem::RecommendRow(7));
    detail->SetCard();
    ASSERT_EQ(requested, (Ids{7}));
    ResCreateCardGroupResultMessage reply;
    // Result 0 stands for an accepted creation, and the reply carries the new group's id together
    // with the recommended deck it was made from.
    reply.Result(0);
    reply.GroupId(9001);
    reply.RecommedId(7);
    cards->OnResCreateCardGroup(reply);
    Frames(1);
    EXPECT_FALSE(detail->mask.TryGet()->ActiveSelf()) << "the reply closes the detail";
    ASSERT_TRUE(cards->deckInfo);
    EXPECT_EQ(cards->deckInfo->recommedId, 7);
    // The fill order is not part of the contract, so a copy is sorted and compared, duplicates
    // included.
    Ids deck = cards->deckInfo->Deck;
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(deck, (Ids{2001, 2001, 2002})) << "filled with the owned recommended cards";
}

}  // namespace CardRecommendControl_test
