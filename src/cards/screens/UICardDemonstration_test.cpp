/*
 * Tests the deck change animation through the card manager screen, with a recommendation row that
 * wants two of card 1001 and one of 1002. Rebuild takes the old snapshot, swaps the deck and takes
 * the new one, after which the tests read the demonstration's three view lists directly. Sorting
 * is checked right after the rebuild, while play order, slide positions, the tip count and closing
 * are checked by stepping frames. Idle is the common end state: empty lists, no dimming and
 * working buttons.
 */
#include "cards/screens/UICardDemonstration.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cards/screens/UICardCommonForm.h"
#include "cards/screens/UIRecommendCardsTips.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Image.h"
#include "support/cards/screens/CardManagerTestFixture.h"

namespace UICardDemonstration_test {

using Ids = std::vector<std::int32_t>;
// Added to a card id to form its twinkle copy; the views show the base card, so 1003 + kTw is
// expected back as 1003.
constexpr std::int32_t kTw = CardSystem::TwinkleIDMin;

class UICardDemonstrationTest : public cardmanagertest::CardManagerTest {
protected:
    void SetUp() override {
        CardManagerTest::SetUp();
        RegisterCardFace();
        // Cards 2001 to 2004 are not in this row, so when added they land in the ordinary group.
        recommend->Row(5, 0, "[1]", "[[1001,2],[1002,1]]", "Five");
        manager = Open();
        ASSERT_NE(manager, nullptr);
        demo = manager->uiCardDemonstration.TryGet();
        ASSERT_NE(demo, nullptr);
        editor = DeckDetail::Instance.Get();
        ASSERT_NE(editor, nullptr);
    }
    // Records `before`, rebuilds the deck under edit to `after` and records it, as the one-click action does.
    void Rebuild(Ids before, Ids after, std::int32_t recommedId = 5) {
        auto deck = OpenDeck(std::move(before));
        // The id must be set before RecordNewDeck, which looks up the row while it sorts the
        // cards.
        deck->recommedId = recommedId;
        manager->RecordOldDeck();
        deck->Deck = std::move(after);
        manager->RecordNewDeck();
    }
    static Ids CardsOf(const std::vector<engine::Ref<UICardCommonForm>>& views) {
        Ids out;
        for (const auto& ref : views) {
            const UICardCommonForm* view = ref.TryGet();
            // A dead view or one without card data yields -1 instead of being left out, so it
            // shows up as a mismatch.
            out.push_back(view != nullptr && view->cardInfo ? view->cardInfo->GetCardID() : -1);
        }
        return out;
    }
    std::size_t ViewsUnder(const engine::Ref<engine::SceneObject>& root) const {
        std::size_t n = 0;
        for (engine::Transform* child : root.TryGet()->GetTransform()->Children()) {
            n += child->Owner()->GetComponent<UICardCommonForm>() != nullptr ? 1 : 0;
        }
        return n;
    }
    bool Dimmed() const { return demo->bg.TryGet() != nullptr && demo->bg.TryGet()->Enabled(); }
    // Both buttons must have no material set and must accept raycasts; a missing image counts as
    // off.
    bool ButtonsOn() const {
        const engine::Image* option = editor->optimizationBut.TryGet();
        const engine::Image* save = editor->serverBut.TryGet();
        return option != nullptr && save != nullptr && !option->material && !save->material && option->raycastTarget &&
               save->raycastTarget;
    }
    static float X(const engine::Ref<UICardCommonForm>& view) {
        return view.TryGet()->Owner()->GetTransform()->AsUiRect()->AnchoredPosition().x;
    }
    // Covers what is visible on the screen, not the counters, which the close test checks
    // separately.
    bool Idle() const {
        return demo->exceptCardList.empty() && demo->recommendCardList.empty() && demo->ordinaryCardList.empty() &&
               !Dimmed() && ButtonsOn();
    }

    CardControl* manager = nullptr;
    UICardDemonstration* demo = nullptr;
    DeckDetail* editor = nullptr;
};

TEST_F(UICardDemonstrationTest, ClassifiesRemovedRecommendedAndOrdinaryCards) {
    struct Case {
        const char* name;
        Ids before, after;
        std::int32_t recommedId;
        Ids removed, recommended, ordinary;
    };
    // In the second case one 1001 is kept and two are added, so present starts at 3 - 2 = 1: the
    // first added copy fills the row's second place and the next is ordinary. In the last case 77
    // has no row, so the added 1001 gets no view.
    const std::vector<Case> cases = {
        {"three added, two recommended", {2001}, {2001, 1001, 1001, 1001}, 5, {}, {1001, 1001}, {1001}},
        {"one present, two added", {2001, 1001}, {2001, 1001, 1001, 1001}, 5, {}, {1001}, {1001}},
        {"unlisted card", {2001}, {2001, 2002, 1002}, 5, {}, {1002}, {2002}},
        {"twinkle copies as their card", {2001, 1003 + kTw}, {2001, 1001 + kTw}, 5, {1003}, {1001}, {}},
        {"no row: only the removed", {2001, 2002}, {2001, 1001}, 77, {2002}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.before, c.after, c.recommedId);
        EXPECT_EQ(CardsOf(demo->exceptCardList), c.removed);
        EXPECT_EQ(CardsOf(demo->recommendCardList), c.recommended);
        EXPECT_EQ(CardsOf(demo->ordinaryCardList), c.ordinary);
        for (const auto& view : demo->recommendCardList) EXPECT_TRUE(view.TryGet()->mTween) << "the recommended mark pulses";
        for (const auto& view : demo->ordinaryCardList) EXPECT_FALSE(view.TryGet()->mTween);
        demo->Close();
        // Close has emptied the lists already; the frame lets the destroyed objects leave their
        // roots before they are counted.
        Frames(1);
        EXPECT_TRUE(Idle());
        EXPECT_EQ(ViewsUnder(manager->CardEliminateRoot) + ViewsUnder(manager->CardEnteredRoot), 0u);
    }
}

TEST_F(UICardDemonstrationTest, UnchangedOrOnlyShrunkDecksRestoreTheScreenAtOnce) {
    Rebuild({1001, 1002}, {1001, 1002});
    EXPECT_TRUE(Idle()) << "nothing changed: nothing shows and the buttons end enabled";
    EXPECT_EQ(ViewsUnder(manager->CardEliminateRoot), 0u);

    // Nothing is added here, so the screen is restored at once although two removed views are
    // still to play.
    Rebuild({1001, 1002, 2001}, {1001});
    EXPECT_FALSE(Dimmed());
    EXPECT_TRUE(ButtonsOn());
    ASSERT_EQ(CardsOf(demo->exceptCardList), (Ids{1002, 2001}));
    EXPECT_EQ(ViewsUnder(manager->CardEliminateRoot), 2u);
    Frames(60);  // both have played
    EXPECT_TRUE(demo->exceptCardList.empty());
    Frames(1);
    EXPECT_EQ(ViewsUnder(manager->CardEliminateRoot), 0u);
}

TEST_F(UICardDemonstrationTest, GroupsPlayInOrderLastCardFirstAndRaiseTheTip) {
    UIRecommendCardsTips* tips = manager->uiRecommendCardsTips.TryGet();
    ASSERT_NE(tips, nullptr);
    // Removed 2002 and 2003; added 1001 twice (recommended) and 2004 (ordinary).
    Rebuild({2001, 2002, 2003}, {2001, 1001, 2004, 1001});
    ASSERT_EQ(CardsOf(demo->exceptCardList), (Ids{2002, 2003}));
    ASSERT_EQ(CardsOf(demo->recommendCardList), (Ids{1001, 1001}));
    ASSERT_EQ(CardsOf(demo->ordinaryCardList), (Ids{2004}));
    EXPECT_TRUE(Dimmed());
    EXPECT_FALSE(ButtonsOn());
    // Copies of the lists are kept because the demonstration clears its own when a group ends, and
    // the views are inspected beyond that point.
    const auto removed = demo->exceptCardList;
    const auto recommended = demo->recommendCardList;
    const auto ordinary = demo->ordinaryCardList;
    EXPECT_TRUE(removed[1].TryGet()->Owner()->ActiveSelf()) << "the last card starts first";
    EXPECT_FALSE(removed[0].TryGet()->Owner()->ActiveSelf());
    EXPECT_FALSE(recommended[1].TryGet()->Owner()->ActiveSelf()) << "later groups wait";
    Frames(17);  // 0.57 s: the first removed card has faded in and slid
    EXPECT_FLOAT_EQ(X(removed[1]), UICardDemonstration::kRemovedX);
    EXPECT_FALSE(removed[0].TryGet()->Owner()->ActiveSelf()) << "one card every 0.6 s";
    // Now 19 frames in, about 0.63 s, just past the 0.6 s interval, so the second view has
    // started.
    Frames(2);
    EXPECT_TRUE(removed[0].TryGet()->Owner()->ActiveSelf());

    const std::int32_t tipBefore = tips->CurDeckNum;
    // The limit of 120 frames, about 4 s, makes a group that never ends fail the next assertion
    // instead of looping forever.
    for (int i = 0; i < 120 && !demo->exceptCardList.empty(); ++i) Frames(1);
    ASSERT_TRUE(demo->exceptCardList.empty());
    // The view may be destroyed or merely inactive by this frame; both are accepted.
    EXPECT_FALSE(removed[0].TryGet() != nullptr && removed[0].TryGet()->Owner()->ActiveSelf());
    EXPECT_TRUE(recommended[1].TryGet()->Owner()->ActiveSelf()) << "recommended cards follow the removed ones";
    EXPECT_FALSE(ordinary[0].TryGet()->Owner()->ActiveSelf());
    for (int i = 0; i < 120 && !demo->recommendCardList.empty(); ++i) Frames(1);
    ASSERT_TRUE(demo->recommendCardList.empty());
    EXPECT_EQ(tips->CurDeckNum, tipBefore + 2) << "each recommended card raised the tip once";
    EXPECT_TRUE(ordinary[0].TryGet()->Owner()->ActiveSelf()) << "ordinary cards play last";
    EXPECT_TRUE(Dimmed());
    // About 0.5 s, enough for the fade and the 0.15 s slide to finish before the position is read.
    Frames(15);
    EXPECT_FLOAT_EQ(X(ordinary[0]), UICardDemonstration::kEnteredX);
    for (int i = 0; i < 120 && !demo->ordinaryCardList.empty(); ++i) Frames(1);
    EXPECT_TRUE(Idle()) << "the last group restores the screen";
    EXPECT_EQ(tips->CurDeckNum, tipBefore + 2);
}

TEST_F(UICardDemonstrationTest, CloseInAnyGroupEndsEverything) {
    // With one card in each group, these frame counts close the demonstration about 0.03 s, 1.3 s
    // and 2.3 s after the rebuild.
    for (int framesIn : {1, 40, 70}) {
        SCOPED_TRACE(framesIn);
        Rebuild({2001, 2002}, {2001, 1001, 2004});
        Frames(framesIn);
        ASSERT_FALSE(Idle());
        demo->Close();
        EXPECT_TRUE(Idle());
        // A counter left above zero would carry into the next run, where Finished compares it with
        // a new list.
        EXPECT_EQ(demo->exceptCount + demo->recommendCount + demo->ordinaryCount, 0);
        Frames(1);
        EXPECT_EQ(ViewsUnder(manager->CardEliminateRoot) + ViewsUnder(manager->CardEnteredRoot), 0u);
        // These 2 s outlast the 0.6 s wait between cards, so a routine that was still alive would
        // have resumed.
        Frames(60);
        EXPECT_TRUE(Idle()) << "no routine survives the close";
    }
}

}  // namespace UICardDemonstration_test
