/*
 * Tests the form against a hand-built tree of controls and the real UpdateSystem and BackDownload
 * state. SetUp lays out each path the form looks up, adds the form and switches its object off;
 * the tests then open it, tap buttons through the input driver and read back texts, fills and
 * active states. Two clocks matter: Seconds steps whole frames and so drives the form's ticks and
 * timers, while FinishMoves runs only the tween list to its end. Most checks depend on calling
 * them in the right order.
 */
#include "updater/screens/UIUpdateNoticeForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/ScopedRuntime.h"
#include "support/engine/ui/UiTestSupport.h"
#include "support/updater/screens/BackDownloadTestKit.h"
#include "updater/download/BackDownload.h"
#include "updater/screens/UpdateSystem.h"
#include "updater/tween/MyTween.h"

namespace UIUpdateNoticeForm_test {

using namespace engine;
using namespace engine::uitest;
using Quorvan::Update::BackDownload;
using Quorvan::Update::DataLevel;
using Quorvan::Update::MyTween;

// The form's template as its controls' paths name them, on an 800 x 600 overlay canvas.
class UIBackDownloadNotice : public testing::Test {
protected:
    // The names and nesting must match the paths in OnFirstShow. FindUI would add a missing
    // component, but a missing object only gives null and an error line.
    void SetUp() override {
        canvas = MakeCanvas("Canvas");
        MakeEventSystem();
        SceneObject* root = MakeRect(canvas->Owner(), "Form", {0, 0}, {800, 600})->Owner();
        SceneObject* center = MakeRect(root, "Center", {0, 0}, {400, 300})->Owner();
        MakeLabel(center, "MsgLabel", {0, 80});
        SceneObject* no = MakeButton(center, "NoBtn", {100, -100});
        MakeLabel(no, "Cancel", {0, 0});
        MakeLabel(no, "Return", {0, 0});
        MakeButton(center, "OkBtn", {-100, -100});
        MakeLabel(center, "WarningLabel", {0, 40});
        SceneObject* top = MakeRect(root, "Top", {0, 200}, {800, 200})->Owner();
        SceneObject* cur = MakeRect(top, "CurSceneProgress", {0, 0}, {800, 60})->Owner();
        MakeLabel(cur, "ProgressLabel", {-300, 0});
        MakeImage(cur, "Sprite", {-350, 0}, {20, 20});
        SceneObject* curValue = MakeRect(cur, "ValueBG", {0, 0}, {400, 40})->Owner();
        MakeImage(curValue, "ProgressBar", {0, 0}, {400, 10});
        MakeLabel(curValue, "Label", {0, 0});
        SceneObject* base = MakeRect(top, "BaseResProgress", {0, -100}, {800, 60})->Owner();
        SceneObject* baseValue = MakeRect(base, "ValueBG", {0, 0}, {400, 40})->Owner();
        MakeImage(baseValue, "ProgressBar", {0, 0}, {400, 10});
        MakeLabel(baseValue, "Label", {0, 0});
        SceneObject* stopPlay = MakeRect(baseValue, "StopPlay", {150, 0}, {40, 40})->Owner();
        // Stop and Play share one spot, which works because the form keeps just one of them
        // active.
        MakeButton(stopPlay, "Stop", {0, 0});
        MakeButton(stopPlay, "Play", {0, 0});
        // The icon is built as a button because the form looks up both an Image and a Button at
        // this path.
        SceneObject* icon = MakeButton(base, "NoticeIcon", {-350, 0});
        MakeLabel(icon, "Label", {0, 0});
        form = root->AddComponent<UIUpdateNoticeForm>();
        // Switched off only after the form is added, so a test can tell whether opening it
        // activated the object.
        root->SetActive(false);
    }
    // The download state is static and outlives the fixture; without the reset, a level paused in
    // one test would still be paused in the next.
    void TearDown() override { BackDownload::ResetStatics(); }

    static SceneObject* MakeButton(SceneObject* parent, const std::string& name, Vector2 at) {
        Image* image = MakeImage(parent, name, at, {60, 30});
        image->Owner()->AddComponent<Button>()->targetGraphic = image;
        return image->Owner();
    }
    static void MakeLabel(SceneObject* parent, const std::string& name, Vector2 at) {
        MakeRect(parent, name, at, {100, 20})->Owner()->AddComponent<Text>();
    }
    // The control at `path` under the form, found whether active or not.
    SceneObject* At(const std::string& path) const {
        // A wrong path fails the test here and names itself, so an EXPECT_FALSE(Active(...))
        // cannot pass unnoticed on a misspelt path.
        Transform* found = form->GetTransform()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? found->Owner() : nullptr;
    }
    std::string TextAt(const std::string& path) const {
        SceneObject* o = At(path);
        return o ? o->GetComponent<Text>()->GetText() : "<missing>";
    }
    bool Active(const std::string& path) const {
        SceneObject* o = At(path);
        // Looks at the whole chain of parents, so a control that is switched on under an inactive
        // form still counts as inactive.
        return o && o->ActiveInHierarchy();
    }
    float FillAt(const std::string& path) const {
        SceneObject* o = At(path);
        // A real fill lies between 0 and 1, so -1 cannot be mistaken for an empty bar.
        return o ? o->GetComponent<Image>()->fillAmount : -1.0f;
    }
    // Base resources waiting at a held level, so the base panel has something to show.
    void QueueHeldBaseResources() {
        ASSERT_TRUE(kit.Check(false));
        Quorvan::Update::UpdateManager::Instance().InitBackDownload(2);
        // The level is paused before anything is queued, so the total becomes positive while the
        // downloaded size stays 0. That is the state in which Admit lets a null request through.
        BackDownload::PauseLevel(DataLevel::Low);
        Quorvan::Update::UpdateManager::Instance().BackDownloadTotalData();
        ASSERT_GT(UpdateSystem::Instance().GetBaseResTotalSize(), 0);
    }
    // Runs the updater's tween list until every move, and those their completions start, has arrived,
    // without advancing the form's own clock beyond one frame.
    static void FinishMoves() {
        // The moves need a positive frame time to advance, so one frame is stepped when there has
        // been none yet.
        if (Time::Delta() <= 0) test::CurrentTestRuntime().StepFrames(1, 1.0 / 30.0);
        // A move of 0.7 s takes about 21 updates at 30 frames a second. The limit of 1000 leaves
        // room for chained moves and still ends the loop if one never arrives; the check below
        // then fails.
        for (int step = 0; step < 1000 && MyTween::Count() > 0; ++step) MyTween::Update();
        EXPECT_EQ(MyTween::Count(), 0u);
    }
    // Adding 0.5 rounds to the nearest frame: 1.1 s is 33 frames, 8.4 s is 252, and 1/30 s is
    // exactly one.
    void Seconds(double seconds) { test::CurrentTestRuntime().StepFrames(static_cast<int>(seconds * 30 + 0.5), 1.0 / 30.0); }

    Quorvan::Update::test::MissingBaseResources kit;
    Canvas* canvas = nullptr;
    UIUpdateNoticeForm* form = nullptr;
    InputDriver driver{test::CurrentTestRuntime()};
};

// Registration happens on creation, so Instance() finds the form although it was never opened and
// its object is off.
TEST_F(UIBackDownloadNotice, RegistersItselfAndFindsItsControlsOnce) {
    EXPECT_EQ(UIUpdateNoticeForm::Instance(), form);
    EXPECT_FALSE(form->FirstShowed());
    form->OnFirstShow();
    EXPECT_TRUE(form->FirstShowed());
}

TEST_F(UIBackDownloadNotice, TheFirstOpenRunsTheSetUpWhenNothingRanItBefore) {
    auto info = std::make_shared<UpdateInfo>();
    info->SetMessage("scene");
    form->Open(info);
    EXPECT_TRUE(form->FirstShowed());
    // The text can only arrive if the label was looked up before Show wrote to it.
    EXPECT_EQ(TextAt("Center/MsgLabel"), "scene");
}

// Nothing is queued, so both base sizes are 0 and 0 < 0 refuses the opening: no activation and no
// slide.
TEST_F(UIBackDownloadNotice, OpeningWithoutARequestWhileTheBaseIsCompleteShowsNothing) {
    form->OnFirstShow();
    form->Open(nullptr);
    EXPECT_FALSE(form->Owner()->ActiveSelf());
    EXPECT_EQ(MyTween::Count(), 0u);
}

TEST_F(UIBackDownloadNotice, ARequestShowsItsMessageAndCaptions) {
    struct Case {
        const char* name;
        NetworkReachability network;
        bool noAction;
    };
    const Case cases[] = {{"local network, plain cancel", NetworkReachability::ReachableViaLocalAreaNetwork, false},
                          {"mobile data, back to login", NetworkReachability::ReachableViaCarrierDataNetwork, true}};
    form->OnFirstShow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device::SetReachability(c.network);
        auto info = std::make_shared<UpdateInfo>();
        info->SetMessage(std::string("download ") + c.name);
        // An empty action is enough, since its presence alone selects the caption.
        if (c.noAction) info->SetNoAction([] {});
        form->Open(info);
        EXPECT_TRUE(form->Owner()->ActiveSelf());
        EXPECT_TRUE(Active("Center"));
        EXPECT_EQ(TextAt("Center/MsgLabel"), info->GetMessage());
        EXPECT_EQ(Active("Center/WarningLabel"), c.network == NetworkReachability::ReachableViaCarrierDataNetwork);
        EXPECT_EQ(Active("Center/NoBtn/Return"), c.noAction);
        EXPECT_EQ(Active("Center/NoBtn/Cancel"), !c.noAction);
        EXPECT_FALSE(Active("Top/CurSceneProgress"));
        // No pool: the downloads count as paused, so Play is offered.
        EXPECT_TRUE(Active("Top/BaseResProgress/ValueBG/StopPlay/Play"));
        EXPECT_FALSE(Active("Top/BaseResProgress/ValueBG/StopPlay/Stop"));
        // The base panel slides in for a request too, but its figures are not refreshed yet.
        EXPECT_FALSE(form->ShowBaseResProgress());
        // Clears the list so that moves from this opening do not run on into the next case, which
        // reuses the same form.
        FinishMoves();
    }
    // Reachability is device-wide state, so it is put back for the tests that follow.
    Device::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(UIBackDownloadNoticeSizes, SizeTextSwitchesToMegabytesAbove1000KBPerSecond) {
    struct Case {
        std::int64_t done, total;
        std::int32_t speed;
        const char* text;
    };
    constexpr std::int64_t MB = 1024 * 1024;
    // The speeds sit on both sides of the switch: 1000 is not above the limit and stays in KB/s,
    // while 1500 and 2100 divide down to 1 and 2 whole megabytes.
    const Case cases[] = {
        {10 * MB, 40 * MB, 1500, "10.0MB/40.0MB (1.0MB/s)"},
        {10 * MB, 40 * MB, 800, "10.0MB/40.0MB (800KB/s)"},
        {10 * MB, 40 * MB, 1000, "10.0MB/40.0MB (1000KB/s)"},
        {MB / 2, MB, 2100, "0.5MB/1.0MB (2.0MB/s)"},
        {0, 0, 0, "0.0MB/0.0MB (0KB/s)"},
        {5 * 1024 * MB, 6 * 1024 * MB, 10, "5120.0MB/6144.0MB (10KB/s)"},  // beyond 32 bits
    };
    for (const Case& c : cases) EXPECT_EQ(UIUpdateNoticeForm::SizeText(c.done, c.total, c.speed), c.text);
}

// Play, then Stop within the cooldown: the second click is ignored until two seconds have passed.
TEST_F(UIBackDownloadNotice, PauseAndResumeClicksHaveATwoSecondCooldown) {
    QueueHeldBaseResources();
    // Pausing everything before the form opens makes Play the button on offer.
    BackDownload::PauseAll();
    form->OnFirstShow();
    form->Open(nullptr);
    // Lets the panel come to rest, so the taps below meet the buttons at their final place.
    FinishMoves();
    const std::string play = "Canvas/Form/Top/BaseResProgress/ValueBG/StopPlay/Play";
    const std::string stop = "Canvas/Form/Top/BaseResProgress/ValueBG/StopPlay/Stop";
    ASSERT_TRUE(Active("Top/BaseResProgress/ValueBG/StopPlay/Play"));
    ASSERT_TRUE(driver.Tap(play));
    EXPECT_FALSE(UpdateSystem::Instance().IsPaused());
    EXPECT_TRUE(Active("Top/BaseResProgress/ValueBG/StopPlay/Stop"));
    ASSERT_TRUE(driver.Tap(stop));
    EXPECT_FALSE(UpdateSystem::Instance().IsPaused());  // ignored
    EXPECT_TRUE(Active("Top/BaseResProgress/ValueBG/StopPlay/Stop"));
    // 63 frames make 2.1 s, just past the two-second cooldown.
    Seconds(2.1);
    ASSERT_TRUE(driver.Tap(stop));
    EXPECT_TRUE(UpdateSystem::Instance().IsPaused());
    EXPECT_TRUE(Active("Top/BaseResProgress/ValueBG/StopPlay/Play"));
}

TEST_F(UIBackDownloadNotice, TheDetailStripHidesAfterTenSecondsOrAtTheIcon) {
    QueueHeldBaseResources();
    form->OnFirstShow();
    form->Open(nullptr);
    FinishMoves();
    ASSERT_TRUE(form->ShowBaseResProgress());
    // Long enough for one tick, which writes the base figures and sends up the scene panel, still
    // resting at 0 from SetUp.
    Seconds(1.1);
    FinishMoves();  // the hidden scene panel moves out of view
    // The base panel's figures: nothing downloaded of 3.5 MB.
    EXPECT_EQ(TextAt("Top/BaseResProgress/ValueBG/Label"), "0.0MB/3.5MB (0KB/s)");
    EXPECT_EQ(FillAt("Top/BaseResProgress/ValueBG/ProgressBar"), 0.0f);
    EXPECT_EQ(TextAt("Top/BaseResProgress/NoticeIcon/Label"), "0");
    // Brings the count to about 9.5 s, still short of the limit of 10.
    Seconds(8.4);
    EXPECT_TRUE(form->ShowBaseResDetail());
    EXPECT_EQ(MyTween::Count(), 0u);
    // Now at about 10.5 s: hiding began near 10 s, so the 0.7 s move is still under way and is the
    // only one in the list.
    Seconds(1.0);
    EXPECT_FALSE(form->ShowBaseResDetail());
    ASSERT_EQ(MyTween::Count(), 1u);
    FinishMoves();
    EXPECT_EQ(At("Top/BaseResProgress/ValueBG")->GetTransform()->LocalPosition().y, UIUpdateNoticeForm::kUpY);

    // The icon brings the strip back down, and a second press hides it at the next frame.
    ASSERT_TRUE(driver.Tap("Canvas/Form/Top/BaseResProgress/NoticeIcon"));
    EXPECT_TRUE(form->ShowBaseResDetail());
    // The strip has to be down before the second press, so that its way up does not overlap its
    // way down.
    FinishMoves();
    ASSERT_TRUE(driver.Tap("Canvas/Form/Top/BaseResProgress/NoticeIcon"));
    Seconds(1.0 / 30);
    EXPECT_FALSE(form->ShowBaseResDetail());
}

// A request answered OK: the scene panel comes down; once the scene is complete (nothing is queued for
// it) the base panel returns, and with a base total of 0 its bar stays empty and its label reads "0".
TEST_F(UIBackDownloadNotice, OkMovesToTheScenePanelAndBackToTheBasePanel) {
    form->OnFirstShow();
    int okCalls = 0;
    auto info = std::make_shared<UpdateInfo>();
    info->SetMessage("scene");
    info->SetOkAction([&] { ++okCalls; });
    form->Open(info);
    FinishMoves();
    ASSERT_TRUE(driver.Tap("Canvas/Form/Center/OkBtn"));
    EXPECT_EQ(okCalls, 1);
    EXPECT_FALSE(Active("Center"));
    EXPECT_TRUE(Active("Top/CurSceneProgress"));
    EXPECT_FALSE(form->ShowCurSceneProgress());  // until the base panel is up
    FinishMoves();
    EXPECT_TRUE(form->ShowCurSceneProgress());
    // The click itself fills the panel, and with a scene total of 0 the percentage falls back to
    // 0.
    EXPECT_EQ(TextAt("Top/CurSceneProgress/ProgressLabel"), "0.0%");

    // One tick finds the scene complete, clears the flag and starts the scene panel upwards.
    Seconds(1.1);
    EXPECT_FALSE(form->ShowCurSceneProgress());
    // Runs two moves: the scene panel's exit, then the base panel's entry started by its
    // completion, which also sets both base flags.
    FinishMoves();
    EXPECT_TRUE(form->ShowBaseResProgress());
    EXPECT_TRUE(form->ShowBaseResDetail());
    // A single tick fills in the base figures and only then finds the base complete, so the label
    // is written even though the flag ends up false.
    Seconds(1.1);
    EXPECT_EQ(FillAt("Top/BaseResProgress/ValueBG/ProgressBar"), 0.0f);
    EXPECT_EQ(TextAt("Top/BaseResProgress/NoticeIcon/Label"), "0");
    // Everything is complete: the base panel leaves too.
    EXPECT_FALSE(form->ShowBaseResProgress());
}

}  // namespace UIUpdateNoticeForm_test
