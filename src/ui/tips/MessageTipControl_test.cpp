/*
 * Tests the tip control against the repository's templates, with a small language table and a
 * clock stepped by hand in frames of 0.1 s. The fixture makes the control and runs one frame, so
 * each test begins with a filled pool and hidden overlays. The tests then send tips and waits,
 * directly or through the network hook, and read the scene objects after a counted number of
 * frames.
 */
#include "ui/tips/MessageTipControl.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "net/hooks/LoadingTipHook.h"
#include "support/ScopedRuntime.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/anim/TextAni.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageLoadingSystem.h"
#include "ui/tips/MessageTip.h"

namespace MessageTipControl_test {

// Tenths of a second: the waits of 0.2 s and 3 s end on whole frames.
void Frames(int n) { engine::test::CurrentTestRuntime().StepFrames(n, 0.1); }

class MessageTipControlTest : public testing::Test {
protected:
    void SetUp() override {
        // The order matters: the table has to be in place before LoadingLanguage, and the control
        // is made only once the UI framework is up.
        uitest::UseRepoResources();
        uitest::LoadLanguageTable({{.key = "brul_加载中", .en = "Loading"},
                                   {.key = "brul_添加好友成功", .en = "Friend added"},
                                   {.key = "brul_得分", .en = "Score {0}"}});
        LanguageTool::LoadingLanguage();
        SetUpUiFramework();
        control = MessageTipControl::SetUp();
        ASSERT_NE(control, nullptr);
        Frames(1);  // starts the control: the tip pool is made
    }

    bool Loading() const { return control->loadingObj.TryGet()->ActiveSelf(); }

    // Whether the overlay is shown after each of `n` frames.
    std::vector<bool> LoadingOver(int n) {
        std::vector<bool> out;
        for (int i = 0; i < n; ++i) {
            Frames(1);
            out.push_back(Loading());
        }
        return out;
    }

    MessageTipControl* control = nullptr;
};

TEST_F(MessageTipControlTest, SetUpMakesOnePersistentControlWithItsPoolAndOverlays) {
    // A second call must return the live control rather than build another.
    EXPECT_EQ(MessageTipControl::SetUp(), control);
    EXPECT_TRUE(control->Owner()->IsKeptAcrossLoads());
    // The four tips are MaxNum, made by the single frame the fixture runs.
    ASSERT_EQ(MessageTipControl::tipList.size(), 4u);
    for (const auto& tip : MessageTipControl::tipList) {
        ASSERT_NE(tip.TryGet(), nullptr);
        EXPECT_FALSE(tip.TryGet()->Owner()->ActiveSelf());
        EXPECT_EQ(tip.TryGet()->GetTransform()->Parent(), control->GetTransform());
    }
    EXPECT_NE(control->loadingBattleObj.TryGet(), nullptr);
    EXPECT_NE(control->reconnectObj.TryGet(), nullptr);
    EXPECT_NE(control->loadingText.TryGet(), nullptr);
    EXPECT_FALSE(Loading());
}

TEST_F(MessageTipControlTest, FiveTipsInOneFrameShowFourAndAFinishedTipStartsThePoolAgain) {
    MessageTipControl::ShowMessage("brul_添加好友成功");
    MessageTipControl::ShowMessage("brul_得分", 7);
    MessageTipControl::ShowMessage("brul_添加好友成功");
    MessageTipControl::ShowMessage("brul_添加好友成功");
    MessageTipControl::ShowMessage("brul_得分", 9);  // no tip left: dropped
    // The index stops at 4, the pool's size, so the fifth message returns before it touches a tip;
    // tip 3 therefore keeps the fourth message's text below.
    EXPECT_EQ(MessageTipControl::CurrentIndex, 4);
    const auto& tips = MessageTipControl::tipList;
    for (const auto& tip : tips) EXPECT_TRUE(tip.TryGet()->Owner()->ActiveSelf());
    EXPECT_EQ(tips[0].TryGet()->tipText.TryGet()->GetText(), "Friend added");
    EXPECT_EQ(tips[1].TryGet()->tipText.TryGet()->GetText(), "Score 7");
    EXPECT_EQ(tips[3].TryGet()->tipText.TryGet()->GetText(), "Friend added");

    Frames(2);
    EXPECT_GT(tips[0].TryGet()->GetTransform()->LocalPosition().y, 0.0f);  // moving up
    // With the two frames above this makes 2.2 s, past the end of the movement, so the finish
    // callbacks have hidden the tips and reset the index.
    Frames(20);  // the movement takes 1.5 s
    EXPECT_EQ(MessageTipControl::CurrentIndex, 0);
    for (const auto& tip : tips) EXPECT_FALSE(tip.TryGet()->Owner()->ActiveSelf());

    MessageTipControl::ShowMessage("brul_得分", 1);
    EXPECT_TRUE(tips[0].TryGet()->Owner()->ActiveSelf());
    EXPECT_EQ(tips[0].TryGet()->tipText.TryGet()->GetText(), "Score 1");
    // The first showing moved this tip up; showing it again must start from the origin.
    EXPECT_EQ(tips[0].TryGet()->GetTransform()->LocalPosition().y, 0.0f);
}

// The network layer's floating tip: its arguments are data, so a player's text that looks like a format
// is shown as typed.
TEST_F(MessageTipControlTest, TheLinksTipShowsTheTextWithItsArgumentsAsData) {
    MessageTipControl::RegisterLoadingTipHook();
    auto tips = Hook<LoadingTipHook>::Get();
    ASSERT_NE(tips, nullptr);
    tips->ShowMessage("brul_添加好友成功", {});
    const engine::Boxed score[] = {engine::Boxed(7)};
    tips->ShowMessage("brul_得分", score);
    // The value fills {0} and is not read as a format again, so its own braces come through:
    // "Score " followed by {1}{.
    const engine::Boxed typed[] = {engine::Boxed(std::string("{1}{"))};
    tips->ShowMessage("brul_得分", typed);
    const auto& shown = MessageTipControl::tipList;
    // Three messages, three slots used: none has finished, as no frame has run.
    EXPECT_EQ(MessageTipControl::CurrentIndex, 3);
    EXPECT_EQ(shown[0].TryGet()->tipText.TryGet()->GetText(), "Friend added");
    EXPECT_EQ(shown[1].TryGet()->tipText.TryGet()->GetText(), "Score 7");
    EXPECT_EQ(shown[2].TryGet()->tipText.TryGet()->GetText(), "Score {1}{");
}

// Plays each case for 60 frames and compares the overlay's state after every frame with the
// expected spans. Frame 2 is 0.2 s, where the overlay appears; 30 frames later, at frame 32, the 3
// s are over, so 31 is the last frame shown. In the overlapping case the second routine ends at
// frame 57, still inside the 60.
TEST_F(MessageTipControlTest, RequestWaitOverlayTimeline) {
    struct Case {
        const char* name;
        int endAfter;     // EndLoading after this frame; 0 for never
        int secondAfter;  // a second BeginLoading(3) after this frame; 0 for none
        std::vector<std::pair<int, int>> shown;  // frames (1-based, inclusive) with the overlay shown
    };
    const std::vector<Case> cases{
        {"answered within 0.2 s", 1, 0, {}},
        {"no answer: shown at 0.2 s, hidden at 3.2 s", 0, 0, {{2, 31}}},
        // Answered at 1 s, asked again at 2.5 s: the second routine shows it at 2.7 s and the first one
        // hides it at 3.2 s although the second wait still runs.
        {"overlapping", 10, 25, {{2, 10}, {27, 31}}},
    };
    for (const auto& c : cases) {
        control->BeginLoading(3);
        std::vector<bool> shown, expected(60, false);
        for (const auto& [from, to] : c.shown) {
            // Frames count from 1 and the vector from 0, hence the minus one.
            for (int f = from; f <= to; ++f) expected[static_cast<std::size_t>(f - 1)] = true;
        }
        for (int frame = 1; frame <= 60; ++frame) {
            Frames(1);
            // Read before the calls below, so a call made after frame 10 first shows its effect in
            // frame 11.
            shown.push_back(Loading());
            if (frame == c.endAfter) control->EndLoading();
            if (frame == c.secondAfter) control->BeginLoading(3);
        }
        EXPECT_EQ(shown, expected) << c.name;
        // Leaves the next case a hidden overlay, a cleared flag and no routine that could still
        // switch the overlay.
        control->EndLoading();
        control->StopAllRoutines();
    }
}

TEST_F(MessageTipControlTest, ShowingTheWaitRestartsTheLoadingText) {
    control->BeginLoading(3);
    // Two frames reach the end of the delay, where the routine shows the overlay and calls
    // InitLanguage on its text.
    Frames(2);
    EXPECT_EQ(control->loadingText.TryGet()->Owner()->GetComponent<engine::Text>()->GetText(), "Loading");
}

TEST_F(MessageTipControlTest, TheNetworkHookDrivesTheOverlays) {
    // The test registers nothing itself and asserts that a hook is already in place.
    auto hook = Hook<LoadingTipHook>::Get();
    ASSERT_NE(hook, nullptr);
    hook->ShowReconnect();
    EXPECT_TRUE(control->reconnectObj.TryGet()->ActiveSelf());
    hook->HideReconnect();
    EXPECT_FALSE(control->reconnectObj.TryGet()->ActiveSelf());
    // Called on the control directly, so that the hook's hide has something to hide.
    control->showLoadingBattle();
    hook->HideLoadingBattle();
    EXPECT_FALSE(control->loadingBattleObj.TryGet()->ActiveSelf());
    hook->BeginLoading(3);
    Frames(2);
    EXPECT_TRUE(Loading());
    hook->EndLoading();
    EXPECT_FALSE(Loading());
}

TEST_F(MessageTipControlTest, LoadingSystemShowsDelaysTimesOutAndCallsBackOnce) {
    MessageLoadingSystem system;
    int called = 0;
    // Moves only the system's own clock; no engine frame runs, so a control routine could not get
    // through its delay here.
    auto tick = [&](int frames) {
        for (int i = 0; i < frames; ++i) system.Update(0.1f);
    };

    system.BeginLoading(200100, Callback<>([&] { ++called; }));
    tick(1);
    EXPECT_FALSE(Loading());
    tick(1);
    EXPECT_TRUE(Loading());
    system.EndLoading(999);  // not awaited: nothing changes
    EXPECT_TRUE(system.isBegin);
    EXPECT_TRUE(Loading());
    system.EndLoading(200100);
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(system.isBegin);
    EXPECT_EQ(called, 1);
    system.EndLoading(200100);  // the map was emptied
    EXPECT_EQ(called, 1);

    system.BeginLoading(200200, Callback<>([&] { ++called; }));
    tick(2);
    EXPECT_TRUE(Loading());
    // 29 ticks make 2.9 s, so the overlay is still up; the next two pass the 3 s limit.
    tick(27);
    EXPECT_TRUE(Loading());
    tick(2);  // 3 s passed
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(system.isBegin);
    // The timeout has already hidden the overlay, so it is put up again to make the late answer's
    // hide visible. The count stays at 1: neither the timeout nor the late answer runs the second
    // callback.
    control->ShowLoading();
    system.EndLoading(200200);  // late: only hides
    EXPECT_FALSE(Loading());
    EXPECT_EQ(called, 1);
}

}  // namespace MessageTipControl_test
