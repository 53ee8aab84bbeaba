#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/ScrollView.h"
#include "support/engine/ui/UiTestSupport.h"

namespace engine {
namespace ScrollView_test {

using namespace uitest;

// A 200 x 200 vertical view at the screen centre over a 2000-tall content whose top starts at the view's
// top (anchored position 0). Content y grows as the list scrolls towards its bottom.
struct ScrollForm {
    ScrollView* view = nullptr;
    UiRect* content = nullptr;

    explicit ScrollForm(ScrollView::MovementType type, bool inertia, float contentHeight = 2000) {
        Canvas* canvas = MakeCanvas("Canvas");
        MakeEventSystem();
        Image* frame = MakeImage(canvas->Owner(), "View", {0, 0}, {200, 200});
        view = frame->Owner()->AddComponent<ScrollView>();
        content = MakeRect(frame->Owner(), "Content", {0, 0}, {0, contentHeight}, {0, 1}, {1, 1}, {0.5f, 1});
        view->content = content;
        view->horizontal = false;
        view->movementType = type;
        view->inertia = inertia;
    }

    float Y() const { return content->AnchoredPosition().y; }
};

const Vector2 kCentre = ScreenOf({0, 0});

void Frames(int n) {
    for (int i = 0; i < n; ++i) Runtime::Current()->Step(1.0 / 30);
}

// Pulls the content 100 px down past its top edge (the finger moves down), holds, then lets go.
struct EdgeCase {
    const char* name;
    ScrollView::MovementType type;
    bool pastEdgeWhileHeld;  // the content shows beyond its edge while dragged
    bool backAtEdgeAfter;    // and sits at the edge again a second after release
};

const EdgeCase kEdgeCases[] = {
    {"Elastic", ScrollView::MovementType::Elastic, true, true},
    {"Clamped", ScrollView::MovementType::Clamped, false, true},
    {"Unrestricted", ScrollView::MovementType::Unrestricted, true, false},
};

class ScrollEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ScrollEdgeTest, PullingPastTheTopEdge) {
    const EdgeCase& c = GetParam();
    // The same pull unrestricted gives the distance the finger moved the content.
    float free = 0;
    {
        ScrollForm f(ScrollView::MovementType::Unrestricted, false);
        InputDriver driver(*Runtime::Current());
        driver.Press(kCentre);
        driver.MoveTo(kCentre + Vector2{0, -100}, 10);
        free = f.Y();
        driver.Release();
        SceneObject::DestroyImmediate(SceneObject::Find("Canvas"));
        SceneObject::DestroyImmediate(SceneObject::Find("EventSystem"));
    }
    ASSERT_LT(free, -80);

    ScrollForm f(c.type, false);
    InputDriver driver(*Runtime::Current());
    driver.Press(kCentre);
    driver.MoveTo(kCentre + Vector2{0, -100}, 10);
    float held = f.Y();
    if (c.type == ScrollView::MovementType::Elastic) {
        // The rubber band: the pull shows as (1 - 1 / (d * 0.55 / view + 1)) * view.
        float rubber = (1 - 1 / (std::fabs(free) * 0.55f / 200 + 1)) * 200;
        EXPECT_NEAR(held, -rubber, 0.5f);
    } else if (c.pastEdgeWhileHeld) {
        EXPECT_FLOAT_EQ(held, free);
    }
    EXPECT_EQ(held < -0.5f, c.pastEdgeWhileHeld) << held;
    driver.Release();
    float prev = f.Y();
    Frames(30);
    if (c.backAtEdgeAfter) {
        EXPECT_NEAR(f.Y(), 0, 0.5f);
        EXPECT_GE(f.Y(), prev);
    } else {
        EXPECT_FLOAT_EQ(f.Y(), held);
    }
    EXPECT_NEAR(f.view->VerticalNormalizedPosition(), c.backAtEdgeAfter ? 1 : 1 + std::fabs(held) / 1800, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollEdgeTest, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A quick flick up the list, then frames with the finger off.
struct FlickCase {
    const char* name;
    bool inertia;
    float decelerationRate;
    bool glides;
};

const FlickCase kFlickCases[] = {
    {"InertiaGlidesAndSlows", true, 0.135f, true},
    {"NoInertiaStopsAtRelease", false, 0.135f, false},
    {"ZeroRateStopsAtOnce", true, 0, false},
};

class ScrollFlickTest : public ::testing::TestWithParam<FlickCase> {};

TEST_P(ScrollFlickTest, MotionAfterRelease) {
    const FlickCase& c = GetParam();
    ScrollForm f(ScrollView::MovementType::Elastic, c.inertia);
    f.view->decelerationRate = c.decelerationRate;
    InputDriver driver(*Runtime::Current());
    driver.Press(kCentre);
    driver.MoveTo(kCentre + Vector2{0, 150}, 5);
    driver.Release();
    float atRelease = f.Y();
    ASSERT_GT(atRelease, 100);
    std::vector<float> steps;
    for (int i = 0; i < 6; ++i) {
        float before = f.Y();
        Frames(1);
        steps.push_back(f.Y() - before);
    }
    if (c.glides) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_GT(steps[i], 0) << i;
            if (i > 0) {
                EXPECT_LT(steps[i], steps[i - 1]) << i;
            }
        }
        EXPECT_GT(f.view->Velocity().y, 0);
        // Stopping ends the glide.
        f.view->StopMovement();
        float stopped = f.Y();
        Frames(3);
        EXPECT_FLOAT_EQ(f.Y(), stopped);
    } else {
        for (float s : steps) EXPECT_FLOAT_EQ(s, 0);
        EXPECT_FLOAT_EQ(f.view->Velocity().y, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollFlickTest, ::testing::ValuesIn(kFlickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScrollViewTest, AGlidePastTheBottomIsPulledBackElastically) {
    ScrollForm f(ScrollView::MovementType::Elastic, true, 400);  // 200 of scroll range
    f.view->SetVelocity({0, 3000});
    Frames(60);
    EXPECT_NEAR(f.Y(), 200, 0.5f);
    EXPECT_NEAR(f.view->VerticalNormalizedPosition(), 0, 1e-3f);
    EXPECT_FLOAT_EQ(f.view->Velocity().y, 0);
}

TEST(ScrollViewTest, NormalizedPositionSetsContentAndNotifies) {
    ScrollForm f(ScrollView::MovementType::Elastic, false, 1000);  // 800 of scroll range
    std::vector<Vector2> heard;
    f.view->onValueChanged.AddListener(Signal<Vector2>::Listener::FromClosure([&heard](Vector2 v) {
        heard.push_back(v);
    })).Release();
    struct Case {
        float set, y;
    };
    for (Case c : {Case{1, 0}, Case{0, 800}, Case{0.25f, 600}, Case{0.5f, 400}}) {
        f.view->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(f.Y(), c.y, 1e-3f) << c.set;
        EXPECT_NEAR(f.view->VerticalNormalizedPosition(), c.set, 1e-5f) << c.set;
    }
    // The first set is no move from the top, yet the first notification ever is heard.
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_NEAR(heard.back().y, 0.5f, 1e-5f);
}

}  // namespace ScrollView_test
}  // namespace engine
