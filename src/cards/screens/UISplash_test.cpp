/*
 * Runs UISplash in fixed steps of 1/30 second and checks when its callbacks fire, how the opacity
 * moves and what the UISplashWaitEnd signal does. Drive builds one splash from a Case, steps it
 * and returns a Run; the first test reads that record through Find and Count, as the splash itself
 * is gone by then. The other two tests use a splash directly, for the hold times that accept the
 * signal and for handler registration. The signal goes through the shared EventManager, so a
 * handler outliving its splash would reach into later tests.
 */
#include "cards/screens/UISplash.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/cards/CardsTestFixture.h"

namespace UISplash_test {

constexpr float kDt = 1.0f / 30.0f;

// One callback as it ran: which, the seconds spent in the hold so far (counted by the test, frame by
// frame), and the opacity then.
struct Event {
    std::string name;
    float hold = 0;
    float alpha = 0;
};

struct Case {
    const char* name;
    // True fades the opacity from 0 up to 1 on the way in; false runs it the other way round.
    bool appear;
    bool loops;
    // Opacity change per second: 3 moves it by 0.1 in a frame of 1/30 second.
    float speed;
    // Seconds to hold; the cases use -1 for a hold with no end of its own.
    float hold;
    // Seconds into the hold at which the end signal is broadcast; negative for none.
    float signalAt;
    float seconds;
};

class UISplashTest : public cardstest::CardsTest {
protected:
    struct Run {
        std::vector<Event> events;
        FadeStatus last = FadeStatus::Default;
        // Sampled after each step, so a loop that passes through Default between two cycles is
        // caught even when `last` looks right.
        bool everDefault = false;
        int outs = 0;
    };

    Run Drive(const Case& c) {
        engine::SceneObject* root = engine::SceneObject::CreateUi("Splashed");
        UISplash splash(root, c.appear, c.loops);
        Run run;
        float hold = 0;
        bool signalled = false;
        // Captures by reference, so each event gets the hold time and opacity of the moment the
        // callback runs.
        auto record = [&](const char* name) {
            run.events.push_back({name, hold, splash.Group.TryGet()->alpha});
        };
        splash.StartSplash(c.speed, c.hold, Callback<>([&] { record("in"); }), Callback<>([&] { record("wait"); }),
                           Callback<>([&] { record("startOut"); }), Callback<>([&] {
                               record("out");
                               ++run.outs;
                           }));
        // The cast truncates, so 3 seconds gives about 90 frames and may come out one short.
        const int frames = static_cast<int>(c.seconds / kDt);
        for (int i = 0; i < frames; ++i) {
            // The status is read before Step, so the frame about to run is already counted: a
            // callback in the first hold frame sees 1/30, not 0.
            if (splash.GetFadeStatus() == FadeStatus::FadeWait) {
                hold += kDt;
                if (c.signalAt >= 0 && !signalled && hold >= c.signalAt) {
                    // One broadcast per run, even if the hold goes on or a later one begins.
                    signalled = true;
                    EventManager::Instance().Broadcast(UIEventDefine::UISplashWaitEnd);
                }
            } else {
                // Restarting at zero lets a looping splash measure each hold by itself; it also
                // means that events outside a hold carry 0.
                hold = 0;
            }
            splash.Step(kDt);
            if (splash.GetFadeStatus() == FadeStatus::Default) run.everDefault = true;
        }
        run.last = splash.GetFadeStatus();
        return run;
    }

    // Gives the first match only, so repeated phases need Count. The pointer leads into run.events
    // and is good only while that Run lives unchanged.
    static const Event* Find(const Run& run, const std::string& name) {
        for (const Event& e : run.events) {
            if (e.name == name) return &e;
        }
        return nullptr;
    }
    static int Count(const Run& run, const std::string& name) {
        int n = 0;
        for (const Event& e : run.events) n += e.name == name ? 1 : 0;
        return n;
    }
};

TEST_F(UISplashTest, PhasesInBothModes) {
    const std::vector<Case> cases = {
        {"appear hold 0.5", true, false, 3.0f, 0.5f, -1, 3},
        {"appear endless, signal at 0.3", true, false, 3.0f, -1, 0.3f, 4},
        {"appear endless, no signal", true, false, 3.0f, -1, -1, 10},
        {"uncover endless, signal", false, false, 3.0f, -1, 0.3f, 10},
        {"appear hold 0.5, signal", true, false, 3.0f, 0.5f, 0.1f, 3},
        {"appear hold 0", true, false, 3.0f, 0.0f, -1, 3},
        {"uncover hold 0.5", false, false, 3.0f, 0.5f, -1, 3},
        {"appear looping", true, true, 3.0f, 0.2f, -1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Run run = Drive(c);
        EXPECT_EQ(Count(run, "in"), 0) << "the in-callback is kept, never run";
        const Event* wait = Find(run, "wait");
        // The checks below dereference `wait`; a failure here leaves the whole test, including the
        // cases still to come.
        ASSERT_NE(wait, nullptr);
        // The wait callback runs in the first hold frame.
        EXPECT_NEAR(wait->hold, kDt, 1e-4);
        const Event* startOut = Find(run, "startOut");
        const Event* out = Find(run, "out");
        const std::string name = c.name;
        // The signal sent at 0.1 must not shorten a hold of 0.5, so that case shares the
        // expectations of the plain one.
        if (name == "appear hold 0.5" || name == "appear hold 0.5, signal" || name == "uncover hold 0.5") {
            ASSERT_NE(startOut, nullptr);
            // The small allowance covers the rounding from adding up 1/30 fifteen times.
            EXPECT_GE(startOut->hold, 0.5f - 1e-4);
            EXPECT_LT(startOut->hold, 0.5f + kDt);
            ASSERT_NE(out, nullptr);
            if (c.appear) {
                EXPECT_LE(out->alpha, 0.1f);
                // With 0.1 per frame, this and the check above accept an opacity above 0 and up to
                // 0.1: one frame earlier it was still over the threshold.
                EXPECT_GT(out->alpha + c.speed * kDt, 0.1f) << "the out callback runs on the first frame at 0.1";
            } else {
                EXPECT_GE(out->alpha, 1.0f);
            }
            EXPECT_EQ(run.last, FadeStatus::Default);
            EXPECT_EQ(Count(run, "wait"), 1);
        } else if (name == "appear endless, signal at 0.3") {
            ASSERT_NE(startOut, nullptr);
            // The signal comes at 0.3, yet the fade-out starts only once the hold has passed one
            // second; two frames of slack are allowed.
            EXPECT_GT(startOut->hold, 1.0f);
            EXPECT_LT(startOut->hold, 1.0f + 2 * kDt);
            EXPECT_NE(out, nullptr);
        } else if (name == "appear endless, no signal" || name == "uncover endless, signal") {
            // Without a signal an endless hold stays, and in uncover mode it stays even though the
            // signal was sent.
            EXPECT_EQ(startOut, nullptr);
            EXPECT_EQ(run.last, FadeStatus::FadeWait);
            EXPECT_EQ(Count(run, "wait"), 1);
            EXPECT_FLOAT_EQ(wait->alpha, c.appear ? 1.0f : 0.0f);
        } else if (name == "appear hold 0") {
            ASSERT_NE(startOut, nullptr);
            EXPECT_FLOAT_EQ(startOut->hold, wait->hold) << "the fade-out starts in the first hold frame";
            ASSERT_GE(run.events.size(), 2u);
            EXPECT_EQ(run.events[0].name, "wait");
            EXPECT_EQ(run.events[1].name, "startOut");
        } else if (name == "appear looping") {
            // A cycle takes roughly 0.33 + 0.2 + 0.3 seconds, so ten seconds leave ample room for
            // three.
            EXPECT_GE(run.outs, 3);
            EXPECT_FALSE(run.everDefault);
            // The run may stop in the middle of a hold, which leaves one wait without its
            // fade-out.
            const int open = Count(run, "wait") - Count(run, "startOut");
            EXPECT_TRUE(open == 0 || open == 1) << "each hold's wait is followed by its fade-out";
        }
    }
}

TEST_F(UISplashTest, SignalIsIgnoredWithAHoldOfATenthOrMore) {
    engine::SceneObject* root = engine::SceneObject::CreateUi("Splashed");
    // 0.1 itself is on the ignoring side; of the three only -1 lets the signal set IsEndWait. No
    // Step runs, so the signal arrives during the fade-in.
    for (float hold : {0.1f, 0.5f, -1.0f}) {
        UISplash splash(root, true, false);
        splash.StartSplash(1, hold, {}, {}, {}, {});
        EventManager::Instance().Broadcast(UIEventDefine::UISplashWaitEnd);
        EXPECT_EQ(splash.IsEndWait, hold < 0.1f) << hold;
    }
}

TEST_F(UISplashTest, BattleOverlayTimingAndNoHandlerLeftBehind) {
    engine::SceneObject* root = engine::SceneObject::CreateUi("Overlay");
    const auto handlers = [] { return EventManager::Instance().HandlerCount(engine::EnumValue(UIEventDefine::UISplashWaitEnd)); };
    // Compared against a baseline, as other handlers for the event may already be registered.
    const std::size_t before = handlers();
    {
        UISplash splash(root, true, false);
        EXPECT_FLOAT_EQ(splash.Group.TryGet()->alpha, 0.0f);
        EXPECT_FALSE(splash.Group.TryGet()->interactable);
        EXPECT_FALSE(splash.Group.TryGet()->blocksPointer);
        splash.StartSplash(0.9f, -1, {}, {}, {}, {});
        splash.StartSplash(0.9f, -1, {}, {}, {}, {});
        EXPECT_EQ(handlers(), before + 1) << "one registration of the same handler";
        int frames = 0;
        // The frame limit keeps a fade that never ends from hanging the test.
        while (splash.GetFadeStatus() == FadeStatus::FadeIn && frames < 1000) {
            splash.Step(kDt);
            ++frames;
        }
        // 1 / 0.9 is about 1.11 seconds, or 33.3 frames, so 33 or 34 frames pass.
        EXPECT_NEAR(frames * kDt, 1.0f / 0.9f, kDt);
        EXPECT_FLOAT_EQ(splash.Group.TryGet()->alpha, 1.0f);
        EXPECT_TRUE(splash.Group.TryGet()->interactable);
        EXPECT_TRUE(splash.Group.TryGet()->blocksPointer);
        splash.StopSplash();
        EXPECT_EQ(handlers(), before);
        // Stopped: speed 0, nothing moves and nobody is called.
        const float alpha = splash.Group.TryGet()->alpha;
        splash.Step(kDt);
        EXPECT_FLOAT_EQ(splash.Group.TryGet()->alpha, alpha);
        // Stopping left the opacity where it was; termination also resets it and the status, after
        // which the splash can be started again.
        splash.TerminationSplash();
        EXPECT_EQ(splash.GetFadeStatus(), FadeStatus::Default);
        EXPECT_FLOAT_EQ(splash.Group.TryGet()->alpha, 0.0f);
        splash.StartSplash(1, -1, {}, {}, {}, {});
        EXPECT_EQ(handlers(), before + 1);
    }
    EXPECT_EQ(handlers(), before) << "a dropped fader leaves no handler";
}

}  // namespace UISplash_test
