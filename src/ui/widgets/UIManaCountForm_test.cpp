/*
 * Builds a mana bar from real UI objects and checks its texts at once and its slider over
 * simulated time. Time moves in quarter-second frames, so four of them cover the one-second growth
 * and two reach its middle. One test runs a table of counts and scales; the other follows one bar
 * through hiding, showing and resetting.
 */
#include "ui/widgets/UIManaCountForm.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/engine/ui/UiTestSupport.h"

namespace UIManaCountForm_test {

constexpr double kQuarter = 0.25;

// One bar: the cost label, the count and a 0 .. 1 slider.
struct Bar {
    engine::SceneObject* object = nullptr;
    UIManaCountForm* bar = nullptr;

    // The component reaches its parts through plain pointers, so they are assigned by hand here,
    // each on its own child object.
    Bar() {
        engine::Canvas* canvas = engine::uitest::MakeCanvas("Canvas");
        engine::UiRect* r = engine::uitest::MakeRect(canvas->Owner(), "ManaBar", {0, 0}, {40, 200});
        object = r->Owner();
        bar = object->AddComponent<UIManaCountForm>();
        bar->ManaText = engine::uitest::MakeRect(object, "Mana", {0, -110}, {40, 20})->Owner()->AddComponent<engine::Text>();
        bar->NumText = engine::uitest::MakeRect(object, "Num", {0, 110}, {40, 20})->Owner()->AddComponent<engine::Text>();
        bar->slider = engine::uitest::MakeRect(object, "Slider", {0, 0}, {20, 200})->Owner()->AddComponent<engine::Slider>();
    }
    float Value() const { return bar->slider->GetValue(); }
    // Static because it steps the whole current runtime, not just this bar.
    static void Quarters(int n) { engine::Runtime::Current()->StepFrames(n, kQuarter); }
};

TEST(UIManaCountFormTest, RefreshGrowsTheBarToItsShareOfThirtyOverASecond) {
    struct Case {
        float num;
        int scale;
        float from;
        const char* shown;
        float target;
    };
    // Targets are scale x num / 30: 15 at scale 2 gives 30 / 30, a full bar. The zero case starts
    // at 0.5 so that there is a movement to observe, this time downwards.
    const Case cases[] = {
        {6, 2, 0, "6", 0.4f}, {6, 1, 0, "6", 0.2f}, {0, 2, 0.5f, "0", 0}, {15, 2, 0, "15", 1}, {2.5f, 1, 0, "2.5", 2.5f / 30},
    };
    for (const Case& c : cases) {
        Bar b;
        b.bar->Init("6+");
        b.bar->slider->SetValue(c.from);
        b.bar->Refresh(c.num, c.scale);
        EXPECT_EQ(b.bar->ManaText->GetText(), "6+");
        EXPECT_EQ(b.bar->NumText->GetText(), c.shown) << c.num;
        Bar::Quarters(2);
        // Half way through it is strictly between, not snapped to a whole number.
        EXPECT_GT(std::abs(b.Value() - c.from), 0.0f) << c.num;
        EXPECT_GT(std::abs(b.Value() - c.target), 0.0f) << c.num;
        EXPECT_NE(b.Value(), std::round(b.Value())) << c.num;
        Bar::Quarters(2);
        EXPECT_NEAR(b.Value(), c.target, 1e-5) << c.num;
        // The next case builds another object named Canvas, so this one goes first and takes its
        // bar along.
        engine::SceneObject::DestroyImmediate(engine::SceneObject::Find("Canvas"));
    }
}

TEST(UIManaCountFormTest, ResetEmptiesAtOnceAndShowingReplaysTheLastGrowth) {
    Bar b;
    b.object->SetActive(false);
    b.object->SetActive(true);  // nothing to replay before the first refresh
    EXPECT_EQ(b.bar->ManaTween, nullptr);

    b.bar->Refresh(6, 2);
    // Five quarters are 1.25 s, so the tween has finished before the bar is hidden.
    Bar::Quarters(5);
    ASSERT_NEAR(b.Value(), 0.4f, 1e-5);

    b.object->SetActive(false);
    b.object->SetActive(true);
    Bar::Quarters(1);
    // Below the end value a quarter second after showing: the growth started over instead of
    // resting at 0.4.
    EXPECT_LT(b.Value(), 0.4f - 1e-3f);
    Bar::Quarters(4);
    EXPECT_NEAR(b.Value(), 0.4f, 1e-5);

    // No frame is stepped between Reset and the checks, so both changes must be immediate.
    b.bar->Reset();
    EXPECT_EQ(b.bar->NumText->GetText(), "0");
    EXPECT_EQ(b.Value(), 0);
}

}  // namespace UIManaCountForm_test
