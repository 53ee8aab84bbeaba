/*
 * Drives the tutorial overlay with small step tables and checks what it uploads, shows, logs and
 * saves. A test loads rows with Script, may set the saved step id, builds the form with Create,
 * then sends battle triggers through Report or screen triggers through ReportUI. Script and saved
 * id have to be in place before Create, because the form picks its first step while it is being
 * built. Player data and the step table are reached through statics, so looped cases set them
 * again before building the next form. Waits are given in frames at 30 per second, so 27 frames
 * are 0.9 s.
 */
#include "tutorial/UIGuideManagerForm.h"

#include <gtest/gtest.h>

#include "app/core/CallLog.h"
#include "engine/input/InputDriver.h"
#include "engine/input/UiInput.h"
#include "engine/physics/RectUtility.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/engine/ui/UiTestSupport.h"
#include "support/tutorial/TutorialTestFixture.h"
#include "tutorial/GuideSteps.h"

namespace UIGuideManagerForm_test {

using tutorialtest::Row;

// Base of the overlay and hint fixtures below; it adds the recording of broadcast hint numbers to
// the shared tutorial setup.
class DriverTest : public tutorialtest::TutorialTest {
protected:
    // Records the hint numbers broadcast to the battle markers.
    void ListenForHints() {
        // The callback writes through this, so it may run only while the fixture lives. Register
        // before the report that plays the step, since the broadcast comes during the play.
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UIBattleGuide, Callback<std::int32_t>([this](std::int32_t n) { hints.push_back(n); }));
    }
    // Numbers in the order they arrived; stays empty until ListenForHints has been called.
    std::vector<std::int32_t> hints;
};

// A fresh player: group 1 is the scripted battle, then the screen steps.
std::vector<Row> FreshScript() {
    // In condition the first number is the trigger and a second one an index: step 3 with [1, 2]
    // wants trigger 1 with index 2. Rows with kind 1 are screen steps, the ones without it are
    // battle steps.
    return {
        {.id = 1, .condition = "[10]", .group = 1, .part = 1, .type = "[12]"},
        {.id = 2, .condition = "[0]", .group = 1, .part = 2, .type = "[12]"},
        {.id = 3, .condition = "[1, 2]", .group = 1, .part = 3, .type = "[12]"},
        {.id = 4, .kind = 1, .condition = "[99]", .group = 2, .part = 1, .type = "[6]"},
        {.id = 5, .kind = 1, .condition = "[14]", .group = 3, .part = 1, .type = "[6]"},
    };
}

// Sends the same report twice to a player with no progress. The first merely clears isFirst and
// sets isCanCloseFirst; the second matches step 1's [10], plays it and uploads its id.
TEST_F(DriverTest, AFreshPlayerQueuesTheWholeScriptStartsTheBattleAndSwallowsTheFirstBeforeStart) {
    Script(FreshScript());
    UIGuideManagerForm& f = Create();
    EXPECT_TRUE(f.isFirst);
    EXPECT_EQ(services->controller->stages, std::vector<std::string>{"10000_1"});
    EXPECT_EQ(services->controller->deploys, 1);
    EXPECT_TRUE(f.isCanDragOther);
    EXPECT_EQ(NowId(), 1);
    EXPECT_EQ(NextId(), 2);
    // Of the five rows, step 1 is current and step 2 is next, which leaves steps 3, 4 and 5 in the
    // queue.
    EXPECT_EQ(f.queue.size(), 3u) << "the rest of the script waits";
    EXPECT_EQ(f._nowBattleIndex, 2);

    Report(ConditionType::BeforeBattleStart);
    EXPECT_FALSE(f.isFirst);
    EXPECT_TRUE(f.isCanCloseFirst);
    EXPECT_TRUE(uploads.empty()) << "the first report is swallowed";
    Report(ConditionType::BeforeBattleStart);
    EXPECT_EQ(uploads, std::vector<std::int32_t>{1});
    EXPECT_EQ(Player::PlayerData->GuideId, 1);
    EXPECT_TRUE(f.IsMaskOn()) << "the next step waits for a tap";
}

// The overlay takes a finger only on its buttons: the mask while it is on, the dialog's next button while it
// is shown. The dialog, the figure, the finger and the focus zone let a tap through to the screen below, so
// a screen step's player taps the pointed control itself.
TEST_F(DriverTest, AFingerOnTheOverlayReachesItsButtonsAndPassesThroughTheRest) {
    Script(FreshScript());
    UIGuideManagerForm& f = Create();
    // Two reports are needed to get the mask up: the first is swallowed, the second plays step 1
    // and leaves step 2 waiting for a tap.
    Report(ConditionType::BeforeBattleStart);
    Report(ConditionType::BeforeBattleStart);
    ASSERT_TRUE(f.IsMaskOn());
    // Hit tests go through the current UiInput, so one is made if the setup has none yet.
    if (engine::UiInput::Current() == nullptr) engine::uitest::MakeEventSystem();
    engine::Canvas* screen = engine::uitest::MakeCanvas("Screen");
    // The image is 800 by 600 around the middle of its canvas, so the screen centre used for the
    // taps lies well inside it.
    engine::Image* under = engine::uitest::MakeImage(screen->Owner(), "PointedButton", {0, 0}, {800, 600});
    int pressed = 0;
    under->Owner()->AddComponent<engine::Button>()->onClick.AddListener([&pressed] { ++pressed; }).Release();
    // Separate counters tell which of the two buttons got the tap, so a tap that reached both
    // would show up as well.
    int masked = 0;
    f.MaskBtn->onClick.AddListener([&masked] { ++masked; }).Release();
    Frames(1);
    engine::UiInput* events = engine::UiInput::Current();
    ASSERT_NE(events, nullptr);
    // Gives the name of the topmost object at a screen point. An empty hit becomes the text
    // "nothing", so a miss fails the comparison with a readable message instead of dereferencing
    // null.
    auto front = [events](engine::Vector2 at) {
        const engine::SceneObject* top = events->HitTestTop(at).Object();
        return top != nullptr ? top->Name() : std::string("nothing");
    };
    engine::InputDriver finger(Rt());
    const engine::Vector2 centre = engine::uitest::ScreenOf({0, 0});

    EXPECT_EQ(front(centre), "MaskObj");
    finger.Press(centre);
    finger.Release();
    EXPECT_EQ(masked, 1);
    EXPECT_EQ(pressed, 0) << "the mask takes the tap";

    // Mask off, the dialog with its figure, the finger and the focus zone over the pointed button.
    f.FinishGuide();
    f.ShowNpcDialog(1, 0);
    // Finger and zone are switched on by hand, as no step that would place them is played here.
    f.FingerTran->Owner()->SetActive(true);
    f.ZoneTran->Owner()->SetActive(true);
    Frames(1);
    ASSERT_TRUE(Shown(f.NPCDialogObj));
    EXPECT_EQ(front(centre), "PointedButton");
    finger.Press(centre);
    finger.Release();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(masked, 1);

    // The dialog's next button, once shown, is in front where it is.
    f.ShowNextDialog(2);
    Frames(1);
    // The button's place is asked for after a frame has run with it shown. The result is optional
    // and must be checked before it is dereferenced below.
    const std::optional<engine::Vector2> next = engine::InputDriver::ScreenPointOf(f.NextDialog->Owner());
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(front(*next), "NextDialog");
    // The same point is tested again with the button hidden, so the changed answer can come from
    // nothing but its active state.
    f.NextDialog->Owner()->SetActive(false);
    Frames(1);
    EXPECT_EQ(front(*next), "PointedButton") << "a hidden button covers nothing";
}

// Saved step 23 is part 4 of group 3, so the form goes back to step 20, part 1 of that group.
// Saved step 30 is in group 100; groups 100 and 101 are passed over and the form settles on step
// 32 in group 102.
TEST_F(DriverTest, TheResumePointIsPartOneOfTheSavedGroupSkippingGroupsAbove99) {
    struct Case {
        const char* name;
        std::int32_t saved;
        std::int32_t nowId;
        std::int32_t resumeGroup;
    };
    const std::vector<Row> script = {
        {.id = 10, .kind = 1, .condition = "[100]", .group = 2, .part = 1},
        {.id = 20, .kind = 1, .condition = "[100]", .group = 3, .part = 1},
        {.id = 21, .kind = 1, .condition = "[6]", .group = 3, .part = 2},
        {.id = 22, .kind = 1, .condition = "[6]", .group = 3, .part = 3},
        {.id = 23, .kind = 1, .condition = "[6]", .group = 3, .part = 4},
        {.id = 30, .kind = 1, .condition = "[6]", .group = 100, .part = 1},
        {.id = 31, .kind = 1, .condition = "[6]", .group = 101, .part = 1},
        {.id = 32, .kind = 1, .condition = "[6]", .group = 102, .part = 1},
    };
    const std::vector<Case> cases = {
        {"inside group 3", 23, 21, 3},
        {"only groups above 99 follow", 30, 32, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table for each case keeps the rows of the case before out of the script.
        // SrcFactory has to point at it before Create reads the steps.
        table = std::make_shared<tutorialtest::GuideRows>();
        SrcFactory::t_guideContainer = table;
        Script(script);
        uploads.clear();
        services->controller->stages.clear();
        Player::PlayerData->GuideId = c.saved;
        UIGuideManagerForm& f = Create();
        // The index is one past the group resumed at: 4 for group 3, 103 for group 102.
        EXPECT_EQ(f._nowBattleIndex, c.resumeGroup + 1);
        EXPECT_TRUE(services->controller->stages.empty()) << "no scripted battle on a resume";
        EXPECT_FALSE(f.isFirst);
        if (c.resumeGroup == 3) {
            EXPECT_EQ(UIGuideManagerForm::ID, 20);
            // The first build reports TriggerDirectly, which plays part 1 at once.
            EXPECT_EQ(uploads, std::vector<std::int32_t>{}) << "step 20 is the saved id already";
            // The saved id moved back from 23 to 20, so a player who left in the middle of a group
            // repeats it from its start.
            EXPECT_EQ(Player::PlayerData->GuideId, 20);
            // Step 20 has the condition [100], which the report made during the build satisfies,
            // so it is already played and step 21 is current. Step 32 below waits for [6] and
            // therefore is still current itself.
            EXPECT_EQ(NowId(), c.nowId);
        } else {
            EXPECT_EQ(UIGuideManagerForm::ID, 32);
            EXPECT_EQ(NowId(), 32);
        }
        engine::SceneObject* root = f.Owner();
        // The old form is destroyed and a frame run before the next case builds its own, so two
        // forms do not answer the same reports.
        engine::SceneObject::Destroy(root);
        Frames(1);
    }
}

// Follows one battle group through a click, a wrong round, the right round and two strike clicks.
// Playing depends on the trigger and its index, while becoming current depends on the part number
// matching GuidePartId, which goes up by one with a play.
TEST_F(DriverTest, BattleReportsPlayOnlyTheirTriggerAndRespectThePartCounter) {
    Script({
        {.id = 1, .condition = "[0]", .group = 1, .part = 1, .type = "[12]"},
        {.id = 2, .condition = "[1, 2]", .group = 1, .part = 2, .type = "[12]"},
        {.id = 3, .condition = "[-1]", .group = 1, .part = 3, .type = "[12]"},
        {.id = 4, .condition = "[3]", .group = 1, .part = 5, .type = "[12]"},
        {.id = 5, .kind = 1, .condition = "[99]", .group = 2, .part = 1},
    });
    UIGuideManagerForm& f = Create();
    Report(ConditionType::ClickScreen);
    EXPECT_EQ(uploads, std::vector<std::int32_t>{1});
    EXPECT_EQ(f.GuidePartId, 2);

    // Round 1 is not the step's round 2: it becomes current but does not play, and the mask stays.
    f.isCanUseVorn(false);
    // The state is saved rather than assumed, because the check is that a report that does not
    // match leaves the mask as it was, on or off.
    const bool maskBefore = f.IsMaskOn();
    Report(ConditionType::RoundNStart, 1);
    EXPECT_EQ(NowId(), 2);
    EXPECT_EQ(uploads.size(), 1u);
    EXPECT_EQ(f.IsMaskOn(), maskBefore);
    // Step 2's condition is [1, 2]: RoundNStart with index 1 left it waiting, index 2 plays it.
    Report(ConditionType::RoundNStart, 2);
    EXPECT_EQ(uploads, (std::vector<std::int32_t>{1, 2}));

    // A -1 step becomes current on any report, but no report plays it.
    Report(ConditionType::StrikeClick);
    EXPECT_EQ(NowId(), 3);
    EXPECT_EQ(uploads.size(), 2u);
    // Step 4 needs part 5 while the counter is at 3: a StrikeClick does not advance to it.
    Report(ConditionType::StrikeClick);
    EXPECT_EQ(NowId(), 3);
    EXPECT_EQ(f.GuidePartId, 3);
}

// A clash is the delayed case among the battle reports: the step is played by a timer after the
// report and not during it.
TEST_F(DriverTest, AClashReportPlaysTheCurrentStepOneSecondLater) {
    Script({
        {.id = 1, .condition = "[20]", .group = 1, .part = 1, .type = "[12]"},
        {.id = 2, .kind = 1, .condition = "[99]", .group = 2, .part = 1},
    });
    Create();
    for (ConditionType clash : {ConditionType::StrikeClash}) {
        Report(clash);
        // 27 frames are 0.9 s, just short of the delay; the 6 more below make 1.1 s, just past it.
        Frames(27);
        EXPECT_TRUE(uploads.empty());
        Frames(6);
        EXPECT_EQ(uploads, std::vector<std::int32_t>{1});
    }
}

// Shows three ways a screen step can match. [18, 2] plays on TapShop with index 2 although the
// trigger differs, yet not on ExitBattle with index 0. [-1] takes whatever is reported, the
// opposite of a battle step, where -1 is played by no report.
TEST_F(DriverTest, ScreenReportsMatchByTriggerByWildcardOrByIndexAlone) {
    struct Case {
        const char* condition;
        UIGuide report;
        std::int32_t index;
        bool plays;
    };
    const std::vector<Case> cases = {
        {"[6]", UIGuide::TapShop, 0, true},
        {"[6]", UIGuide::TapPvp, 0, false},
        {"[18, 2]", UIGuide::TapShop, 2, true},
        {"[18, 2]", UIGuide::ExitBattle, 0, false},
        {"[-1]", UIGuide::TapDecks, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        table = std::make_shared<tutorialtest::GuideRows>();
        SrcFactory::t_guideContainer = table;
        Script({{.id = 40, .kind = 1, .condition = "[100]", .group = 4, .part = 1},
                {.id = 41, .kind = 1, .condition = c.condition, .group = 4, .part = 2},
                {.id = 42, .kind = 1, .condition = "[99]", .group = 4, .part = 3}});
        uploads.clear();
        // Step 40 is the saved one and has [100], so the build plays it at once and leaves step
        // 41, the one under test, as current.
        Player::PlayerData->GuideId = 40;
        UIGuideManagerForm& f = Create();
        ASSERT_EQ(NowId(), 41);
        ReportUI(c.report, c.index);
        // Compares the outcome with the expected flag, so a step that plays when it should not
        // fails just like one that does not play.
        EXPECT_EQ(uploads == std::vector<std::int32_t>{41}, c.plays);
        EXPECT_EQ(NowId(), c.plays ? 42 : 41);
        engine::SceneObject::Destroy(f.Owner());
        Frames(1);
    }
}

// The jump text is [target step, mode]. Mode 1 asks the player through confirm and cancel buttons,
// mode 2 depends on the win count, and mode 3 moves on without playing the step.
TEST_F(DriverTest, JumpsOfTheThreeModes) {
    const std::vector<Row> script = {
        {.id = 50, .kind = 1, .condition = "[100]", .group = 5, .part = 1},
        {.id = 51, .kind = 1, .condition = "[6]", .group = 5, .part = 2, .type = "[0]", .params = "[[1, 0]]"},
        {.id = 52, .kind = 1, .condition = "[38]", .group = 5, .part = 3},
        {.id = 53, .kind = 0, .condition = "[4]", .group = 6, .part = 7},
        {.id = 54, .kind = 1, .condition = "[14]", .group = 5, .part = 4},
    };
    // Builds a form that stands on step 51 carrying the given jump. rows[1] is step 51, and saving
    // id 50 makes the build play step 50 first. A fresh table and cleared uploads keep the blocks
    // below independent of each other.
    auto start = [&](const std::string& jump) -> UIGuideManagerForm& {
        table = std::make_shared<tutorialtest::GuideRows>();
        SrcFactory::t_guideContainer = table;
        std::vector<Row> rows = script;
        rows[1].jump = jump;
        Script(rows);
        uploads.clear();
        Player::PlayerData->GuideId = 50;
        return Create();
    };
    {
        SCOPED_TRACE("mode 1, confirmed");
        UIGuideManagerForm& f = start("[54, 1]");
        ReportUI(UIGuide::TapShop);
        EXPECT_EQ(UIGuideManagerForm::ID, 54);
        // The confirm button is shown and hidden through its scale, 1 for shown and 0 for hidden,
        // so its active state would not tell.
        EXPECT_EQ(f.NpcConfirmBtn->Owner()->GetTransform()->LocalScale().x, 1.0f);
        EXPECT_EQ(uploads, std::vector<std::int32_t>{51});
        f.NpcConfirmBtn->Press();
        EXPECT_EQ(f.NpcConfirmBtn->Owner()->GetTransform()->LocalScale().x, 0.0f);
        // Step 52 waits for [38], which is what the confirm button reports, so confirming carries
        // on with the next step and leaves the jump to 54 untaken.
        EXPECT_EQ(uploads, (std::vector<std::int32_t>{51, 52})) << "confirm reports 38";
        engine::SceneObject::Destroy(f.Owner());
        Frames(1);
    }
    {
        SCOPED_TRACE("mode 1, cancelled");
        UIGuideManagerForm& f = start("[54, 1]");
        ReportUI(UIGuide::TapShop);
        // The saved id is set to the jump's target beforehand, so that the upload of 54 below is
        // one of an unchanged id. An ordinary replay of an unchanged id uploads nothing.
        Player::PlayerData->GuideId = 54;
        // Cleared first, so that finding it true afterwards proves that the cancel set it.
        f.isWarMapGuide = false;
        f.NpcCancelBtn->Press();
        EXPECT_EQ(NowId(), 54);
        EXPECT_EQ(uploads, (std::vector<std::int32_t>{51, 54})) << "the cancel uploads even an unchanged id";
        EXPECT_TRUE(Logged("该步引导跳转至54"));
        EXPECT_TRUE(f.IsMaskOn());
        EXPECT_TRUE(f.isWarMapGuide) << "the campaign hint is offered";
        engine::SceneObject::Destroy(f.Owner());
        Frames(1);
    }
    {
        SCOPED_TRACE("mode 2 with 7 wins");
        // With 7 wins the jump of mode 2 is not taken. The wins are set before the report, since
        // they are looked at when step 51 plays.
        Player::PlayerData->PVE_SuccessNum = 7;
        start("[54, 2]");
        ReportUI(UIGuide::TapShop);
        EXPECT_TRUE(uploads.empty());
        EXPECT_EQ(NowId(), 52) << "the next step becomes current as after any play";
        // Player data outlives the form; without this reset the next block would also see 7 wins
        // and not take the jump.
        Player::PlayerData->PVE_SuccessNum = 0;
        engine::SceneObject::Destroy(form->Owner());
        Frames(1);
    }
    {
        SCOPED_TRACE("mode 2 taken");
        UIGuideManagerForm& f = start("[54, 2]");
        ReportUI(UIGuide::TapShop);
        EXPECT_TRUE(uploads.empty()) << "a taken jump ends the play before the upload";
        // After a taken jump there is no current step, shown as -1. Step 54 is left alone in the
        // queue, with 52 and 53 dropped, and it plays when the next report matches its [14].
        EXPECT_EQ(NowId(), -1);
        EXPECT_EQ(f.queue.size(), 1u);
        ReportUI(UIGuide::TapPvp);
        EXPECT_EQ(uploads, std::vector<std::int32_t>{54});
        engine::SceneObject::Destroy(f.Owner());
        Frames(1);
    }
    {
        SCOPED_TRACE("mode 3");
        UIGuideManagerForm& f = start("[53, 3]");
        // TapPvp does not match step 51's [6], and the jump is made all the same: mode 3 reacts to
        // a report that leaves the step unplayed. The saved id moves to 53 without an upload.
        ReportUI(UIGuide::TapPvp);
        EXPECT_EQ(NowId(), 53);
        EXPECT_EQ(NextId(), 54);
        EXPECT_EQ(Player::PlayerData->GuideId, 53);
        EXPECT_TRUE(uploads.empty());
        EXPECT_EQ(f.mType, GuideUIType::UI) << "kind, group and part stay those of step 51";
        // The form's GuideId is the group number, 5 here, unlike the GuideId in the player data,
        // which is a step id.
        EXPECT_EQ(f.GuideId, 5);
        EXPECT_EQ(f.GuidePartId, 2);
        engine::SceneObject::Destroy(f.Owner());
        Frames(1);
    }
}

// Steps 61 to 64 share the trigger [0], so a press handled by both sides, or handled twice, would
// show as an extra upload. The script passes from screen steps to battle steps to try the button
// on both.
TEST_F(DriverTest, TheMaskButtonReachesOnlyTheSideHoldingTheCurrentStep) {
    Script({
        {.id = 60, .kind = 1, .condition = "[100]", .group = 6, .part = 1},
        {.id = 61, .kind = 1, .condition = "[0]", .group = 6, .part = 2, .type = "[0]", .params = "[[2, 0]]"},
        {.id = 62, .kind = 1, .condition = "[0]", .group = 6, .part = 3},
        {.id = 63, .kind = 0, .condition = "[0]", .group = 7, .part = 1, .type = "[12]"},
        {.id = 64, .kind = 0, .condition = "[0]", .group = 7, .part = 2, .type = "[12]"},
        {.id = 65, .kind = 1, .condition = "[99]", .group = 8, .part = 1},
    });
    Player::PlayerData->GuideId = 60;
    UIGuideManagerForm& f = Create();
    ASSERT_EQ(NowId(), 61);
    f.MaskBtn->Press();
    EXPECT_EQ(uploads, std::vector<std::int32_t>{61}) << "the battle side ignores it, the screen side plays";
    EXPECT_EQ(NowId(), 62);
    // 8 frames are about 0.27 s. A press made sooner would fall into the time in which the button
    // is blocked.
    Frames(8);  // the dialog blocked the button for 0.2 s
    f.MaskBtn->Press();
    EXPECT_EQ(uploads, (std::vector<std::int32_t>{61, 62}));
    ASSERT_EQ(NowId(), 63);
    ASSERT_TRUE(f.IsMaskOn()) << "the next battle step waits for a tap";
    f.MaskBtn->Press();
    EXPECT_EQ(uploads, (std::vector<std::int32_t>{61, 62, 63})) << "now the battle side plays, once";
}

// Step 71 is the last one. The first TapPvp plays and uploads it, the second plays it again with
// the id already saved, and the closing message must still appear a single time.
TEST_F(DriverTest, TheEndOfTheScriptIsAnnouncedOnce) {
    Script({
        {.id = 70, .kind = 1, .condition = "[100]", .group = 8, .part = 1},
        {.id = 71, .kind = 1, .condition = "[14]", .group = 8, .part = 2},
    });
    Player::PlayerData->GuideId = 70;
    Create();
    ReportUI(UIGuide::TapPvp);
    ReportUI(UIGuide::TapPvp);
    EXPECT_FALSE(Player::isShowShopTip);
    EXPECT_EQ(uploads, std::vector<std::int32_t>{71}) << "the replay of an unchanged id uploads nothing";
    int ends = 0;
    // Counts matching entries, because a check for mere presence would pass with two announcements
    // as well. Each comparison adds 0 or 1.
    for (const auto& e : console->Entries()) ends += e.text.find("新手引导结束") != std::string::npos;
    EXPECT_EQ(ends, 1);
}

// Step 1 wants focus anchor 4, and the test registers no point at all. The play stops with a log
// entry before the upload, and the part counter stays at 1, so the step does not count as done.
TEST_F(DriverTest, AFocusAnchorMissingFromTheRegistryEndsThePlayWithoutUpload) {
    Script({
        {.id = 1, .condition = "[0]", .group = 1, .part = 1, .type = "[12]", .isFocus = 1, .focusAnchor = 4,
         .focus = "[0, 0, 50, 50]"},
        {.id = 2, .kind = 1, .condition = "[99]", .group = 2, .part = 1},
    });
    UIGuideManagerForm& f = Create();
    Report(ConditionType::ClickScreen);
    EXPECT_TRUE(Logged("4  坐标配置有误1"));
    EXPECT_TRUE(uploads.empty());
    EXPECT_EQ(f.GuidePartId, 1);
}

// The same kind of error is tried in a battle step's params and in a screen step's type. The
// message names the step id, the entry's position and the bad text.
TEST_F(DriverTest, ABadParameterTextEndsThePlayWithAnErrorAndNoException) {
    {
        SCOPED_TRACE("a battle step's offset");
        Script({
            {.id = 1, .condition = "[0]", .group = 1, .part = 1, .type = "[0]", .params = "[[1, \"up\"]]"},
            {.id = 2, .kind = 1, .condition = "[99]", .group = 2, .part = 1},
        });
        UIGuideManagerForm& f = Create();
        EXPECT_NO_THROW(Report(ConditionType::ClickScreen));
        EXPECT_TRUE(Logged("引导参数错误 1 entry 0 bad value \"up\""));
        EXPECT_TRUE(uploads.empty());
        engine::SceneObject::Destroy(f.Owner());
        Frames(1);
    }
    {
        SCOPED_TRACE("a screen step's handle type");
        // The first block has already filled a table with steps 1 and 2, so the second starts from
        // an empty one.
        table = std::make_shared<tutorialtest::GuideRows>();
        SrcFactory::t_guideContainer = table;
        Script({
            {.id = 40, .kind = 1, .condition = "[100]", .group = 4, .part = 1},
            {.id = 41, .kind = 1, .condition = "[6]", .group = 4, .part = 2, .type = "[\"x\"]"},
            {.id = 42, .kind = 1, .condition = "[99]", .group = 4, .part = 3},
        });
        Player::PlayerData->GuideId = 40;
        Create();
        EXPECT_NO_THROW(ReportUI(UIGuide::TapShop));
        EXPECT_TRUE(Logged("引导参数错误 41 entry 0 bad value \"x\""));
        EXPECT_TRUE(uploads.empty());
        EXPECT_EQ(NowId(), 42) << "the report goes on as after any play";
    }
}

// ---------------------------------------------------------------- overlay

class OverlayTest : public DriverTest {
protected:
    // Turns a screen point into the local coordinates of the form's canvas, so tests can compare
    // it with an overlay element's LocalPosition. It reads form, so Create must have run first. A
    // missing canvas gives a null camera, and the result has z 0.
    engine::Vector3 Local(engine::Vector3 screen) const {
        engine::Vector2 local;
        const engine::Canvas* canvas = form->GuideCanvas.TryGet();
        engine::RectUtility::ScreenPointToLocalPointInRect(*form->CanvasRect, {screen.x, screen.y},
                                                           canvas ? canvas->worldCamera.TryGet() : nullptr, local);
        return {local.x, local.y, 0};
    }
};

// Traces the params [0, 16, 0, 40, 200, 120, 30]: 0 and 40 shift the finger from its target, 200
// by 120 is the zone's size, and 30 lifts the zone above the finger. The finger thus ends at the
// target's x and 40 above its y.
TEST_F(OverlayTest, AClickFingerInAScreenStepStandsAboveItsTargetWithTheZoneOverIt) {
    Script({
        {.id = 80, .kind = 1, .condition = "[100]", .group = 9, .part = 1},
        {.id = 81, .kind = 1, .condition = "[6]", .group = 9, .part = 2, .type = "[1]", .params = "[0, 16, 0, 40, 200, 120, 30]"},
        {.id = 82, .kind = 1, .condition = "[14]", .group = 9, .part = 3},
    });
    Player::PlayerData->GuideId = 80;
    UIGuideManagerForm& f = Create();
    AppHook<TutorialHooks>::Current().AddPosPoint(GuideValue(PointType::PvpBtn), {{100, 100, 0}});
    // Registering the same point again replaces the first position, so the finger must go to 400,
    // 300 and not to 100, 100.
    AppHook<TutorialHooks>::Current().AddPosPoint(GuideValue(PointType::PvpBtn), {{400, 300, 0}});
    EXPECT_TRUE(AppHook<TutorialHooks>::Current().isHavePoint(GuideValue(PointType::PvpBtn)));
    ReportUI(UIGuide::TapShop);
    const engine::Vector3 target = Local({400, 300, 0});
    const engine::Vector3 finger = f.FingerTran->LocalPosition();
    EXPECT_FLOAT_EQ(finger.x, target.x) << "the second registration holds";
    EXPECT_FLOAT_EQ(finger.y, target.y + 40);
    EXPECT_EQ(f.fingerAnimation, "1");
    EXPECT_TRUE(Shown(f.FingerTran));
    EXPECT_EQ(f.ZoneTran->SizeDelta(), engine::Vector2(200, 120));
    EXPECT_FLOAT_EQ(f.ZoneTran->Position().y, f.FingerTran->Position().y + 30);
    EXPECT_FLOAT_EQ(f.ZoneTran->Position().x, f.FingerTran->Position().x);
}

// A drag needs two points for its target, a start and an end. The finger waits 0.2 s at the start,
// moves for 1 s, rests, and begins again after 2.2 s.
TEST_F(OverlayTest, ADragLoopsBetweenTheTwoDropPointsAndBroadcastsItsHintNumber) {
    Script({
        {.id = 1, .condition = "[0]", .group = 1, .part = 1, .type = "[1]", .params = "[1, 0, 0, 0, 10, 0, 300, 200, 0]"},
        {.id = 2, .condition = "[0]", .group = 1, .part = 2, .type = "[1]", .params = "[1, 1, 0, 0, 10, 0, 300, 200, 0]"},
        {.id = 3, .kind = 1, .condition = "[99]", .group = 2, .part = 1},
    });
    UIGuideManagerForm& f = Create();
    ListenForHints();
    // The first point is where the drag starts, the second where it ends. The params' offset of 10
    // is added at the end point, while the start is taken as it is.
    f.AddPosPoint(PointType::DropCardToVorn, {{100, 100, 0}, {500, 400, 0}});
    Report(ConditionType::ClickScreen);
    const engine::Vector3 from = Local({100, 100, 0});
    const engine::Vector3 to = Local({500, 400, 0});
    EXPECT_FLOAT_EQ(f.FingerTran->LocalPosition().x, from.x);
    EXPECT_EQ(hints, std::vector<std::int32_t>{0});
    // 42 frames are 1.4 s. The move ends at 1.2 s and the wait at 1.5 s, so the finger stands
    // still and its place can be checked closely.
    Frames(42);  // 0.2 s, the 1 s move, and into the 0.3 s wait
    EXPECT_NEAR(f.FingerTran->LocalPosition().x, to.x + 10, 0.01);
    EXPECT_NEAR(f.FingerTran->LocalPosition().y, to.y, 0.01);
    EXPECT_EQ(f.fingerAnimation, "2");
    // 69 frames in total are 2.3 s, which is 0.1 s into the second loop and still inside its 0.2 s
    // start delay, so the finger is exactly at the start again.
    Frames(27);  // past the 2.2 s loop: back at the start
    EXPECT_NEAR(f.FingerTran->LocalPosition().x, from.x, 0.01);

    // A drag whose target has only one point places no finger.
    f.AddPosPoint(PointType::EndTurnBtn, {{10, 10, 0}});
    // The second report plays step 2, whose drag is aimed at the end-turn button with its single
    // point. The finger left over from step 1 must be gone as well.
    Report(ConditionType::ClickScreen);
    EXPECT_TRUE(Logged("引导拖动需要两个坐标 1 2"));
    EXPECT_FALSE(Shown(f.FingerTran));
}

// Target 32 is not registered by the test; its position comes from the campaign map. A map answer
// of zero is logged as having no stage left, but the finger is still placed.
TEST_F(OverlayTest, TheCampaignTargetAsksTheMapForItsStage) {
    Script({
        {.id = 1, .condition = "[0]", .group = 1, .part = 1, .type = "[1]", .params = "[0, 32, 0, 0]"},
        {.id = 2, .condition = "[0]", .group = 1, .part = 2, .type = "[1]", .params = "[0, 32, 0, 0]"},
        {.id = 3, .kind = 1, .condition = "[99]", .group = 2, .part = 1},
    });
    UIGuideManagerForm& f = Create();
    campaign->stage = {250, 150, 0};
    Report(ConditionType::ClickScreen);
    EXPECT_FLOAT_EQ(f.FingerTran->LocalPosition().x, Local({250, 150, 0}).x);
    EXPECT_FALSE(Logged("关卡已经用完"));
    campaign->stage = {0, 0, 0};
    Report(ConditionType::ClickScreen);
    EXPECT_TRUE(Logged("关卡已经用完2"));
    EXPECT_TRUE(Shown(f.FingerTran)) << "placed there all the same";
}

// Step 1 has two handle types, [4, 4], with one params entry for each, so two pictures must appear
// side by side and not overwrite one another. Step 2 then shows a hint template and six bars that
// grow in pairs to 400, 380 and 360.
TEST_F(OverlayTest, HintPicturesAlternateSlotsAndTheAttackBarsRiseInPairs) {
    Script({
        {.id = 1, .condition = "[0]", .group = 1, .part = 1, .type = "[4, 4]",
         .params = "[[\"guide_arrow\", 3, 0, 0, 50, 60], [\"guide_arrow\", 3, 5, 5, 50, 60]]"},
        {.id = 2, .condition = "[0]", .group = 1, .part = 2, .type = "[2]", .params = "[[2, 2]]"},
        {.id = 3, .kind = 1, .condition = "[99]", .group = 2, .part = 1},
    });
    UIGuideManagerForm& f = Create();
    f.AddPosPoint(PointType::BattleMana, {{200, 200, 0}});
    f.AddPosPoint(PointType::DropCardToVorn, {{100, 100, 0}, {500, 400, 0}});
    Report(ConditionType::ClickScreen);
    EXPECT_TRUE(Shown(f.AnimPicList[0]));
    EXPECT_TRUE(Shown(f.AnimPicList[1])) << "the second picture takes the second slot";
    EXPECT_EQ(f.AnimPicList[1]->Owner()->GetTransform()->AsUiRect()->SizeDelta(), engine::Vector2(50, 60));

    Report(ConditionType::ClickScreen);
    EXPECT_TRUE(f.IsMaskButtonBlocked());
    ASSERT_EQ(f.ats.size(), 6u);
    EXPECT_TRUE(Shown(f.TemplateList[2]));
    const engine::Vector3 hint = f.TemplateList[2]->GetTransform()->LocalPosition();
    // The template stands 150 to the left of the second drop point, not the first.
    EXPECT_FLOAT_EQ(hint.x, Local({500, 400, 0}).x - 150);
    // Pairs start at 0, 0.5 and 1.0 s and take 0.7 s each; the loop is 1.7 s long.
    Frames(23);  // 0.77 s
    // At 0.77 s the first pair has finished its 0.7 s, the second is 0.27 s into its rise, and the
    // third, which starts at 1.0 s, still has no height.
    EXPECT_NEAR(f.ats[0]->SizeDelta().y, 400, 0.01);
    EXPECT_NEAR(f.ats[1]->SizeDelta().y, 400, 0.01);
    EXPECT_GT(f.ats[2]->SizeDelta().y, 0);
    EXPECT_LT(f.ats[2]->SizeDelta().y, 380);
    EXPECT_EQ(f.ats[4]->SizeDelta().y, 0);
    Frames(15);  // 1.27 s
    // At 1.27 s the second pair, which ended at 1.2 s, is at its full 380 and the third is on its
    // way up.
    EXPECT_NEAR(f.ats[3]->SizeDelta().y, 380, 0.01);
    EXPECT_LT(f.ats[4]->SizeDelta().y, 360);
    Frames(12);  // 1.67 s
    // At 1.67 s the last pair is 0.03 s short of its end, hence a range instead of a fixed height.
    // Waiting longer would pass the end of the loop at 1.7 s and start the bars over.
    EXPECT_GT(f.ats[5]->SizeDelta().y, 355);
    EXPECT_LE(f.ats[5]->SizeDelta().y, 360.01);
    EXPECT_EQ(f.ats[0]->SizeDelta().x, 40) << "the widths stay";
}

TEST_F(OverlayTest, OpenMaskBlocksTheMaskButtonForItsDelay) {
    Script({{.id = 1, .condition = "[0]", .group = 1, .part = 1}, {.id = 2, .kind = 1, .condition = "[99]", .group = 2}});
    UIGuideManagerForm& f = Create();
    // The routine is started by name, with its delay wrapped in a ReflectValue. The block is in
    // force at once: after 5 frames, 0.17 s, it still holds, and after 7, 0.23 s, it is lifted.
    f.StartRoutine("OpenMask", engine::ReflectValue(0.2f));
    EXPECT_TRUE(f.IsMaskButtonBlocked());
    Frames(5);
    EXPECT_TRUE(f.IsMaskButtonBlocked());
    Frames(2);
    EXPECT_FALSE(f.IsMaskButtonBlocked());
}

// ---------------------------------------------------------------- campaign hint and resume

class HintTest : public DriverTest {
protected:
    // Builds a form whose current step is stepId. The row before it has [100] and is the saved
    // one, so the build plays it and moves on; the row stepId + 100 gives the script something to
    // follow. The saved id is changed on the way, so a caller wanting another one must set it
    // afterwards.
    UIGuideManagerForm& At(std::int32_t stepId, std::vector<Row> extra = {}) {
        std::vector<Row> rows = {
            {.id = stepId - 1, .kind = 1, .condition = "[100]", .group = 5, .part = 1},
            {.id = stepId, .kind = 1, .condition = "[14]", .group = 5, .part = 2, .para = "3"},
        };
        rows.insert(rows.end(), extra.begin(), extra.end());
        rows.push_back({.id = stepId + 100, .kind = 1, .condition = "[35]", .group = 5, .part = 3});
        Script(rows);
        Player::PlayerData->GuideId = stepId - 1;
        UIGuideManagerForm& f = Create();
        // A gtest ASSERT returns without a value and so cannot be used in a function that returns
        // a reference; a wrong step is reported here and the test goes on.
        EXPECT_EQ(NowId(), stepId);
        return f;
    }
};

// Each refused case breaks one condition. Saved step 39 and seven wins are turned down silently,
// whereas step 44 and the second page also leave a log entry. The offered case uses 6 wins, one
// below the limit.
TEST_F(HintTest, TheOfferNeedsProgressFewWinsAndTheFirstPageOfMap1) {
    struct Case {
        const char* name;
        std::int32_t step;
        std::int32_t saved;
        std::int32_t wins;
        std::int32_t page;
        bool wanted;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"saved 39", 45, 39, 0, 0, false, false},
        {"seven wins", 45, 45, 7, 0, false, false},
        {"step 44", 44, 44, 0, 0, false, true},
        {"second page", 45, 45, 0, 1, false, true},
        {"offered", 45, 45, 6, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table = std::make_shared<tutorialtest::GuideRows>();
        SrcFactory::t_guideContainer = table;
        // The log is emptied for each case, otherwise the refusal of an earlier one would be found
        // again.
        console->Clear();
        UIGuideManagerForm& f = At(c.step);
        // Set after At, which saves the step before and builds the form from it.
        Player::PlayerData->GuideId = c.saved;
        campaign->winsOnMap1 = c.wins;
        campaign->page = c.page;
        f.isWarMapGuide = false;
        AppHook<TutorialHooks>::Current().OpenWarMapGuide();
        EXPECT_EQ(AppHook<TutorialHooks>::Current().isWarMapGuide(), c.wanted);
        EXPECT_EQ(Logged("不引导"), c.refused);
        engine::SceneObject::Destroy(f.Owner());
        Frames(1);
    }
}

// The first half opens a stage 2 s after the offer and waits past the 3 s mark: no finger comes.
// The second half offers again and lets the time run out.
TEST_F(HintTest, TheHintFingerComesAfterThreeSecondsUnlessAStageOpens) {
    UIGuideManagerForm& f = At(45);
    Player::PlayerData->GuideId = 45;
    f.OpenWarMapGuide();
    Frames(60);
    AppHook<TutorialHooks>::Current().OpenBattleItemGuide();
    Frames(60);
    EXPECT_FALSE(Shown(f.FingerTran));
    EXPECT_FALSE(Logged("开始了非强制引导"));

    f.OpenWarMapGuide();
    // 92 frames are 3.07 s, just past the delay. The same number below covers the 3 s after which
    // the finger is cleared.
    Frames(92);
    EXPECT_TRUE(Logged("开始了非强制引导"));
    EXPECT_TRUE(Shown(f.FingerTran));
    EXPECT_FALSE(Shown(f.ZoneTran)) << "the hint's finger has no zone";
    Frames(92);
    EXPECT_FALSE(Shown(f.FingerTran)) << "cleared 3 s later";
}

// GoGuideFace first opens the step's screens and about 3 s later reports the trigger. In a battle
// neither happens, and at step 28 the screens open without a report.
TEST_F(HintTest, AReloadOpensTheStepsScreensAndReportsItsTriggerAgain) {
    struct Case {
        const char* name;
        std::int32_t step;
        const char* condition;
        std::int32_t winsOnMap1;
        std::int32_t winsAll;
        bool inBattle;
        std::vector<std::string> screens;
        bool reports;
        bool plays;
    };
    const std::vector<std::string> map = {"ScenePVE.ShowWarMap 1 0", "WarMap.CloseDesc"};
    // (20, all-map count) when the map-1 count meets the condition, else (20, 0); [20, 5] matches index 5.
    const std::vector<Case> cases = {
        {"in a battle", 45, "[20, 5]", 5, 5, true, {}, false, false},
        {"step 28", 28, "[20, 5]", 5, 5, false, map, false, false},
        {"five wins, five in all", 45, "[20, 5]", 5, 5, false, map, true, true},
        {"five wins, six in all", 45, "[20, 5]", 5, 6, false, map, true, false},
        {"four wins, five in all", 45, "[20, 5]", 4, 5, false, map, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table = std::make_shared<tutorialtest::GuideRows>();
        SrcFactory::t_guideContainer = table;
        Script({{.id = c.step - 1, .kind = 1, .condition = "[100]", .group = 5, .part = 1},
                {.id = c.step, .kind = 1, .condition = c.condition, .group = 5, .part = 2, .para = "3"},
                {.id = c.step + 1, .kind = 1, .condition = "[99]", .group = 5, .part = 3}});
        Player::PlayerData->GuideId = c.step - 1;
        UIGuideManagerForm& f = Create();
        ASSERT_EQ(NowId(), c.step);
        campaign->winsOnMap1 = c.winsOnMap1;
        campaign->winsAll = c.winsAll;
        // Set after Create, so that the battle flag affects the reload alone and not the building
        // of the form.
        Player::IsInBattle = c.inBattle;
        // Uploads, call log and console are emptied here, after the build, so what is found later
        // comes from the reload.
        uploads.clear();
        CallLog::Clear();
        console->Clear();
        AppHook<TutorialHooks>::Current().GoGuideFace();
        std::vector<std::string> opened;
        for (const auto& line : CallLog::Entries()) {
            // rfind with start 0 matches at the beginning of the line only, which makes it a
            // prefix test. Other logged calls are left out, and the order of the two screen calls
            // is kept for the comparison.
            if (line.rfind("ScenePVE.", 0) == 0 || line.rfind("WarMap.", 0) == 0) opened.push_back(line);
        }
        EXPECT_EQ(opened, c.screens);
        Frames(80);
        EXPECT_TRUE(uploads.empty()) << "nothing before 3 s";
        Frames(12);
        EXPECT_EQ(Logged("initGuide  ContinueGuide"), c.reports);
        // With 5 and 5 wins the report is (20, 5) and step 45 plays. With 6 in all it is (20, 6),
        // and with 4 on map 1 it is (20, 0); neither index is 5, so the report is made and nothing
        // plays.
        EXPECT_EQ(uploads == std::vector<std::int32_t>{c.step}, c.plays);
        // The flag is static and would otherwise still be set when the next case builds its form.
        Player::IsInBattle = false;
        engine::SceneObject::Destroy(f.Owner());
        Frames(1);
    }
}

// The step's para is "x" where the other tests have "3". The failed conversion must end inside
// GoGuideFace with a log entry, before the delayed report is started.
TEST_F(HintTest, ASceneCodeThatIsNoNumberIsCaughtAndStartsNoRoutine) {
    Script({{.id = 44, .kind = 1, .condition = "[100]", .group = 5, .part = 1},
            {.id = 45, .kind = 1, .condition = "[14]", .group = 5, .part = 2, .para = "x"},
            {.id = 46, .kind = 1, .condition = "[99]", .group = 5, .part = 3}});
    Player::PlayerData->GuideId = 44;
    UIGuideManagerForm& f = Create();
    // The count is compared with its value before the call, since the build may have left routines
    // of its own running.
    const std::size_t before = f.RunningRoutineCount();
    f.GoGuideFace();
    EXPECT_TRUE(Logged("重载新手引导报错"));
    EXPECT_EQ(f.RunningRoutineCount(), before);
    EXPECT_EQ(f.mType, GuideUIType::UI) << "unchanged: the step is screen-kind";
}

}  // namespace UIGuideManagerForm_test
