/*
 * Checks a scrollbar's handle anchors, its clamping and notifications, and real drags through the
 * input driver. Each test builds its own BarForm, whose listener records the values sent, so a
 * test can check silence as well as values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Slider.h"
#include "support/engine/ui/UiTestSupport.h"

namespace engine {
namespace Slider_test {

using namespace uitest;

// Canvas/Bar: a 200 x 20 track at the screen centre, its handle inside a stretched sliding area.
struct BarForm {
    Scrollbar* bar = nullptr;
    UiRect* handle = nullptr;
    std::vector<float> heard;

    BarForm() {
        Canvas* canvas = MakeCanvas("Canvas");
        MakeEventSystem();
        SceneObject* o = MakeImage(canvas->Owner(), "Bar", {0, 0}, {200, 20})->Owner();
        bar = o->AddComponent<Scrollbar>();
        // Stretched with no extra size, so the area matches the bar and, as the handle's parent,
        // becomes the track that drags are measured on.
        UiRect* area = MakeRect(o, "Area", {0, 0}, {0, 0}, {0, 0}, {1, 1});
        handle = MakeRect(area->Owner(), "Handle", {0, 0}, {0, 0}, {0, 0}, {1, 1});
        handle->Owner()->AddComponent<Image>()->raycastTarget = false;
        bar->handleRect = handle;
        // The closure holds this, so the form must stay in place for as long as the bar can
        // notify.
        bar->onValueChanged.AddPersistentListener(
            Signal<float>::Listener::FromClosure([this](float v) { heard.push_back(v); }));
    }
};

struct HandleCase {
    const char* name;
    SliderDirection direction;
    float value, size;
    float from, to;  // the handle's anchors along the bar's axis
};

// The expected span starts at value * (1 - size) and is mirrored for the reversed directions: 0 at
// size 0.25 covers 0 to 0.25, which TopToBottom turns into 0.75 to 1. At full size the value has
// no effect.
const HandleCase kHandleCases[] = {
    {"LeftToRightStart", SliderDirection::LeftToRight, 0, 0.2f, 0, 0.2f},
    {"LeftToRightMiddle", SliderDirection::LeftToRight, 0.5f, 0.2f, 0.4f, 0.6f},
    {"LeftToRightEnd", SliderDirection::LeftToRight, 1, 0.2f, 0.8f, 1},
    {"RightToLeftStartsAtTheRight", SliderDirection::RightToLeft, 0, 0.2f, 0.8f, 1},
    {"RightToLeftEnd", SliderDirection::RightToLeft, 1, 0.2f, 0, 0.2f},
    {"BottomToTopHalfSize", SliderDirection::BottomToTop, 0.5f, 0.5f, 0.25f, 0.75f},
    {"TopToBottomStartsAtTheTop", SliderDirection::TopToBottom, 0, 0.25f, 0.75f, 1},
    {"FullSizeFillsTheBar", SliderDirection::LeftToRight, 0.7f, 1, 0, 1},
};

class ScrollbarHandleTest : public ::testing::TestWithParam<HandleCase> {};

TEST_P(ScrollbarHandleTest, HandleSpansValueAndSize) {
    const HandleCase& c = GetParam();
    BarForm f;
    // Written as a plain field, which moves nothing; the setters that follow redraw with it, so it
    // has to come first.
    f.bar->direction = c.direction;
    f.bar->SetSize(c.size);
    f.bar->SetValueWithoutNotify(c.value);
    bool vertical = c.direction == SliderDirection::BottomToTop || c.direction == SliderDirection::TopToBottom;
    float lo = vertical ? f.handle->AnchorMin().y : f.handle->AnchorMin().x;
    float hi = vertical ? f.handle->AnchorMax().y : f.handle->AnchorMax().x;
    EXPECT_NEAR(lo, c.from, 1e-5f);
    EXPECT_NEAR(hi, c.to, 1e-5f);
    // The other axis keeps the full span.
    EXPECT_FLOAT_EQ(vertical ? f.handle->AnchorMin().x : f.handle->AnchorMin().y, 0);
    EXPECT_FLOAT_EQ(vertical ? f.handle->AnchorMax().x : f.handle->AnchorMax().y, 1);
    EXPECT_TRUE(f.heard.empty());
}

// The row's name becomes part of the test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollbarHandleTest, ::testing::ValuesIn(kHandleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScrollbarTest, ValueClampsAndNotifiesOnlyOnChange) {
    BarForm f;
    struct Step {
        float set;
        bool notify;
        float value;
    };
    // The repeated 0.3 is silent, and so is the last 0.7, because the quiet set before it already
    // stored that value.
    const Step steps[] = {{0.3f, true, 0.3f}, {0.3f, true, 0.3f}, {1.5f, true, 1}, {-2, true, 0},
                          {0.7f, false, 0.7f}, {0.7f, true, 0.7f}};
    for (const Step& s : steps) {
        if (s.notify) f.bar->SetValue(s.set);
        else f.bar->SetValueWithoutNotify(s.set);
        EXPECT_FLOAT_EQ(f.bar->value, s.value) << s.set;
    }
    EXPECT_EQ(f.heard, (std::vector<float>{0.3f, 1, 0}));
    f.bar->SetSize(3);
    EXPECT_FLOAT_EQ(f.bar->size, 1);
}

TEST(ScrollbarTest, DraggingFollowsTheFingerAlongTheTrack) {
    BarForm f;
    InputDriver driver(*Runtime::Current());
    struct Case {
        float x;      // canvas x of the finger, on a track from -100 to 100
        float value;  // (x along the track - size / 2) / (1 - size), clamped
    };
    // The first move is only two units from here and must already count as a drag, which works
    // because the scrollbar turns the drag threshold off.
    driver.Press(ScreenOf({50, 0}));
    // At the default size of 0.2, x 52 lies 0.76 along the track and gives 0.825, while -60 gives
    // 0.125. At -95 the finger is within half a handle of the end, so the result clamps to 0.
    for (Case c : {Case{52, (0.76f - 0.1f) / 0.8f}, Case{-60, (0.2f - 0.1f) / 0.8f}, Case{-95, 0}, Case{300, 1}}) {
        driver.MoveTo(ScreenOf({c.x, 0}));
        EXPECT_NEAR(f.bar->value, c.value, 1e-4f) << c.x;
    }
    driver.Release();
    // One for each move; the press adds none, since a scrollbar takes its value from drags alone.
    EXPECT_EQ(f.heard.size(), 4u);

    f.bar->SetInteractable(false);
    driver.Press(ScreenOf({0, 0}));
    driver.MoveTo(ScreenOf({-50, 0}));
    driver.Release();
    // Still 1 from the last case; an accepted drag to -50 would have given 0.1875.
    EXPECT_FLOAT_EQ(f.bar->value, 1);
}

}  // namespace Slider_test
}  // namespace engine
