/*
 * Runs the card choice inside a real sign-in page, using a round whose entry at day index 2 offers
 * cards, and checks the items, the trimming of picks, the request sent and the state of the
 * confirm button. Choice sets up round and state, opens the page and returns its form. Picks are
 * made by switching the toggles, so CardIds changes through the same listeners as in play.
 */
#include "rewards/signin/UISignSelectForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/Selectable.h"
#include "rewards/signin/UISignSelectItem.h"
#include "support/rewards/signin/SignTestSupport.h"

namespace UISignSelectForm_test {

class UISignSelectFormTest : public signtest::SignTest {
protected:
    // Today (day index 2) offers the given cards, `pick` of them to choose.
    UISignSelectForm* Choice(std::int32_t pick, std::vector<std::int32_t> cards) {
        // Same layout as a table entry: Choice(2, {501, 502}) gives {26, 2, 501, 502}.
        std::vector<std::int32_t> entry{26, pick};
        entry.insert(entry.end(), cards.begin(), cards.end());
        IntLists week = GoldWeek();
        week[2] = entry;
        // Round and state have to be in place before the page opens, since the page decides
        // today's reward from them.
        Rounds({week});
        State(2, 0, 0);
        UISignInOfBoonForm* page = OpenPage();
        if (page == nullptr) return nullptr;
        // The form is reached through the page's own sign action, so that step is covered too.
        page->SendSignMsg();
        return page->selectForm.TryGet();
    }
    static UISignSelectItem& Item(UISignSelectForm& form, std::int32_t position) {
        // Only for positions that were offered: the result is dereferenced without a null check.
        engine::Ref<UISignSelectItem> item = form.selectMap[position];
        return *item.Get();
    }
    static void Toggle(UISignSelectForm& form, std::int32_t position, bool on) { Item(form, position).mToggle->SetIsOn(on); }
    static bool IsOn(UISignSelectForm& form, std::int32_t position) { return Item(form, position).mToggle->isOn; }
};

TEST_F(UISignSelectFormTest, EachOfferedCardIsAnItemAtItsPosition) {
    UISignSelectForm* form = Choice(1, {501, 502, 503});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Owner()->ActiveSelf());
    EXPECT_EQ(form->MaxCount, 1);
    ASSERT_EQ(form->TempObjs.size(), 3u);
    for (std::int32_t p : {0, 1, 2}) {
        ASSERT_TRUE(form->selectMap.ContainsKey(p));
        EXPECT_FALSE(IsOn(*form, p));
        // Map and object list must agree: position p is the p-th item created.
        EXPECT_EQ(Item(*form, p).Owner(), form->TempObjs[static_cast<std::size_t>(p)].TryGet());
    }
    EXPECT_FALSE(form->selectMap.ContainsKey(3));
}

// The player keeps the latest picks: the oldest is turned off once there are too many.
TEST_F(UISignSelectFormTest, PicksBeyondTheCountTurnTheOldestOff) {
    UISignSelectForm* form = Choice(2, {501, 502, 503, 504, 505, 506});
    ASSERT_NE(form, nullptr);
    // Two picks are allowed, so switching on 5 pushes out 0, the oldest.
    for (std::int32_t p : {0, 3, 5}) Toggle(*form, p, true);
    EXPECT_EQ(form->CardIds, (std::vector<std::int32_t>{3, 5}));
    EXPECT_FALSE(IsOn(*form, 0));
    // The check mark has to go off along with the toggle, not just the entry in CardIds.
    EXPECT_FALSE(Item(*form, 0).mCofirm->Enabled());
    EXPECT_TRUE(IsOn(*form, 5));
    Toggle(*form, 3, false);
    EXPECT_EQ(form->CardIds, (std::vector<std::int32_t>{5}));
    Toggle(*form, 3, true);
    EXPECT_EQ(form->CardIds, (std::vector<std::int32_t>{5, 3})) << "a pick again goes to the end";
}

TEST_F(UISignSelectFormTest, ConfirmingSendsThePicksOnlyWhenTheirCountIsRight) {
    UISignSelectForm* form = Choice(2, {501, 502, 503, 504, 505, 506});
    ASSERT_NE(form, nullptr);
    // Tries no pick and then one pick where two are required; each must show one warning box and
    // send nothing.
    for (const std::vector<std::int32_t>& picks : {std::vector<std::int32_t>{}, std::vector<std::int32_t>{4}}) {
        for (std::int32_t p : picks) Toggle(*form, p, true);
        boxes->boxes.clear();
        form->SendMsg();
        EXPECT_TRUE(SignRequests().empty());
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->boxes[0].text, "brul_选择卡牌数量不对");
        EXPECT_TRUE(boxes->boxes[0].isWarning);
    }
    // Position 4 is still on from the loop. Left on, it would be pushed out by the third pick and
    // {3, 5} would result from trimming instead of from two plain picks.
    Toggle(*form, 4, false);
    Toggle(*form, 3, true);
    Toggle(*form, 5, true);
    // Goes through the button, so the click listener added by ShowReward is tested as well as
    // SendMsg.
    form->SignBtn->onClick.Invoke();
    ASSERT_EQ(SignRequests().size(), 1u);
    EXPECT_EQ(SignRequests()[0].Choose(), (std::vector<std::int32_t>{3, 5}));
    EXPECT_FALSE(form->SignBtn->interactable);
}

TEST_F(UISignSelectFormTest, ShowingAgainRebuildsTheItemsAndForgetsThePicks) {
    UISignSelectForm* form = Choice(1, {501, 502});
    ASSERT_NE(form, nullptr);
    Toggle(*form, 1, true);
    // Kept as a Ref so that it can be tested after the object is destroyed; the frame run below
    // comes before that test.
    const engine::Ref<engine::SceneObject> old = form->TempObjs[0];
    form->ShowReward(2);
    Frames(1);
    EXPECT_TRUE(form->CardIds.empty());
    EXPECT_FALSE(old) << "the earlier items are gone";
    ASSERT_EQ(form->TempObjs.size(), 2u);
    EXPECT_FALSE(IsOn(*form, 1));
    EXPECT_TRUE(form->SignBtn->interactable);
}

TEST_F(UISignSelectFormTest, ADayOutsideTheRoundOrWithoutItsCountShowsNothingToSend) {
    IntLists week = GoldWeek();
    week[2] = {26};
    Rounds({week});
    State(2, 0, 0);
    UISignInOfBoonForm* page = OpenPage();
    ASSERT_NE(page, nullptr);
    UISignSelectForm& form = *page->selectForm;
    // Day 2 exists but holds only its kind, 7 lies past the end of the week and -1 before its
    // start; all three must end in the same warning with the button off.
    for (std::int32_t day : {2, 7, -1}) {
        SCOPED_TRACE(day);
        form.ShowReward(day);
        EXPECT_TRUE(form.TempObjs.empty());
        EXPECT_FALSE(form.SignBtn->interactable);
        EXPECT_TRUE(Logged("no card choice on sign-in day index " + std::to_string(day)));
    }
}

}  // namespace UISignSelectForm_test
