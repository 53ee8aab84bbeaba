/*
 * Runs the pager in a real scroll view with an event system, two buttons and simulated pointer
 * input. Each Helper builds its own scene and steps it once, after which the tests read the page
 * positions, press the buttons or swipe across the view. The checks cover the page arithmetic, the
 * limits at both ends, the visibility of the buttons and which swipes turn a page.
 */
#include "ui/widgets/ScrollRectHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/ScrollView.h"
#include "support/engine/ui/UiTestSupport.h"

namespace ScrollRectHelper_test {

using engine::Vector2;

// A 200-wide view over a 1200-wide content of `items` item rects (inactive ones beyond `active`), on the
// 800-wide test screen: swipes count from 40 pixels on.
struct Helper {
    engine::ScrollView* view = nullptr;
    ScrollRectHelper* helper = nullptr;
    engine::SceneObject* left = nullptr;
    engine::SceneObject* right = nullptr;

    Helper(int active, int perPage, int inactive = 0) {
        engine::Canvas* canvas = engine::uitest::MakeCanvas("Canvas");
        engine::uitest::MakeEventSystem();
        engine::Image* frame = engine::uitest::MakeImage(canvas->Owner(), "View", {0, 0}, {200, 100});
        view = frame->Owner()->AddComponent<engine::ScrollView>();
        engine::UiRect* content =
            engine::uitest::MakeRect(frame->Owner(), "Content", {0, 0}, {1200, 100}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f});
        for (int i = 0; i < active + inactive; ++i) {
            engine::UiRect* item = engine::uitest::MakeRect(content->Owner(), "Item" + std::to_string(i), {0, 0}, {100, 100});
            if (i >= active) item->Owner()->SetActive(false);
        }
        left = engine::uitest::MakeRect(canvas->Owner(), "Left", {-200, 0}, {40, 40})->Owner();
        right = engine::uitest::MakeRect(canvas->Owner(), "Right", {200, 0}, {40, 40})->Owner();
        view->content = content;
        view->vertical = false;
        // Without inertia the view does not coast on after a drag, which would disturb the
        // helper's own easing.
        view->inertia = false;
        // The helper is added while the view is inactive because enabling it counts the items at
        // once, and for that it needs content and pageCount.
        frame->Owner()->SetActive(false);
        helper = frame->Owner()->AddComponent<ScrollRectHelper>();
        helper->content = content->GetTransform();
        helper->pageCount = perPage;
        helper->leftBtn = left;
        helper->rightBtn = right;
        frame->Owner()->SetActive(true);
        // Lets OnStarted run now; later it would reset the scroll position and the touch state in
        // the middle of a test.
        engine::Runtime::Current()->Step(1.0 / 30);
    }
};

TEST(ScrollRectHelperTest, PagePositionsSpreadFromZeroToOne) {
    struct Case {
        int active, perPage, inactive;
        std::vector<float> positions;
    };
    // Inactive items do not count, so 6 + 3 items still make three pages of two. With no items, 0
    // / 3 - 1 is -1, which is raised to 0 and leaves a single page at position 0.
    const Case cases[] = {
        {6, 2, 0, {0, 0.5f, 1}}, {6, 2, 3, {0, 0.5f, 1}}, {5, 2, 0, {0, 1}}, {1, 1, 0, {0}}, {0, 3, 0, {0}},
    };
    for (const Case& c : cases) {
        Helper h(c.active, c.perPage, c.inactive);
        EXPECT_EQ(h.helper->listPageValue, c.positions) << c.active << "/" << c.perPage;
        EXPECT_EQ(h.helper->listItem.size(), static_cast<std::size_t>(c.active));
        for (float v : h.helper->listPageValue) EXPECT_FALSE(std::isnan(v));
        // Objects are looked up by name, so the scene is removed at once, before the next case
        // builds another Canvas and EventSystem.
        engine::SceneObject::DestroyImmediate(engine::SceneObject::Find("Canvas"));
        engine::SceneObject::DestroyImmediate(engine::SceneObject::Find("EventSystem"));
    }
}

TEST(ScrollRectHelperTest, ButtonsStepWithinThePagesAndShowWhereTheyCanGo) {
    Helper h(6, 2);
    struct Step {
        const char* name;
        void (ScrollRectHelper::*press)();
        float target;
        bool leftShown, rightShown;
    };
    // The steps build on each other: each starts from the page where the one before it ended.
    const Step steps[] = {
        {"back at the first page stays", &ScrollRectHelper::BtnLeftGo, 0, false, true},
        {"forward", &ScrollRectHelper::BtnRightGo, 0.5f, true, true},
        {"forward to the last", &ScrollRectHelper::BtnRightGo, 1, true, false},
        {"forward at the last stays", &ScrollRectHelper::BtnRightGo, 1, true, false},
        {"back", &ScrollRectHelper::BtnLeftGo, 0.5f, true, true},
    };
    for (const Step& s : steps) {
        (h.helper->*s.press)();
        // Gives the easing enough frames to bring the view within 0.001 of its target.
        engine::Runtime::Current()->StepFrames(60);
        EXPECT_FLOAT_EQ(h.helper->targetPos, s.target) << s.name;
        EXPECT_NEAR(h.view->HorizontalNormalizedPosition(), s.target, 1e-3) << s.name;
        EXPECT_EQ(h.left->ActiveSelf(), s.leftShown) << s.name;
        EXPECT_EQ(h.right->ActiveSelf(), s.rightShown) << s.name;
    }
}

TEST(ScrollRectHelperTest, OnlyLongMostlyHorizontalSwipesTurnAPage) {
    struct Case {
        const char* name;
        Vector2 swipe;
        float nowindex;  // from page 1 of 0 .. 2
    };
    // The limit is 800 x 0.05 = 40 pixels along the straight line. A swipe of (28, -28) is about
    // 39.6 long and falls short. One of (30, 60) is long enough but more vertical, while (45, -44)
    // is about 63 long and just wider than high, so it counts as a swipe to the right.
    const Case cases[] = {
        {"shorter than 5 % of the width", {39, 0}, 1},
        {"just short, diagonally", {28, -28}, 1},
        {"mostly vertical", {30, 60}, 1},
        {"to the right: one page back", {60, 0}, 0},
        {"to the left: one page forward", {-60, 0}, 2},
        {"diagonal but more across", {45, -44}, 0},
    };
    for (const Case& c : cases) {
        Helper h(6, 2);
        // Starts on the middle page, so that a turn in either direction can be seen.
        h.helper->BtnRightGo();
        engine::InputDriver driver(*engine::Runtime::Current());
        const Vector2 from = engine::uitest::ScreenOf({0, 0});
        driver.Press(from);
        driver.MoveTo(from + c.swipe, 4);
        // A swipe too short to turn a page is still a drag, so releasing it runs OnEndDrag as
        // well.
        EXPECT_TRUE(h.helper->isDrag) << c.name;
        driver.Release();
        EXPECT_FALSE(h.helper->isDrag) << c.name;
        EXPECT_FLOAT_EQ(h.helper->nowindex, c.nowindex) << c.name;
        EXPECT_FLOAT_EQ(h.helper->targetPos, h.helper->listPageValue[static_cast<std::size_t>(c.nowindex)]) << c.name;
        EXPECT_FALSE(h.helper->isLeft || h.helper->isRight) << c.name;
        EXPECT_EQ(h.helper->fingerTouchState, ScrollRectHelper::state_null) << c.name;
        engine::SceneObject::DestroyImmediate(engine::SceneObject::Find("Canvas"));
        engine::SceneObject::DestroyImmediate(engine::SceneObject::Find("EventSystem"));
    }
}

TEST(ScrollRectHelperTest, TheSensitivityIsFixedWhenTheComponentIsMade) {
    engine::Screen::SetResolution(1000, 600);
    auto* made = engine::SceneObject::CreateUi("Pager")->AddComponent<ScrollRectHelper>();
    engine::Screen::SetResolution(400, 600);
    // 1000 x 0.05 = 50; a limit taken from the later width of 400 would be 20.
    EXPECT_FLOAT_EQ(made->fingerActionSensitivity, 50);
}

}  // namespace ScrollRectHelper_test
