/*
 * Simulates a pointer over a scroll view with one item and counts the item's press and release
 * signals. List builds the canvas, event system, view and item, and an InputDriver then presses,
 * moves and releases from the screen centre, where the item lies. A plain tap, a drag passed on to
 * the view and a drag with no view set are told apart by the counters, isDrag and the content's
 * position.
 */
#include "ui/widgets/UIOnDragAndClick.h"

#include <gtest/gtest.h>

#include "engine/input/InputDriver.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/ScrollView.h"
#include "support/engine/ui/UiTestSupport.h"

namespace UIOnDragAndClick_test {

using engine::Vector2;

// A vertical list view with one tappable item in its content, at the screen centre.
struct List {
    engine::ScrollView* view = nullptr;
    engine::UiRect* content = nullptr;
    UIOnDragAndClick* item = nullptr;
    int downs = 0, ups = 0;

    // With relayToView false the item's scrollView stays unset, so the item still receives drags
    // but passes them to nobody.
    explicit List(bool relayToView = true) {
        engine::Canvas* canvas = engine::uitest::MakeCanvas("Canvas");
        engine::uitest::MakeEventSystem();
        engine::Image* frame = engine::uitest::MakeImage(canvas->Owner(), "View", {0, 0}, {200, 200});
        view = frame->Owner()->AddComponent<engine::ScrollView>();
        content = engine::uitest::MakeRect(frame->Owner(), "Content", {0, 0}, {0, 1000}, {0, 1}, {1, 1}, {0.5f, 1});
        view->content = content;
        view->horizontal = false;
        // Without inertia and without limits on the movement, the content neither drifts on after
        // the release nor gets pulled back, so its shift comes from the drag alone.
        view->inertia = false;
        view->movementType = engine::ScrollView::MovementType::Unrestricted;
        // Hung from the content's top edge, so it starts centred in the view.
        engine::UiRect* cell =
            engine::uitest::MakeRect(content->Owner(), "Cell", {0, -100}, {200, 200}, {0.5f, 1}, {0.5f, 1});
        cell->Owner()->AddComponent<engine::Image>();
        item = cell->Owner()->AddComponent<UIOnDragAndClick>();
        if (relayToView) item->scrollView = view;
        // Both listeners capture this, so the List has to outlive the pointer events sent to its
        // item.
        item->PointerDown.AddListener([this] { ++downs; }).Release();
        item->PointerUp.AddListener([this] { ++ups; }).Release();
    }
};

const Vector2 kCentre = engine::uitest::ScreenOf({0, 0});

TEST(UIOnDragAndClickTest, ATapRaisesDownAndUp) {
    List l;
    engine::InputDriver driver(*engine::Runtime::Current());
    driver.Press(kCentre);
    EXPECT_EQ(l.downs, 1);
    EXPECT_EQ(l.ups, 0);
    driver.Release();
    EXPECT_EQ(l.ups, 1);
    EXPECT_FALSE(l.item->isDrag);
}

TEST(UIOnDragAndClickTest, APressThatBecomesADragScrollsTheViewAndIsNoTap) {
    List l;
    const float before = l.content->AnchoredPosition().y;
    engine::InputDriver driver(*engine::Runtime::Current());
    driver.Press(kCentre);
    // The press has already been delivered when this movement turns it into a drag.
    driver.MoveTo(kCentre + Vector2{0, 80}, 8);
    EXPECT_TRUE(l.item->isDrag);
    EXPECT_TRUE(l.view->IsDragging());
    driver.Release();
    // Asks for more than 50 of the 80 moved, not for an exact distance.
    EXPECT_GT(l.content->AnchoredPosition().y, before + 50);
    EXPECT_FALSE(l.view->IsDragging());
    // The press came before isDrag was set and counted; the release came while it was still set
    // and did not.
    EXPECT_EQ(l.downs, 1);
    EXPECT_EQ(l.ups, 0);
    EXPECT_FALSE(l.item->isDrag);

    // The next tap is a tap again.
    driver.Press(kCentre);
    driver.Release();
    EXPECT_EQ(l.downs, 2);
    EXPECT_EQ(l.ups, 1);
}

TEST(UIOnDragAndClickTest, WithoutAViewTheDragStillSuppressesTheTap) {
    List l(false);
    const float before = l.content->AnchoredPosition().y;
    engine::InputDriver driver(*engine::Runtime::Current());
    driver.Drag(kCentre, kCentre + Vector2{0, 80}, 8);
    // Compared exactly, since nothing should have moved the content at all.
    EXPECT_EQ(l.content->AnchoredPosition().y, before);
    EXPECT_EQ(l.downs, 1);
    EXPECT_EQ(l.ups, 0);
}

}  // namespace UIOnDragAndClick_test
