/*
 * Puts the four cooldown components through one shared timing test, then checks where they differ:
 * what a second begin does, and what a zero length and destruction do to the group. The table
 * hides how each component is begun and read, so the shared test needs just a begin function and a
 * cooling probe. Time moves only through Step, in frames of 0.125 s.
 */
#include "ui/widgets/buttons/UIButtonCooldowns.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/runtime/EnumValue.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/ScopedRuntime.h"

namespace UIButtonCooldowns_test {

// Exact in binary, so the sums reach 0.5 exactly.
constexpr double kFrame = 0.125;

void Step() { engine::test::CurrentTestRuntime().Step(kFrame); }

engine::Button* MakeButton(const std::string& name) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    auto* image = o->AddComponent<engine::Image>();
    auto* button = o->AddComponent<engine::Button>();
    // The tint checks read the colour through button->image(), so the image is made the button's
    // target graphic.
    button->targetGraphic = image;
    return button;
}

// One cooldown component on a button: how to begin it and whether it reads as cooling.
struct CooldownCase {
    const char* name;
    // Adds the component, stores its starter in the second argument and returns the probe. The
    // lambdas copy raw pointers, so the scene objects must outlive both.
    std::function<std::function<bool()>(engine::Button*, std::function<void()>&)> make;
    bool tints;
};

const CooldownCase kCases[] = {
    {"UIButtonCD",
     [](engine::Button* b, std::function<void()>& begin) {
         auto* cd = b->Owner()->AddComponent<UIButtonCD>();
         cd->CDTime = 0.5f;
         begin = [cd] { cd->OnBeginCD(); };
         return std::function<bool()>([cd] { return cd->IsCDEnd(); });
     },
     false},
    {"UIButtonAutoCD",
     [](engine::Button* b, std::function<void()>& begin) {
         auto* cd = b->Owner()->AddComponent<UIButtonAutoCD>();
         cd->CDTime = 0.5f;
         begin = [cd] { cd->OnBeginCD(); };
         return std::function<bool()>([cd, b] {
             // The probe also checks that the flag and the button agree: while the flag is set,
             // the button has to be off.
             EXPECT_EQ(cd->IsCDEnd(), !b->Enabled());
             return cd->IsCDEnd();
         });
     },
     false},
    {"UIButtonState",
     [](engine::Button* b, std::function<void()>& begin) {
         auto* cd = b->Owner()->AddComponent<UIButtonState>();
         cd->button = b;
         cd->CdTime = 0.5f;
         // The click reaches the component through the binding made in OnStarted, so it works only
         // after a first Step.
         begin = [b] { b->Press(); };
         return std::function<bool()>([b] { return !b->Enabled(); });
     },
     true},
    {"ButtonPublicCD",
     [](engine::Button* b, std::function<void()>& begin) {
         auto* cd = engine::SceneObject::Create("Group")->AddComponent<ButtonPublicCD>();
         // A second button shows that the whole list is switched, as the probe requires both to
         // agree.
         cd->buttonList = {b, MakeButton("Other")};
         cd->CdTime = 0.5f;
         begin = [] { EventManager::Instance().Broadcast(engine::EnumValue(UIEventDefine::UIBeginCD)); };
         return std::function<bool()>([cd] {
             const bool first = !cd->buttonList[0]->Enabled();
             EXPECT_EQ(first, !cd->buttonList[1]->Enabled());
             return first;
         });
     },
     true},
};

TEST(UIButtonCooldownsTest, ACooldownRunsUntilTheFirstFrameWhoseSummedDeltasReachItsLength) {
    for (const CooldownCase& c : kCases) {
        engine::Button* button = MakeButton(c.name);
        std::function<void()> begin;
        const std::function<bool()> cooling = c.make(button, begin);
        Step();  // started, and the frame delta is now kFrame
        ASSERT_FALSE(cooling()) << c.name;
        begin();
        EXPECT_TRUE(cooling()) << c.name;
        if (c.tints) {
            EXPECT_EQ(button->image()->GetColor(), ButtonCooldownClock::kDisabledTint) << c.name;
        }
        // The begin counts one frame: 0.125, then 0.25, 0.375 and 0.5 in the third frame.
        Step();
        Step();
        EXPECT_TRUE(cooling()) << c.name;
        Step();
        EXPECT_FALSE(cooling()) << c.name;
        if (c.tints) {
            EXPECT_EQ(button->image()->GetColor(), ButtonCooldownClock::kNormalTint) << c.name;
        }
    }
}

// Both clocks begin at 0.125 and stand at 0.375 after two steps. The second begin puts UIButtonCD
// back to 0.125 and leaves UIButtonAutoCD alone, so the last step brings them to 0.25 (still
// cooling) and 0.5 (ended).
TEST(UIButtonCooldownsTest, CDRestartsOnASecondBeginButAutoCDIgnoresIt) {
    engine::Button* a = MakeButton("CD");
    auto* cd = a->Owner()->AddComponent<UIButtonCD>();
    engine::Button* b = MakeButton("Auto");
    auto* autoCd = b->Owner()->AddComponent<UIButtonAutoCD>();
    Step();
    cd->OnBeginCD();
    autoCd->OnBeginCD();
    Step();
    Step();
    cd->OnBeginCD();
    autoCd->OnBeginCD();
    Step();
    EXPECT_TRUE(cd->IsCDEnd());
    EXPECT_FALSE(autoCd->IsCDEnd());
    EXPECT_TRUE(b->Enabled());
}

// CdTime keeps its default of 0. The broadcast still switches the button off, since the clock
// begins at 0.125; the next frame's sum of 0.25 is past 0 and releases it.
TEST(ButtonPublicCDTest, ACooldownOfZeroReleasesInTheFirstFrameAfterTheEventAndEndsWithTheComponent) {
    engine::Button* button = MakeButton("Play");
    auto* cd = engine::SceneObject::Create("Group")->AddComponent<ButtonPublicCD>();
    cd->buttonList = {button};
    Step();
    EventManager::Instance().Broadcast(engine::EnumValue(UIEventDefine::UIBeginCD));
    EXPECT_FALSE(button->Enabled());
    Step();
    EXPECT_TRUE(button->Enabled());
    engine::SceneObject::Destroy(cd->Owner());
    // The step lets the destruction run OnDestroyed, which has to take the handler off the event.
    Step();
    EXPECT_EQ(EventManager::Instance().HandlerCount(engine::EnumValue(UIEventDefine::UIBeginCD)), 0u);
}

}  // namespace UIButtonCooldowns_test
