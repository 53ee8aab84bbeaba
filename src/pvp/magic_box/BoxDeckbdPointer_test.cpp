/*
 * Drives the deck builder with simulated pointer input and checks its drag state, scroll position,
 * ghost card, preview and pending card lists. Ready publishes a run state, makes the builder, lets
 * its opening animation finish and then creates the input driver, so every test calls it before
 * touching the pointer. DragBy and MoveWorld take distances in world units and convert them to
 * pixels through the UI camera, which keeps the cases independent of the screen scale. Most
 * expectations are read after the release and a few more frames, once the builder has handled it.
 */
#include "pvp/magic_box/BoxDeckbd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "support/pvp/magic_box/BoxDeckTestFixture.h"

namespace BoxDeckbdPointer_test {

using namespace boxdecktest;
using engine::Vector2;

class BoxDeckbdPointerTest : public BoxDeckTest {
protected:
    // A builder with `saved` cards of race 0 in the deck and `waiting` cards of race 1 in the row.
    BoxDeckbd* Ready(std::int32_t saved, std::int32_t waiting) {
        RunState(Deck(saved), Deck(waiting, 1), 3);
        BoxDeckbd* b = Builder();
        // Ninety frames of 1/30 s are three seconds, enough for the arrival of the waiting cards
        // to end; a drag begun while that sequence runs would be refused.
        Rt().StepFrames(90, 1.0 / 30.0);
        // A fresh driver for each call, so a later case in a loop does not inherit the pointer
        // position or press of the case before.
        driver = std::make_unique<engine::InputDriver>(*engine::Runtime::Current());
        return b;
    }

    // The screen point of an object's centre.
    static Vector2 ScreenOf(const engine::SceneObject* o) {
        engine::UiRect* r = o->GetTransform()->AsUiRect();
        engine::Canvas* canvas = engine::GetComponentInParentCanvas(o);
        // The centre is taken from the rect in local space, so the point is right even when the
        // pivot is not in the middle.
        const engine::Vector2 c = r->GetRect().center();
        return canvas->WorldToScreen(r->TransformPoint({c.x, c.y, 0}));
    }

    // Screen pixels per world unit of the UI camera, per axis.
    static Vector2 PixelsPerUnit() {
        const engine::Camera* camera = UIManager::Instance().UICamera();
        // Without a UI camera one world unit counts as one pixel.
        if (camera == nullptr) return {1, 1};
        // Two screen points 100 pixels apart on both axes are projected into the world. If they
        // land 0.5 units apart, the result is 200 pixels per unit.
        const engine::Vector3 a = camera->ScreenToWorldPoint({100, 100, 0});
        const engine::Vector3 b = camera->ScreenToWorldPoint({200, 200, 0});
        return {100.0f / (b.x - a.x), 100.0f / (b.y - a.y)};
    }

    // A press on `cell`, a move past the engine's drag threshold to begin the drag, then `world` units
    // away from where the drag began, over `frames`.
    void DragBy(BoxDeckCardCtl* cell, Vector2 world, int frames = 3) {
        const Vector2 ppu = PixelsPerUnit();
        const Vector2 from = ScreenOf(cell->Owner());
        driver->Press(from);
        // Straight along the final direction, past the 10-pixel threshold but within 40 world units.
        const float length = std::sqrt(world.x * world.x + world.y * world.y);
        // A zero distance has no direction, so it falls back to the right instead of dividing by
        // zero.
        const Vector2 unit = length > 0 ? Vector2{world.x / length, world.y / length} : Vector2{1, 0};
        const Vector2 begin = from + Vector2{unit.x * 12, unit.y * 12};
        // The threshold move gets a frame of its own, so the drag starts at `begin` and the
        // distance that follows is measured from there.
        driver->MoveTo(begin, 1);
        driver->MoveTo(begin + Vector2{world.x * ppu.x, world.y * ppu.y}, frames);
    }

    // Moves on from wherever the pointer is now, so successive calls add up; it neither presses
    // nor releases.
    void MoveWorld(Vector2 world, int frames = 1) {
        const Vector2 ppu = PixelsPerUnit();
        driver->MoveTo(driver->Position() + Vector2{world.x * ppu.x, world.y * ppu.y}, frames);
    }

    float DeckX() { return builder->DeckRect->AnchoredPosition().x; }

    // Null until Ready has run, and replaced by each further call.
    std::unique_ptr<engine::InputDriver> driver;
};

// Traces the decision of one drag: it starts undecided as DeckDragStart and turns into a
// replacement or a scroll, after which later movement does not change it.
TEST_F(BoxDeckbdPointerTest, ADeckCardDecidesItsDragByTheFirstClearMovement) {
    struct Case {
        std::string name;
        std::int32_t waiting;
        Vector2 first;
        BoxDeckbd::DargType afterFirst;
        Vector2 second;
        BoxDeckbd::DargType afterSecond;
        bool scrolled;
    };
    using D = BoxDeckbd::DargType;
    // Upward movement means replacement only when cards wait in the row; with an empty row the
    // same 50 units decide nothing and 45 sideways can still start a scroll. Once DeckReplace is
    // chosen, 45 sideways no longer scrolls. Ten sideways is too little to decide.
    const Case cases[] = {
        {"up 50 with cards waiting", 2, {0, 50}, D::DeckReplace, {45, 0}, D::DeckReplace, false},
        {"up 50 without cards, then sideways 45", 0, {0, 50}, D::DeckDragStart, {45, 0}, D::DeckScrollbar, true},
        {"down 50 and sideways 10", 2, {10, -50}, D::DeckDragStart, {0, 0}, D::DeckDragStart, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxDeckbd* b = Ready(20, c.waiting);
        const float x0 = DeckX();
        const auto cells = ShownDeckCells();
        ASSERT_FALSE(cells.empty());
        DragBy(cells[cells.size() / 2], c.first);
        EXPECT_EQ(b->dtype, c.afterFirst);
        MoveWorld(c.second, 2);
        EXPECT_EQ(b->dtype, c.afterSecond);
        // Compared exactly, so a drag that is no scroll must not shift the deck by even a
        // fraction.
        EXPECT_EQ(DeckX() != x0, c.scrolled);
        driver->Release();
        Frames(2);
        EXPECT_EQ(b->dtype, D::None);
        EXPECT_EQ(b->PendingDeck.size(), 20u);
    }
}

// Follows one card id out of the deck: it leaves PendingDeck, becomes the last entry of
// PendingDiscards and is noted in the run's CardsRemove.
TEST_F(BoxDeckbdPointerTest, ADeckCardTakenUpAndReleasedOverTheRowLeavesTheDeck) {
    BoxDeckbd* b = Ready(20, 2);
    BoxDeckCardCtl* cell = ShownDeckCells().front();
    const std::int32_t id = cell->CardID;
    DragBy(cell, {0, 50});
    ASSERT_EQ(b->dtype, BoxDeckbd::DargType::DeckReplace);
    EXPECT_TRUE(Shown(b->NewCardZoneHighlight.TryGet()));
    EXPECT_TRUE(Shown(b->DragGhostCard->Owner()));
    driver->MoveTo(ScreenOf(b->NewCardDropArea.TryGet()), 3);
    driver->Release();
    Frames(2);
    EXPECT_EQ(b->PendingDeck.size(), 19u);
    EXPECT_EQ(b->PendingDiscards.back(), id);
    EXPECT_EQ(Run().CardsRemove, (std::vector<std::int32_t>{id}));
    EXPECT_FALSE(Shown(b->DragGhostCard->Owner()));
    EXPECT_FALSE(Shown(b->NewCardZoneHighlight.TryGet()));
    // A deck short of 20 has its count wrapped in a colour tag.
    EXPECT_EQ(TextOf(b->DeckCount), "<color=#FD979DFF>19</color>/20");
}

// Starts from 19 cards so that the drop can fill the deck to exactly 20. The same drag released
// over the box zone must leave both the deck and the run's added list as they were.
TEST_F(BoxDeckbdPointerTest, AWaitingCardDropsIntoTheDeckOnlyOverTheDeck) {
    struct Case {
        std::string name;
        bool overDeck;
    };
    for (const Case& c : {Case{"over the deck", true}, Case{"over the box zone", false}}) {
        SCOPED_TRACE(c.name);
        BoxDeckbd* b = Ready(19, 2);
        BoxDeckCardCtl* cell = ShownNewCells().front();
        const std::int32_t id = cell->CardID;
        // The ghost under the pointer catches nothing, its background included, so the release lands on
        // the area beneath it.
        engine::SceneObject* ghost = b->DragGhostCard->Owner();
        EXPECT_NE(ghost->GetTransform()->Find("Bg/bg"), nullptr);
        for (engine::Graphic* g : ghost->GetComponentsInChildren<engine::Graphic>(true)) EXPECT_FALSE(g->raycastTarget);
        // A waiting card needs no clear direction: 20 units down already make it a NewCardDrag,
        // where a deck card moved 50 down stays undecided.
        DragBy(cell, {0, -20});
        ASSERT_EQ(b->dtype, BoxDeckbd::DargType::NewCardDrag);
        EXPECT_TRUE(Shown(b->DeckHighlightZone.TryGet()));
        // While the ghost stands in for the card, the cell hides its own view; a missed drop has
        // to bring it back.
        EXPECT_FALSE(Shown(cell->CardView()));
        driver->MoveTo(ScreenOf(c.overDeck ? b->DeckDropArea.TryGet() : b->BoxZone.TryGet()), 3);
        driver->Release();
        Frames(2);
        EXPECT_EQ(b->dtype, BoxDeckbd::DargType::None);
        EXPECT_EQ(b->PendingDeck.size(), c.overDeck ? 20u : 19u);
        EXPECT_EQ(Run().CardsAddToBox, c.overDeck ? std::vector<std::int32_t>{id} : std::vector<std::int32_t>{});
        EXPECT_FALSE(Shown(b->DragGhostCard->Owner()));
        EXPECT_FALSE(Shown(b->DeckHighlightZone.TryGet()));
        if (!c.overDeck) {
            EXPECT_TRUE(Shown(cell->CardView()));
        }
    }
}

// Recomputes the coasting beside the builder. If the list held 9, 12, 3, 8 and 10, the mean would
// be 8.4 and the deck would move 5.88, then 4.116, shrinking by 0.7 each frame.
TEST_F(BoxDeckbdPointerTest, AfterAScrollTheDeckCoastsOnSevenTenthsOfTheMeanStep) {
    BoxDeckbd* b = Ready(20, 0);
    DragBy(ShownDeckCells()[3], {45, 0});
    ASSERT_EQ(b->dtype, BoxDeckbd::DargType::DeckScrollbar);
    // Six steps, one more than the list may hold, so the limit of five is put to the test.
    for (float step : {6.0f, 9.0f, 12.0f, 3.0f, 8.0f, 10.0f}) MoveWorld({step, 0}, 1);
    ASSERT_LE(b->ScrollInertia.size(), 5u);
    ASSERT_FALSE(b->ScrollInertia.empty());
    float inertia = 0;
    for (float s : b->ScrollInertia) inertia += s;
    inertia /= static_cast<float>(b->ScrollInertia.size());
    // Read before the release, because the first pass of the loop measures the release frame
    // itself.
    float last = DeckX();
    driver->Release();  // the release frame takes the first coasting step
    int coasted = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float moved = DeckX() - last;
        last = DeckX();
        if (inertia == 0) {
            EXPECT_EQ(moved, 0.0f) << "frame " << frame;
        } else {
            inertia *= 0.7f;
            EXPECT_NEAR(moved, inertia, 1e-3f) << "frame " << frame;
            ++coasted;
            // The cut-off comes after the step was taken, so one last step below 0.01 still moves
            // the deck and the next must be exactly zero.
            if (std::fabs(inertia) < 0.01f) inertia = 0;
        }
        Frames(1);
    }
    EXPECT_GT(coasted, 5);
    EXPECT_EQ(b->Inertia, 0.0f);
}

TEST_F(BoxDeckbdPointerTest, ScrollingPastAnEndSnapsToItAndANarrowDeckSitsAtZero) {
    struct Case {
        std::string name;
        std::int32_t saved;
        float push;
    };
    const Case cases[] = {{"past the left end", 20, 3000}, {"past the right end", 20, -3000}, {"a narrow deck", 3, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxDeckbd* b = Ready(c.saved, 0);
        b->DeckScrollbarMove(c.push);
        const float dw = b->DeckRect->GetRect().width;
        const float vw = b->ViewRect->GetRect().width;
        // The deck is centred on zero, so it can travel half its surplus width either way: 1400 in
        // a view of 1000 gives ends at 200 and -200. A deck that fits has no travel.
        const float end = dw > vw ? (dw - vw) / 2 : 0;
        EXPECT_FLOAT_EQ(DeckX(), c.push > 0 ? end : -end);
        // Pins the narrow case to zero, because the formula above would also accept a nonzero end
        // if three cards were wider than the view.
        if (c.saved == 3) {
            EXPECT_EQ(DeckX(), 0.0f);
        }
        EXPECT_TRUE(b->ScrollInertia.empty());
        // Leftover steps are planted so that folding is tried with a scroll history in place; the
        // deck must still return to the centre.
        b->ScrollInertia = {1, 2};
        b->ToggleFoldedView();
        EXPECT_EQ(DeckX(), 0.0f);
    }
}

TEST_F(BoxDeckbdPointerTest, HoldingACardPreviewsItAndADragHidesThePreview) {
    BoxDeckbd* b = Ready(20, 2);
    BoxDeckCardCtl* cell = ShownDeckCells().front();
    driver->Press(ScreenOf(cell->Owner()));
    Rt().StepFrames(6, 1.0 / 30.0);  // about 0.2 s
    EXPECT_FALSE(Shown(b->TempCard->Owner()));
    // Eleven frames in all, about 0.37 s, so the preview delay lies between 0.2 s and that.
    Rt().StepFrames(5, 1.0 / 30.0);
    EXPECT_TRUE(Shown(b->TempCard->Owner()));
    driver->Release();
    Frames(1);
    EXPECT_FALSE(Shown(b->TempCard->Owner()));

    driver->Press(ScreenOf(cell->Owner()));
    Rt().StepFrames(12, 1.0 / 30.0);
    ASSERT_TRUE(Shown(b->TempCard->Owner()));
    // Fifteen pixels begin a drag without deciding its direction, which shows that the start of
    // the drag alone hides the preview.
    driver->MoveTo(driver->Position() + Vector2{0, 15}, 1);  // past the engine's drag threshold
    EXPECT_EQ(b->dtype, BoxDeckbd::DargType::DeckDragStart);
    EXPECT_FALSE(Shown(b->TempCard->Owner()));
    driver->Release();
    Frames(1);
}

TEST_F(BoxDeckbdPointerTest, DuringASequenceNoDragBeginsOrEnds) {
    BoxDeckbd* b = Ready(19, 2);
    DragBy(ShownNewCells().front(), {0, -20});
    ASSERT_EQ(b->dtype, BoxDeckbd::DargType::NewCardDrag);
    // Starts a sequence while the card is still held, so the release below falls inside it.
    b->AutoFillClick();
    ASSERT_TRUE(b->Animating);
    driver->Release();
    Frames(2);
    EXPECT_EQ(b->dtype, BoxDeckbd::DargType::NewCardDrag);
    // Called directly, without the pointer, to show that the begin methods themselves refuse while
    // Animating is set.
    b->DeckCardBeginDarg(ShownDeckCells().front());
    EXPECT_FALSE(b->DraggedDeckCard);
    b->NewCardBeginDarg(b->NewCardList[1].TryGet());
    EXPECT_EQ(b->DraggedNewCard.TryGet(), b->NewCardList[0].TryGet());
    // Once the sequence is over, the frame's release test ends the drag.
    Rt().StepFrames(15, 1.0 / 30.0);
    EXPECT_FALSE(b->Animating);
    EXPECT_EQ(b->dtype, BoxDeckbd::DargType::None);
    EXPECT_FALSE(Shown(b->DragGhostCard->Owner()));
}

TEST_F(BoxDeckbdPointerTest, ARunStateThatEmptiesTheRowMidDragStillEndsTheDragOnRelease) {
    BoxDeckbd* b = Ready(19, 2);
    DragBy(ShownNewCells().front(), {0, -20});
    ASSERT_EQ(b->dtype, BoxDeckbd::DargType::NewCardDrag);
    // The new state takes the dragged card's row away while the pointer is still down.
    RunState(Deck(19), {}, 3);
    Frames(1);
    // Released where a waiting card would normally be accepted, so the unchanged 19 cards show
    // that the vanished card is not added.
    driver->MoveTo(ScreenOf(b->DeckDropArea.TryGet()), 2);
    driver->Release();
    Frames(2);
    EXPECT_EQ(b->dtype, BoxDeckbd::DargType::None);
    EXPECT_FALSE(b->DraggedNewCard);
    EXPECT_FALSE(Shown(b->DragGhostCard->Owner()));
    EXPECT_FALSE(Shown(b->DeckHighlightZone.TryGet()));
    EXPECT_EQ(b->PendingDeck.size(), 19u);
    EXPECT_TRUE(Run().CardsAddToBox.empty());
}

}  // namespace BoxDeckbdPointer_test
