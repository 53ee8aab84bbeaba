/*
 * Drives the pager on a scroll view and checks where its pages lie, which page a drag end picks,
 * how long the snap lasts and when the callback runs. The fixture fakes a drag by placing the view
 * and calling both drag handlers directly. A tweened snap is read after stepping the runtime; a
 * jump is read at once.
 */
#include "ui/widgets/UUICenterOnChild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/PointerData.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/ScrollView.h"
#include "foundation/FLogger.h"
#include "support/ConsoleCapture.h"
#include "support/engine/ui/UiTestSupport.h"

namespace UUICenterOnChild_test {

// A 200-wide view over a 1000-wide content with `pages` children.
struct Pager {
    engine::ScrollView* view = nullptr;
    UUICenterOnChild* pager = nullptr;
    std::vector<int> called;

    explicit Pager(int pages) {
        FLogger::isWriteLog = true;
        engine::Canvas* canvas = engine::uitest::MakeCanvas("Canvas");
        engine::Image* frame = engine::uitest::MakeImage(canvas->Owner(), "View", {0, 0}, {200, 100});
        view = frame->Owner()->AddComponent<engine::ScrollView>();
        engine::UiRect* content =
            engine::uitest::MakeRect(frame->Owner(), "Content", {0, 0}, {1000, 100}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f});
        for (int i = 0; i < pages; ++i) engine::uitest::MakeRect(content->Owner(), "Page" + std::to_string(i), {0, 0}, {200, 100});
        view->content = content;
        view->vertical = false;
        view->inertia = false;
        // The object is inactive while the pager is added, so OnEnabled, which builds the page
        // array, runs after uUIGrid is set.
        frame->Owner()->SetActive(false);
        pager = frame->Owner()->AddComponent<UUICenterOnChild>();
        pager->uUIGrid = content;
        frame->Owner()->SetActive(true);
        // The callback holds this fixture's address, so a Pager must stay where it was built for
        // as long as a snap may still finish.
        pager->AddEndDragAction(Callback<int>([this](int page) { called.push_back(page); }));
    }

    // The position is set before the drag begins, so the snap starts from exactly `position`.
    void EndDragAt(float position) {
        view->SetHorizontalNormalizedPosition(position);
        engine::PointerData data;
        pager->OnBeginDrag(data);
        pager->OnEndDrag(data);
    }
    float Position() const { return view->HorizontalNormalizedPosition(); }
};

TEST(UUICenterOnChildTest, PagesLieEvenlyFromZeroToOne) {
    struct Case {
        int pages;
        std::vector<float> positions;
    };
    const Case cases[] = {{5, {0, 0.25f, 0.5f, 0.75f, 1}}, {2, {0, 1}}, {1, {0}}, {0, {}}};
    for (const Case& c : cases) {
        Pager p(c.pages);
        EXPECT_EQ(p.pager->pageArray, c.positions) << c.pages;
        EXPECT_EQ(p.pager->GetTotalPages(), c.pages);
        // With one page, i / (pages - 1) would be 0 / 0, so that page has to be placed at 0
        // without dividing.
        for (float v : p.pager->pageArray) EXPECT_FALSE(std::isnan(v)) << c.pages;
        engine::SceneObject::DestroyImmediate(engine::SceneObject::Find("Canvas"));
    }
}

// With five pages, 0.3 lies 0.05 from page 1 (0.25) and 0.2 from page 2 (0.5), so page 1 wins;
// 0.625 lies 0.125 from both page 2 and page 3. For positive speeds the snap takes distance * 50 /
// scrollSpeed: 0.05 * 50 / 16 is 0.15625 s.
TEST(UUICenterOnChildTest, EndingADragSnapsToTheNearestPage) {
    struct Case {
        const char* name;
        int pages;
        float scrollSpeed;
        float endAt;
        int page;
        float target;
        float seconds;  // the snap's length; 0: at once
    };
    // At the default speed a full width takes 6.25 s: 0.05 of it takes 0.3125 s.
    const Case cases[] = {
        {"nearest page", 5, 8, 0.3f, 1, 0.25f, 0.3125f},
        {"halfway picks the lower page", 5, 8, 0.625f, 2, 0.5f, 0.78125f},
        {"a single page", 1, 8, 0.4f, 0, 0, 2.5f},
        {"a faster pager", 5, 16, 0.8f, 3, 0.75f, 0.15625f},
        {"no speed jumps at once", 5, 0, 0.3f, 1, 0.25f, 0},
        {"negative speed jumps at once", 5, -2, 0.8f, 3, 0.75f, 0},
    };
    constexpr double kFrame = 1.0 / 64;
    for (const Case& c : cases) {
        Pager p(c.pages);
        p.pager->scrollSpeed = c.scrollSpeed;
        engine::test::ConsoleCapture capture;
        p.EndDragAt(c.endAt);
        EXPECT_FALSE(p.pager->isDrag) << c.name;
        EXPECT_EQ(p.pager->GetCurrentPageIndex(), c.page) << c.name;
        EXPECT_FLOAT_EQ(p.pager->targetPagePosition, c.target) << c.name;
        ASSERT_FALSE(capture.Entries().empty()) << c.name;
        // rfind with start 0 can match at the front alone, so this is a starts-with test; the text
        // after "offset" is left open.
        EXPECT_EQ(capture.Entries().front().text.rfind("OnEndDrag  " + std::to_string(c.page) + "offset  ", 0), 0u)
            << c.name << ": " << capture.Entries().front().text;
        if (c.seconds == 0) {
            EXPECT_FLOAT_EQ(p.Position(), c.target) << c.name;
            EXPECT_EQ(p.called, std::vector<int>{c.page}) << c.name;
            continue;
        }
        ASSERT_NE(p.pager->moveTween, nullptr) << c.name;
        EXPECT_NEAR(p.pager->moveTween->Duration(), c.seconds, 1e-4) << c.name;
        // One frame short of the end it is still moving; a frame past it has landed and called back.
        const int frames = static_cast<int>(std::floor(c.seconds / kFrame));
        // A snap of 0.3125 s is 20 frames: 19 run here and 3 more below, 22 in all, which leaves
        // room for rounding at the end.
        engine::Runtime::Current()->StepFrames(frames - 1, kFrame);
        EXPECT_TRUE(p.called.empty()) << c.name;
        EXPECT_NE(p.Position(), c.target) << c.name;
        engine::Runtime::Current()->StepFrames(3, kFrame);
        EXPECT_NEAR(p.Position(), c.target, 1e-5) << c.name;
        EXPECT_EQ(p.called, std::vector<int>{c.page}) << c.name;
    }
}

TEST(UUICenterOnChildTest, ADragEndWithoutPagesOnlyEndsTheDrag) {
    Pager p(0);
    p.EndDragAt(0.5f);
    EXPECT_FALSE(p.pager->isDrag);
    EXPECT_EQ(p.pager->moveTween, nullptr);
    EXPECT_TRUE(p.called.empty());
}

// Steps stop at the ends: left from page 0 stays at 0, and three steps right among three pages
// stop at 2, whose position is 2 / 2 = 1. Each choice updates the target position, but the view
// stays put.
TEST(UUICenterOnChildTest, StepsChooseAPageWithoutMovingTheView) {
    Pager p(3);
    const float before = p.Position();
    p.pager->ToLeft();
    EXPECT_EQ(p.pager->GetCurrentPageIndex(), 0);
    p.pager->ToRight();
    p.pager->ToRight();
    p.pager->ToRight();
    EXPECT_EQ(p.pager->GetCurrentPageIndex(), 2);
    EXPECT_FLOAT_EQ(p.pager->targetPagePosition, 1);
    p.pager->SetCurrentPageIndex(1);
    EXPECT_FLOAT_EQ(p.pager->targetPagePosition, 0.5f);
    EXPECT_EQ(p.Position(), before);
}

}  // namespace UUICenterOnChild_test
