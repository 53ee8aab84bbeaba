/*
 * Drives the recycling list through a real canvas, scroll view and grid layout, and checks which
 * data index each pooled item is asked to show. A Stage builds the scene and records every fill as
 * an index and an item name; SetAmount and ScrollTo each advance the runtime one step so that the
 * routine or the scroll event can take effect. The tests then compare the recorded fills, the
 * sibling order, the grid's height and realIndex. Scroll distances are chosen around the
 * thresholds of the 100-high cells, so changing the stage's sizes means recomputing them.
 */
#include "ui/widgets/InfinityGridLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "foundation/FLogger.h"
#include "support/ConsoleCapture.h"
#include "support/engine/ui/UiTestSupport.h"

namespace InfinityGridLayoutGroup_test {

using engine::LogKind;
using engine::Vector2;
using Fill = std::pair<int, std::string>;

// A 300 x 400 view whose origin is its top edge, over a grid of 100 x 100 cells in 3 columns, 10 apart
// vertically. The grid hangs from the view's top; its anchored y is how far the list has scrolled.
// Item k first sits in row k / 3 at y = -50 - 110 * row.
struct Stage {
    engine::ScrollView* view = nullptr;
    engine::UiRect* grid = nullptr;
    InfinityGridLayoutGroup* recycler = nullptr;
    std::vector<Fill> fills;

    explicit Stage(int pool = 12, int minAmount = 12) {
        FLogger::isWriteLog = true;
        engine::Canvas* canvas = engine::uitest::MakeCanvas("Canvas");
        engine::UiRect* viewRect =
            engine::uitest::MakeRect(canvas->Owner(), "View", {0, 0}, {300, 400}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1});
        view = viewRect->Owner()->AddComponent<engine::ScrollView>();
        grid = engine::uitest::MakeRect(viewRect->Owner(), "Grid", {0, 0}, {300, 0}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1});
        view->content = grid;
        view->horizontal = false;
        view->movementType = engine::ScrollView::MovementType::Unrestricted;
        view->inertia = false;
        auto* layout = grid->Owner()->AddComponent<engine::GridLayout>();
        layout->cellSize = {100, 100};
        layout->spacing = {0, 10};
        layout->constraint = engine::GridLayout::Constraint::FixedColumnCount;
        layout->constraintCount = 3;
        auto* fitter = grid->Owner()->AddComponent<engine::SizeFitter>();
        fitter->verticalFit = engine::SizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < pool; ++i) engine::uitest::MakeRect(grid->Owner(), "Item" + std::to_string(i), {0, 0}, {100, 100});
        // The items are created at the same spot; this rebuild gives them their grid places and
        // the grid its height, which the component later records.
        engine::Layout::ForceRebuild(grid);

        // Inactive while the component is added and configured, so that its OnEnabled runs only
        // once the fields below are set.
        grid->Owner()->SetActive(false);
        recycler = grid->Owner()->AddComponent<InfinityGridLayoutGroup>();
        recycler->minAmount = minAmount;
        recycler->scrollRect = view;
        recycler->trueNumber = 10;
        recycler->pullNum = 3;
        // The callback captures this Stage, so a Stage must stay at its address; a copy would
        // still record into the original.
        recycler->updateChildrenCallback = UpdateChildrenCallbackDelegate(
            [this](int index, engine::Transform* item) { fills.emplace_back(index, item->Owner()->Name()); });
        grid->Owner()->SetActive(true);
    }

    void SetAmount(int count) {
        recycler->SetAmount(count);
        // The routine waits for the next frame, so without this step nothing would be filled yet.
        engine::Runtime::Current()->Step(1.0 / 30);
    }
    // Scrolls the list to `y` and lets the view report the change.
    void ScrollTo(float y) {
        // Writes the position directly, with no drag; the component hears of it through the view's
        // onValueChanged during the step.
        grid->SetAnchoredPosition({grid->AnchoredPosition().x, y});
        engine::Runtime::Current()->Step(1.0 / 30);
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (engine::Transform* t : grid->Children()) names.push_back(t->Owner()->Name());
        return names;
    }
    engine::UiRect* Item(int k) const {
        return grid->GetTransform()->Find("Item" + std::to_string(k))->AsUiRect();
    }
};

std::vector<Fill> Fills(std::initializer_list<int> indexes, std::initializer_list<int> items) {
    // Pairs the two lists by position; items must be at least as long as indexes, since the
    // iterator advances unchecked.
    std::vector<Fill> out;
    auto it = items.begin();
    for (int index : indexes) out.emplace_back(index, "Item" + std::to_string(*it++));
    return out;
}

TEST(InfinityGridLayoutGroupTest, RowsMoveToTheOtherEndAsTheListScrolls) {
    Stage s;
    s.SetAmount(40);
    // Ten fills for twelve items, because the stage sets trueNumber to 10. This also shows that
    // enabling and SetAmount, both before the first step, lead to a single fill.
    EXPECT_EQ(s.fills, Fills({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(s.recycler->realIndex, 11);
    // Four rows of 100 with three gaps of 10.
    EXPECT_FLOAT_EQ(s.grid->SizeDelta().y, 430);

    struct Step {
        const char* name;
        float y;
        std::vector<Fill> fills;
        float height;
        int realIndex;
        const char* firstSibling;
        const char* lastSibling;
    };
    // The first row goes once its centre, lowered by 3 cells, is at or above the view's top: y >= 350. The
    // last row comes back once its centre is more than 410 below the view's top.
    const Step steps[] = {
        {"short of the pull distance", 340, {}, 430, 11, "Item0", "Item11"},
        {"past it: the first row goes below", 360, Fills({12, 13, 14}, {0, 1, 2}), 540, 14, "Item3", "Item2"},
        {"back a little: nothing moves", 200, {}, 540, 14, "Item3", "Item2"},
        {"back to the top: the row returns", 70, Fills({2, 1, 0}, {2, 1, 0}), 430, 11, "Item0", "Item11"},
    };
    // The steps share one stage, and each starts from the scroll position and order the previous
    // one left. After the move the last row sits at -490: at scroll 200 that is -290, still within
    // reach, while at 70 it is -420 and the row returns.
    for (const Step& step : steps) {
        // Cleared so that a step is compared with its own fills only.
        s.fills.clear();
        s.ScrollTo(step.y);
        EXPECT_EQ(s.fills, step.fills) << step.name;
        EXPECT_FLOAT_EQ(s.grid->SizeDelta().y, step.height) << step.name;
        EXPECT_EQ(s.recycler->realIndex, step.realIndex) << step.name;
        EXPECT_EQ(s.Order().front(), step.firstSibling) << step.name;
        EXPECT_EQ(s.Order().back(), step.lastSibling) << step.name;
    }
    // The returned row is back in its first place and order.
    for (int k : {0, 1, 2}) EXPECT_FLOAT_EQ(s.Item(k)->AnchoredPosition().y, -50) << k;
    EXPECT_EQ(s.Order()[0], "Item0");
    EXPECT_EQ(s.Order()[2], "Item2");
}

TEST(InfinityGridLayoutGroupTest, MovedRowsPastTheDataAreHidden) {
    Stage s;
    s.SetAmount(13);
    s.ScrollTo(360);
    // The row moves as a whole: realIndex runs 12, 13, 14, but just 12 is below the amount of 13.
    EXPECT_EQ(s.fills.back(), Fill(12, "Item0"));
    EXPECT_TRUE(s.Item(0)->Owner()->ActiveSelf());
    EXPECT_FALSE(s.Item(1)->Owner()->ActiveSelf());
    EXPECT_FALSE(s.Item(2)->Owner()->ActiveSelf());
    // No more rows move once the last data item is shown.
    s.fills.clear();
    // The first row, now at -160, would pass the pull distance here (-160 - 300 + 480 = 20), so
    // only the end of the data holds it back.
    s.ScrollTo(480);
    EXPECT_TRUE(s.fills.empty());
    EXPECT_EQ(s.recycler->realIndex, 14);
}

TEST(InfinityGridLayoutGroupTest, FewerDataItemsThanPooledHideTheRestAndShrinkByWholeRows) {
    struct Case {
        int amount;
        int shown;
        float height;
    };
    // 430 high for four rows; each whole empty row takes 110 off, and an empty list has no height left.
    const Case cases[] = {{12, 12, 430}, {10, 10, 430}, {7, 7, 320}, {5, 5, 210}, {2, 2, 100}, {0, 0, 0}};
    // Whole rows by integer division: 5 items leave 7 / 3 = 2 empty rows, so 430 - 220 = 210. With
    // none, 4 rows would give -10, which Resize holds at 0.
    for (const Case& c : cases) {
        Stage s;
        s.SetAmount(c.amount);
        int shown = 0;
        for (int k = 0; k < 12; ++k) shown += s.Item(k)->Owner()->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.shown) << c.amount;
        // The count alone would accept any items; this pins the visible ones to the front of the
        // pool.
        for (int k = 0; k < c.shown; ++k) EXPECT_TRUE(s.Item(k)->Owner()->ActiveSelf()) << c.amount << " item " << k;
        EXPECT_FLOAT_EQ(s.grid->SizeDelta().y, c.height) << c.amount;
        // Each case builds a fresh scene with a canvas of the same name, so the old one is removed
        // first.
        engine::SceneObject::DestroyImmediate(engine::SceneObject::Find("Canvas"));
    }
}

TEST(InfinityGridLayoutGroupTest, ASecondSetAmountRestoresTheFirstLayoutBeforeRefilling) {
    Stage s;
    s.SetAmount(40);
    std::vector<Vector2> first;
    for (int k = 0; k < 12; ++k) first.push_back(s.Item(k)->AnchoredPosition());
    const std::vector<std::string> order = s.Order();

    s.ScrollTo(360);
    // Without a changed order the restoring checks below would prove nothing.
    ASSERT_NE(s.Order(), order);
    s.fills.clear();
    // The component is already initialised, so this takes the restoring branch: the recorded
    // order, positions, scroll and height come back before the fill.
    s.SetAmount(30);
    EXPECT_EQ(s.Order(), order);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(s.Item(k)->AnchoredPosition(), first[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(s.grid->AnchoredPosition(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(s.grid->SizeDelta().y, 430);
    EXPECT_EQ(s.fills, Fills({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(s.recycler->realIndex, 11);
}

TEST(InfinityGridLayoutGroupTest, AGridShortOfItsPoolLogsOnEveryScrollAndDoesNotRecycle) {
    // Twelve items against a minAmount of 13. The first fill still happens, but UpdateChildren
    // stops at its child count check.
    Stage s(12, 13);
    s.SetAmount(40);
    // Opened after SetAmount, so it holds only what the three scrolls log.
    engine::test::ConsoleCapture capture;
    s.fills.clear();
    for (float y : {360.0f, 480.0f, 600.0f}) s.ScrollTo(y);
    EXPECT_TRUE(s.fills.empty());
    EXPECT_EQ(s.recycler->realIndex, 11);
    int errors = 0;
    for (const auto& e : capture.Entries()) errors += e.text == "transform.childCount  12" ? 1 : 0;
    EXPECT_EQ(errors, 3);
}

TEST(InfinityGridLayoutGroupTest, AnItemAddedToThePoolNeverGetsANegativeIndex) {
    Stage s;
    s.SetAmount(40);
    s.ScrollTo(360);
    s.ScrollTo(470);
    // Two rows have moved down, so the pool now stands for indexes 6 to 17.
    ASSERT_EQ(s.recycler->realIndex, 17);
    // The screen adds one more item object while the list is scrolled.
    engine::UiRect* extra = engine::uitest::MakeRect(s.grid->Owner(), "Item12", {50, -1000}, {100, 100}, {0, 1}, {0, 1});
    ASSERT_NE(extra, nullptr);
    engine::test::ConsoleCapture capture;
    s.fills.clear();
    // The children list still holds the old 12 items, so this row returns normally: 17 - 12 gives
    // 5, then 4 and 3. Collecting afterwards brings Item12 in as the last child.
    s.ScrollTo(180);
    // Now 13 items meet a realIndex of 14, which gives 1, 0 and -1. Item12 and Item2 are filled,
    // and Item1 is skipped with the single warning.
    s.ScrollTo(170);
    for (const Fill& f : s.fills) EXPECT_GE(f.first, 0) << f.second;
    EXPECT_EQ(s.fills, (std::vector<Fill>{{5, "Item5"}, {4, "Item4"}, {3, "Item3"}, {1, "Item12"}, {0, "Item2"}}));
    EXPECT_EQ(capture.Count(LogKind::Warning), 1);
}

}  // namespace InfinityGridLayoutGroup_test
