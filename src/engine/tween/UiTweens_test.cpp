/*
 * Drives the colour, fade and slider helpers on one UI object in a test runtime. The cases run one
 * after another on the same components, each checked at half time and at the end, and then the
 * object is destroyed under a running fade.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace UiTweens_test {

// Four frames make the one second of each tween, two of them its half.
constexpr double kUiTweensFrame = 0.25;

// The table order matters because the components are shared: the graphic's fade starts from the
// colour the first case left behind, and the check on green after the loop relies on that.
TEST(UiTweensTest, GraphicsGroupsAndSlidersReachTheirEndsAndEndWithTheirTarget) {
    Runtime& rt = test::CurrentTestRuntime();
    SceneObject* object = SceneObject::CreateUi("Panel");
    auto* graphic = object->AddComponent<Graphic>();
    auto* group = object->AddComponent<FadeGroup>();
    auto* slider = object->AddComponent<Slider>();
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); }).Release();
    struct Case {
        const char* what;
        // The tween is made when its case's turn comes, not when the table is built; otherwise all
        // would run at once.
        std::function<TweenPtr()> make;
        std::function<float()> read;
        float half;
        float end;
    };
    const Case cases[] = {
        {"colour", [&] { return Tweens::ColorTo(graphic, Color(0, 1, 1, 1), 1); },
         [&] { return graphic->GetColor().r; }, 0.5f, 0.0f},
        {"graphic alpha", [&] { return Tweens::Fade(graphic, 0.0f, 1); }, [&] { return graphic->GetColor().a; },
         0.5f, 0.0f},
        {"group alpha", [&] { return Tweens::Fade(group, 0.5f, 1); }, [&] { return group->alpha; }, 0.75f, 0.5f},
        {"slider value, clamped by the slider", [&] { return Tweens::SliderValue(slider, 2.0f, 1); },
         [&] { return slider->GetValue(); }, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        TweenPtr t = c.make();
        t->SetEase(Ease::Linear);
        rt.StepFrames(2, kUiTweensFrame);
        EXPECT_NEAR(c.read(), c.half, 1e-5f) << c.what;
        rt.StepFrames(2, kUiTweensFrame);
        EXPECT_NEAR(c.read(), c.end, 1e-5f) << c.what;
        // Reaching the end also ends the tween, as its auto-kill is left on.
        EXPECT_FALSE(t->IsActive()) << c.what;
    }
    EXPECT_FALSE(heard.empty()) << "the slider told its listeners";
    EXPECT_EQ(graphic->GetColor().g, 1.0f) << "the fade kept the colour";

    // The graphic's alpha is 0 here, so this fade has a full second to go. After a single frame it
    // can be inactive only because its target is gone.
    TweenPtr t = Tweens::Fade(graphic, 1.0f, 1);
    SceneObject::DestroyImmediate(object);
    rt.StepFrames(1, kUiTweensFrame);
    EXPECT_FALSE(t->IsActive()) << "ended with its target";
    // Fade takes a Graphic or a FadeGroup, so a bare null pointer would be ambiguous and needs the
    // cast.
    EXPECT_THROW(Tweens::Fade(static_cast<Graphic*>(nullptr), 1.0f, 1), ArgumentError);
}

}  // namespace UiTweens_test
}  // namespace engine
