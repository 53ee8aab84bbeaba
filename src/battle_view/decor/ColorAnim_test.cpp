/*
 * Steps a fade in quarter-second frames and compares colour and component presence at chosen frame
 * counts. Quarters add up exactly in binary floating point, so the moments when a timer equals its
 * limit can be tested reliably.
 */
#include "battle_view/decor/ColorAnim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "support/ScopedRuntime.h"

namespace ColorAnim_test {

void ExpectColor(engine::Color got, engine::Color want) {
    // The NaN check makes a division by zero show up as such, apart from a merely wrong colour.
    for (auto [g, w] : {std::pair{got.r, want.r}, {got.g, want.g}, {got.b, want.b}, {got.a, want.a}}) {
        EXPECT_FALSE(std::isnan(g));
        EXPECT_NEAR(g, w, 1e-4f);
    }
}

TEST(ColorAnimTest, WaitsFadesAndRemovesItselfLeavingTheEndColour) {
    struct Check {
        int frames;  // of 0.25 s, counted from the start
        engine::Color color;
        bool present;
    };
    struct Case {
        const char* what;
        bool justAlpha;
        float dtime;
        std::vector<Check> checks;
    };
    const engine::Color start(1, 0, 0, 1);
    // The delay is 0.5 s, so frame 2 only equals it and frame 3 is the first to fade. Frame 4 is
    // halfway, frame 6 reaches the end colour with the component still there, and frame 7 removes
    // it.
    const std::vector<Case> cases = {
        {"full fade",
         false,
         1.0f,
         {{2, start, true},
          {4, engine::Color(0.5f, 0, 0.5f, 0.75f), true},
          {6, engine::Color(0, 0, 1, 0.5f), true},
          {7, engine::Color(0, 0, 1, 0.5f), false}}},
        {"alpha only",
         true,
         1.0f,
         {{4, engine::Color(1, 0, 0, 0.75f), true}, {7, engine::Color(1, 0, 0, 0.5f), false}}},
        {"no duration", false, 0.0f, {{2, start, true}, {3, engine::Color(0, 0, 1, 0.5f), false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::test::ScopedRuntime runtime;
        engine::SceneObject* o = engine::SceneObject::CreateUi("Glow");
        auto* image = o->AddComponent<engine::Image>();
        image->SetColor(start);
        auto* anim = o->AddComponent<ColorAnim>();
        anim->GraphicTarget = image;
        anim->edcolor = engine::Color(0, 0, 1, 0.5f);
        anim->STtime = 0.5f;
        anim->dtime = c.dtime;
        anim->justAlpha = c.justAlpha;
        int done = 0;
        for (const Check& check : c.checks) {
            // Check frames count from the start, so only the difference is stepped; they must be
            // listed in ascending order.
            runtime->StepFrames(check.frames - done, 0.25);
            done = check.frames;
            SCOPED_TRACE(testing::Message() << "after " << check.frames << " frames");
            ExpectColor(image->GetColor(), check.color);
            // The component is looked up afresh, because `anim` may point to one already removed.
            EXPECT_EQ(o->GetComponent<ColorAnim>() != nullptr, check.present);
        }
    }
}

}  // namespace ColorAnim_test
