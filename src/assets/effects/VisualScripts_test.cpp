/*
 * Checks each visual script by stepping frames of a chosen length and reading what it painted,
 * enabled, triggered or wrote into a mesh. The Blink helper prepares a started blink on either
 * kind of target, while the other tests build their own small objects. Scripts that read their
 * settings in a start callback need those settings in place before the first frame, so the order
 * of setup and stepping matters throughout.
 */
#include "assets/effects/VisualScripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/core/ClientSetting.h"
#include "assets/AssetsSetup.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorLog.h"
#include "engine/animation/Particles.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/ScopedRuntime.h"

namespace VisualScripts_test {

using engine::Color;
using engine::SceneObject;

void Frames(int n, double dt) { engine::test::CurrentTestRuntime().StepFrames(n, dt); }

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// Builds a blink on an image or, with ui false, on a sprite renderer, so exactly one of the two
// component pointers is set and Painted() reads that one.
struct Blink {
    explicit Blink(bool ui = true) {
        obj = ui ? SceneObject::CreateUi("blink") : SceneObject::Create("blink");
        if (ui) graphic = obj->AddComponent<engine::Image>();
        else sprite = obj->AddComponent<engine::SpriteRenderer>();
        blink = obj->AddComponent<SpriteColorBlink>();
        // The blink is still off in this frame, so it paints nothing and its sweep does not
        // advance. Timing in the tests therefore counts from StartGradient.
        Frames(1, 0.01);  // started: it has found what it colours
    }
    Color Painted() const { return graphic ? graphic->color : sprite->color; }

    SceneObject* obj = nullptr;
    engine::Image* graphic = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    SpriteColorBlink* blink = nullptr;
};

TEST(VisualScriptsTest, ABlinkSweepsToTheEndColourAndBack) {
    Blink b;
    b.blink->StartGradient(kRed, kBlue, 0.5f);
    EXPECT_TRUE(b.blink->On());
    // Two steps land exactly on the length of 0.5, which does not turn the sweep yet. The third
    // step overshoots, is clipped back to 0.5 and turns it, so the end colour shows twice.
    Frames(2, 0.25);
    EXPECT_EQ(b.Painted(), kBlue);  // at 0.5 s exactly
    Frames(1, 0.25);
    EXPECT_EQ(b.Painted(), kBlue);  // turned at the end

    Blink c;
    c.blink->StartGradient(kRed, kBlue, 0.5f);
    Frames(1, 0.3);
    // 0.3 of 0.5 s is a blend of 0.6, and blue rises from 0 to 1 between the two colours.
    EXPECT_NEAR(c.Painted().b, 0.6f, 1e-5);
    Frames(1, 0.3);
    EXPECT_EQ(c.Painted(), kBlue);  // the first frame past 0.5 s
    // On the way back the sweep goes from 0.5 to 0.2 and then below 0, where it is clipped to the
    // start colour.
    Frames(2, 0.3);
    EXPECT_EQ(c.Painted(), kRed);   // the first frame past 1 s

    // A zero duration keeps the one before.
    c.blink->StartGradient(kBlue, kRed, 0);
    EXPECT_FLOAT_EQ(c.blink->delay, 0.5f);
    EXPECT_FLOAT_EQ(c.blink->d, 0);
    EXPECT_EQ(c.blink->stColor, kBlue);
}

TEST(VisualScriptsTest, SwitchingOffClearsAGraphicOnceAndASpriteNever) {
    Blink b;
    b.blink->StartGradient(kRed, kBlue, 0.5f);
    b.blink->SetOn(false);
    EXPECT_EQ(b.Painted(), Color(0, 0, 0, 0));
    // White is painted by hand so that a second clearing would be noticed. The frames that follow
    // show that a blink that is off leaves the colour alone.
    b.graphic->SetColor(Color::white);
    b.blink->SetOn(false);  // no change of state: nothing happens
    EXPECT_EQ(b.Painted(), Color::white);
    Frames(2, 0.25);
    EXPECT_EQ(b.Painted(), Color::white);

    Blink s(false);
    s.blink->StartGradient(kRed, kBlue, 0.5f);
    Frames(2, 0.25);
    EXPECT_EQ(s.Painted(), kBlue);
    // The sprite was blue when the blink was switched off and stays blue, because only a graphic
    // is cleared.
    s.blink->SetOn(false);
    EXPECT_EQ(s.Painted(), kBlue);
}

TEST(VisualScriptsTest, ABlinkWithoutADurationHoldsTheStartColour) {
    Blink b;
    // The length was never set before, so passing 0 leaves it at its default of 0. Dividing by it
    // would give NaN, which the check below looks for channel by channel.
    b.blink->StartGradient(kRed, kBlue, 0);
    Frames(3, 0.25);
    const Color c = b.Painted();
    EXPECT_FALSE(std::isnan(c.r) || std::isnan(c.g) || std::isnan(c.b) || std::isnan(c.a));
    EXPECT_EQ(c, kRed);
    EXPECT_FLOAT_EQ(b.blink->d, 0);
}

// Only Language_CN counts as Chinese here; Language_tc gets the English icon like the rest.
TEST(VisualScriptsTest, TheIconFollowsTheLanguage) {
    const struct {
        LanguageEnum language;
        bool chinese;
    } cases[] = {{LanguageEnum::Language_CN, true}, {LanguageEnum::Language_EN, false},
                 {LanguageEnum::Language_FR, false}, {LanguageEnum::Language_tc, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        ClientSetting::Language = c.language;
        SceneObject* root = SceneObject::CreateUi("icon");
        auto* cn = SceneObject::CreateUi("cn")->AddComponent<engine::Image>();
        auto* en = SceneObject::CreateUi("en")->AddComponent<engine::Image>();
        auto* change = root->AddComponent<SpriteChange>();
        change->Icon_CN = cn;
        change->Icon_EN = en;
        // The script reads the language once, when it starts, so the language and both icons have
        // to be set before this frame.
        Frames(1, 0.1);
        EXPECT_EQ(cn->Enabled(), c.chinese);
        EXPECT_EQ(en->Enabled(), !c.chinese);
    }
}

TEST(VisualScriptsTest, TheLampFadesOutOnTheFrameItsTimeRunsOut) {
    InstallAssets();
    auto& log = engine::test::AnimatorLog::Start();
    SceneObject* obj = SceneObject::CreateUi("NeonLamp");
    SceneObject* banner = SceneObject::CreateUi("banner");
    banner->GetTransform()->SetParent(obj->GetTransform(), false);
    auto* text = banner->AddComponent<engine::Text>();
    auto* animator = obj->AddComponent<engine::Animator>();
    auto* lamp = obj->AddComponent<NeonLamp>();
    // The slot is filled as soon as the component is added, with no frame in between.
    EXPECT_EQ(NeonLamp::Instance.Get(), lamp);
    EXPECT_TRUE(obj->IsKeptAcrossLoads());
    lamp->lamp = text;
    lamp->Root = banner;
    lamp->animator = animator;
    // The lamp was created before its Root was assigned, so it could not hide the banner itself
    // and the test does it.
    banner->SetActive(false);

    NeonLamp::TriggerNeonLamp("hello", 3);
    EXPECT_EQ(text->GetText(), "hello");
    EXPECT_TRUE(banner->ActiveSelf());
    // Counts the lines of this animator only and reads the log afresh at each call.
    const auto fadeOuts = [&] {
        const auto lines = log.Lines(animator);
        return std::count(lines.begin(), lines.end(), std::string("SetTrigger FadeOut"));
    };
    // Eleven steps leave 0.25 s on the timer. The twelfth brings it to exactly 0, which already
    // counts as run out.
    Frames(11, 0.25);
    EXPECT_EQ(fadeOuts(), 0);
    Frames(1, 0.25);  // 3 s
    EXPECT_EQ(fadeOuts(), 1);
    EXPECT_FALSE(lamp->isShow);
    EXPECT_TRUE(banner->ActiveSelf());
    // More frames after the fade-out must not send the trigger again.
    Frames(4, 0.25);
    EXPECT_EQ(fadeOuts(), 1);
    const auto lines = log.Lines(animator);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("SetTrigger Show")), 1);

    lamp->ABC();
    EXPECT_EQ(text->GetText(), "abc");

    // Once the lamp is gone the trigger has nobody to show.
    SceneObject::DestroyImmediate(obj);
    EXPECT_FALSE(NeonLamp::Instance);
    NeonLamp::TriggerNeonLamp("again", 3);
}

TEST(VisualScriptsTest, TheOutlineDrawsEightShadowsBehindTheGlyphs) {
    SceneObject* obj = SceneObject::CreateUi("label");
    auto* outline = obj->AddComponent<OutlineCircle>();
    outline->effectDistance = {2, 2};
    outline->effectColor = Color(0, 0, 0, 0.5f);
    outline->useGraphicAlpha = true;
    std::vector<engine::UiVertex> mesh(6);
    for (int i = 0; i < 6; ++i) {
        mesh[i].position = {static_cast<float>(i), 10, 0};
        mesh[i].color = Color(1, 1, 1, 0.5f);
    }
    // ModifyMesh rewrites its argument in place, so the input is copied to compare against.
    const std::vector<engine::UiVertex> glyphs = mesh;
    outline->ModifyMesh(mesh);
    // Six vertices, eight shadows and the glyphs themselves: 6 * 9 = 54.
    ASSERT_EQ(mesh.size(), 54u);
    // Listed in the order in which the blocks are written. With a distance of 2, a diagonal shift
    // is 0.707 * 2 = 1.414.
    const struct {
        float dx, dy;
    } offsets[] = {{-1.414f, -1.414f}, {-1.414f, 1.414f}, {1.414f, -1.414f}, {1.414f, 1.414f},
                   {-2, 0},            {2, 0},            {0, -2},           {0, 2}};
    for (int block = 0; block < 8; ++block) {
        for (int i = 0; i < 6; ++i) {
            const auto& v = mesh[block * 6 + i];
            EXPECT_NEAR(v.position.x, glyphs[i].position.x + offsets[block].dx, 1e-4) << block;
            EXPECT_NEAR(v.position.y, glyphs[i].position.y + offsets[block].dy, 1e-4) << block;
            // The effect alpha of 0.5 times the glyph alpha of 0.5.
            EXPECT_EQ(v.color, Color(0, 0, 0, 0.25f));
        }
    }
    // The glyphs take the last block, from index 48, with position and colour unchanged.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(mesh[48 + i].position, glyphs[i].position);
        EXPECT_EQ(mesh[48 + i].color, glyphs[i].color);
    }

    // A second rebuild works from its own input again, and a disabled outline leaves the mesh alone.
    std::vector<engine::UiVertex> again = glyphs;
    outline->ModifyMesh(again);
    // The working buffer is a member that is reused, so leftovers from the first rebuild would
    // make this count larger.
    EXPECT_EQ(again.size(), 54u);
    outline->SetEnabled(false);
    std::vector<engine::UiVertex> untouched = glyphs;
    outline->ModifyMesh(untouched);
    EXPECT_EQ(untouched.size(), 6u);
}

TEST(VisualScriptsTest, ParticlesRestartWhenTheirObjectIsShownAgain) {
    SceneObject* obj = SceneObject::Create("burst");
    auto* ps = obj->AddComponent<engine::Particles>();
    // With automatic play off and the system stopped while its object is hidden, only the script's
    // enable callback is left to start it again.
    ps->playOnAwake = false;
    obj->AddComponent<ParticleAct>();
    obj->SetActive(false);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    obj->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
}

}  // namespace VisualScripts_test
