/*
 * Tests a deck row first on its own, then inside the open deck editor. The first fixture makes
 * rows from the shipped template under the fixture's root and feeds them hand-built deck entries,
 * so drawing is checked without an editor. The second opens the editor with a chosen number of
 * rows, finds a row by card id and drives it through its pointer handlers and stepped frames.
 * Results are read from the row's widgets, the deck's id list and the MoveCardInfo singleton,
 * which holds the state of a press or drag. The drag tests call OnBeginDrag, OnDrag and OnEndDrag
 * in that order on one row.
 */
#include "cards/screens/CardInDeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/cards/screens/CardManagerTestFixture.h"
#include "cards/screens/MoveCardInfo.h"
#include "config/CardInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/tween/TweenComponents.h"

namespace CardInDeck_test {

class CardInDeckTest : public cardmanagertest::CardManagerTest {
protected:
    void SetUp() override {
        CardManagerTest::SetUp();
        Materials({"TwinkleStripes_0", "TwinkleStripes_2", "DeckEditorBack2"});
    }
    // A row of the shipped row template.
    CardInDeck* Row() {
        // A row that could not be made comes back as null, so the tests assert on it before use.
        engine::SceneObject* made =
            UITool::CreateObject(CustomResources::GetTemplateByName(DeckDetail::kRowTemplate), root->GetTransform());
        return made != nullptr ? made->GetComponent<CardInDeck>() : nullptr;
    }
    // CardNum has to be the sum of the two counts, because the row's count text is checked against
    // it: 2 normal and 1 twinkle give "3".
    static std::shared_ptr<CardSystem::CardInCardGroup> Entry(std::int32_t id, std::int32_t normal, std::int32_t twinkle) {
        CardInfo card(DBtools::getCardMod(id));
        auto entry = std::make_shared<CardSystem::CardInCardGroup>(card);
        entry->CardNum = normal + twinkle;
        entry->NoTwinkleCount = normal;
        entry->TwinkleCount = twinkle;
        return entry;
    }
};

TEST_F(CardInDeckTest, TwinkleCopiesGiveTheirStripesAndTheRaceBackground) {
    // The stripes material ends in the number of normal copies, not of twinkle ones: 2 normal and
    // 1 twinkle use TwinkleStripes_2, 0 normal and 2 twinkle use TwinkleStripes_0. Without twinkle
    // copies neither material is set.
    const struct {
        const char* name;
        std::int32_t normal, twinkle;
        std::string count, stripes, back;
        float scale;
    } cases[] = {
        {"two normal and one twinkle", 2, 1, "3", "TwinkleStripes_2", "DeckEditorBack2", 1},
        {"twinkle only", 0, 2, "2", "TwinkleStripes_0", "DeckEditorBack2", 1},
        {"normal only", 2, 0, "2", "none", "none", 0},
    };
    // Declared outside the loop so that the name and cost checks below can read the row of the
    // last case.
    CardInDeck* row = nullptr;
    for (const auto& c : cases) {
        row = Row();
        ASSERT_NE(row, nullptr);
        row->Refresh(Entry(2001, c.normal, c.twinkle));
        EXPECT_EQ(TextOf(row->CardNumText), c.count) << c.name;
        EXPECT_EQ(MaterialOf(row->Twinkle.TryGet()), c.stripes) << c.name;
        EXPECT_EQ(MaterialOf(row->TwinkleBack.TryGet()), c.back) << c.name;
        // The stripes are hidden by a scale of 0, so the scale is checked and not whether the
        // image is enabled.
        EXPECT_EQ(row->Twinkle->Owner()->GetTransform()->LocalScale().x, c.scale) << c.name;
    }
    EXPECT_EQ(TextOf(row->CardNameText), "<Color=#12B5E8FF>brul_Name2001</Color>") << "a rare card's name colour";
    EXPECT_EQ(TextOf(row->CardCostText), "1");
}

TEST_F(CardInDeckTest, RarityColoursAreTheTableAndNoneOutsideIt) {
    // The table covers 0 to 4; 5 and -1 are the first values past either end and must give an
    // empty colour.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {0, "FFFFFFFF"}, {1, "12B5E8FF"}, {2, "A64BDFFF"}, {3, "F98B00FF"}, {4, "B8A88BFF"}, {5, ""}, {-1, ""}};
    for (const auto& [rarity, colour] : cases) EXPECT_EQ(RarityNameColor(rarity), colour) << rarity;
}


class CardInDeckEditorTest : public cardmanagertest::CardManagerTest {
protected:
    // Null without an open editor as well as for a card that has no row.
    static CardInDeck* RowOf(std::int32_t id) {
        DeckDetail* editor = DeckDetail::Instance.Get();
        return editor != nullptr ? editor->GetCardInDeck(id) : nullptr;
    }
    // The deck is a flat list with one id per copy, so the number of copies is the number of equal
    // ids.
    std::int32_t Copies(std::int32_t id) const {
        return static_cast<std::int32_t>(std::count(cards->deckInfo->Deck.begin(), cards->deckInfo->Deck.end(), id));
    }
    static bool PreviewShown() {
        const MoveCardInfo* layer = MoveCardInfo::Instance.Get();
        return layer != nullptr && layer->isPressing && layer->BigCardShown();
    }
    // True when all four widgets are enabled; false means that at least one is off, not that all
    // are.
    static bool TextsShown(const CardInDeck* row) {
        return row->CardNameText->Enabled() && row->CardNumText->Enabled() && row->CardCostText->Enabled() &&
               row->CardLongImage->Enabled();
    }
};

TEST_F(CardInDeckEditorTest, AHoldLongerThanTheThresholdShowsThePreviewUntilReleaseOrExit) {
    // The frame times add up to 0.1, 0.15, 0.17 and 0.3 s against a threshold of 0.15 s. The
    // second case pins the comparison as strict: reaching the threshold is not enough.
    const struct {
        const char* name;
        std::vector<double> frames;
        bool exit;  // ended by leaving the row instead of a release
        bool preview;
    } cases[] = {
        {"0.1 s", {0.05, 0.05}, false, false},
        {"exactly 0.15 s", {0.15}, false, false},
        {"a little longer", {0.15, 0.02}, false, true},
        {"long, then the pointer leaves", {0.1, 0.1, 0.1}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Editing(10), nullptr);
        CardInDeck* row = RowOf(1001);
        ASSERT_NE(row, nullptr);
        engine::PointerData data;
        row->OnPointerDown(data);
        for (double dt : c.frames) Rt().StepFrames(1, dt);
        EXPECT_EQ(PreviewShown(), c.preview);
        EXPECT_EQ(row->selectIcon->Enabled(), c.preview);
        if (c.exit) {
            row->OnPointerExit(data);
        } else {
            row->OnPointerUp(data);
        }
        EXPECT_FALSE(PreviewShown());
        EXPECT_FALSE(row->selectIcon->Enabled());
        // One frame well past the threshold: a timer still running after the release or exit would
        // bring the preview back here.
        Rt().StepFrames(1, 0.5);
        EXPECT_FALSE(PreviewShown()) << "the timer stops with the press";
    }
}

TEST_F(CardInDeckEditorTest, AMostlyVerticalDragScrollsOnlyALongList) {
    // Eight rows against nine is the boundary for scrolling. The diagonal case is the tie: with 12
    // on both axes the drag counts as a card drag, so the vertical part has to be clearly the
    // larger, as with 2 and -12.
    const struct {
        const char* name;
        std::size_t rows;
        engine::Vector2 delta;
        bool scroll;
    } cases[] = {
        {"8 rows, vertical", 8, {0, 12}, false},
        {"9 rows, vertical", 9, {2, -12}, true},
        {"9 rows, diagonal", 9, {12, 12}, false},
        {"9 rows, sideways", 9, {12, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Editing(c.rows), nullptr);
        EXPECT_EQ(CardInDeck::isCanDragVertical, c.rows > 8);
        CardInDeck* row = RowOf(1001);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->scrollView.TryGet(), nullptr);
        MoveCardInfo* layer = MoveCardInfo::Instance.Get();
        ASSERT_NE(layer, nullptr);
        // Both flags are cleared first so that the values checked below come from this OnBeginDrag
        // and not from an earlier case.
        layer->isCanDrag = false;
        layer->isDragFromDeck = false;
        engine::PointerData data = PointerAt(-50, c.delta);
        row->OnBeginDrag(data);
        EXPECT_EQ(row->isDragVertical, c.scroll);
        EXPECT_EQ(layer->isCanDrag, !c.scroll);
        EXPECT_EQ(layer->isDragFromDeck, !c.scroll);
        // Counted after OnBeginDrag, so the check also shows that the copy leaves the deck later
        // in the drag and not at its start. A scroll must leave the count alone.
        const std::int32_t before = Copies(1001);
        row->OnDrag(data);
        row->OnEndDrag(data);
        EXPECT_FALSE(row->isDragVertical);
        EXPECT_EQ(Copies(1001), before - (c.scroll ? 0 : 1)) << "a card drag dropped on the collection";
    }
}

TEST_F(CardInDeckEditorTest, ARowOfThreeShowsTwoWhileDraggedAndAfterTheDrop) {
    ASSERT_NE(Editing(30), nullptr);
    CardInDeck* row = RowOf(1001);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(TextOf(row->CardNumText), "3");
    engine::PointerData data = PointerAt(-80, {10, 0});
    row->OnBeginDrag(data);
    // The text already leaves out the copy in the player's hand: 3 becomes 2 as the drag begins.
    EXPECT_EQ(TextOf(row->CardNumText), "2");
    EXPECT_FALSE(row->isSingleCard);
    EXPECT_EQ(row->Owner()->GetTransform()->Parent(), row->DeckGroup.TryGet()) << "the row stays in the list";
    row->OnDrag(data);
    row->OnEndDrag(data);
    EXPECT_EQ(Copies(1001), 2);
    // The row is looked up again because the drop changes the deck, and the check is on whichever
    // row the editor now holds for the card.
    CardInDeck* redrawn = RowOf(1001);
    ASSERT_NE(redrawn, nullptr);
    EXPECT_TRUE(redrawn->Owner()->ActiveSelf());
    EXPECT_EQ(TextOf(redrawn->CardNumText), "2");
}

TEST_F(CardInDeckEditorTest, TheLastCopyMovesTheRowItselfAndHidesItsTextsOverTheCollection) {
    // The dragged row moves to the manager's grandparent, so the fixture's root needs a parent of
    // its own before the editor opens.
    engine::SceneObject* stage = engine::SceneObject::CreateUi("Stage");
    root->GetTransform()->SetParent(stage->GetTransform(), false);
    CardControl* m = Editing(10);
    ASSERT_NE(m, nullptr);
    CardInDeck* row = RowOf(1003);
    ASSERT_NE(row, nullptr);
    engine::Transform* group = row->DeckGroup.TryGet();
    ASSERT_NE(group, nullptr);
    engine::PointerData data = PointerAt(100, {10, 0});
    row->OnBeginDrag(data);
    EXPECT_TRUE(row->isSingleCard);
    EXPECT_TRUE(MoveCardInfo::Instance->isSingleCard);
    EXPECT_EQ(MoveCardInfo::Instance->mCacheCardInDeck.TryGet(), row);
    EXPECT_EQ(row->Owner()->GetTransform()->Parent(), stage->GetTransform()) << "under the manager's grandparent";
    EXPECT_FALSE(Shown(MoveCardInfo::Instance->CardInDeckTrans)) << "the row is the dragged card";
    // Negative offsets lie over the collection and hide the texts, positive ones bring them back.
    // Going -100, 50, -5 shows that the state follows each move in both directions, and that a
    // small step to the left is enough.
    const struct {
        float dx;
        bool texts;
    } moves[] = {{-100, false}, {50, true}, {-5, false}};
    for (const auto& mv : moves) {
        engine::PointerData move = PointerAt(mv.dx);
        row->OnDrag(move);
        EXPECT_EQ(TextsShown(row), mv.texts) << mv.dx;
        EXPECT_NEAR(row->Owner()->GetTransform()->Position().x, MoveCardInfo::Instance->xPos + mv.dx, 0.01) << mv.dx;
    }
    // OnEndDrag takes a non-const reference, so a temporary cannot be passed; the assignment
    // yields data itself.
    row->OnEndDrag(data = PointerAt(-100));
    // The row object goes back to its list with its texts on even though its last copy is gone;
    // the editor just no longer finds it by id.
    EXPECT_TRUE(TextsShown(row));
    EXPECT_EQ(row->Owner()->GetTransform()->Parent(), group);
    EXPECT_EQ(Copies(1003), 0);
    EXPECT_EQ(RowOf(1003), nullptr);
}

TEST_F(CardInDeckEditorTest, TheHighlightStartsByNameAfterAFifthOfASecondAndLastsTwoSeconds) {
    ASSERT_NE(Editing(10), nullptr);
    CardInDeck* row = RowOf(1001);
    ASSERT_NE(row, nullptr);
    row->ShowDeckOnline();
    // Frames of 0.05 s: at 0.15, 0.25, 2.15 and 2.35 s.
    const struct {
        // Frames are counted on from the previous check. The highlight should be on from 0.2 s to
        // 2.2 s, and the checks lie at least one frame away from both ends.
        int frames;
        bool shown;
    } steps[] = {{3, false}, {2, true}, {38, true}, {4, false}};
    int total = 0;
    for (const auto& s : steps) {
        Rt().StepFrames(s.frames, 0.05);
        total += s.frames;
        EXPECT_EQ(row->selectIcon->Enabled(), s.shown) << total << " frames";
    }
}

}  // namespace CardInDeck_test
