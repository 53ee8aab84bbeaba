/*
 * Tests the MessageBox entry points and the boxes they open. The MessageBoxTest fixture builds a
 * DialogStage for each test, and its Mark callbacks write their names into `ran`, so a test can
 * check which actions ran and in what order. Most tests show a box, keep a reference to it, act
 * through a button, the back key or an event, and then advance frames before checking that the box
 * is gone. Fakes stand in for the network queue, the battle data and the popup owners. The
 * overload checks take place at compile time.
 */
#include "ui/dialogs/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/FLogger.h"
#include "foundation/TimerManager.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/Networker.h"
#include "net/SendQueue.h"
#include "protocol/records/RewardRecords.h"
#include "support/ConsoleCapture.h"
#include "support/FakePveUi.h"
#include "ui/dialogs/MessageAwardBox.h"
#include "ui/dialogs/MessageBoxNoneWin.h"
#include "support/ui/dialogs/MessageBoxTestSupport.h"
#include "ui/dialogs/MessageBoxTime.h"
#include "ui/dialogs/MessageBoxUnlock.h"
#include "ui/dialogs/MessageBoxWin.h"
#include "ui/dialogs/UIMessagGoFaceForm.h"
#include "support/hooks/RecordingCardUiHooks.h"
#include "support/hooks/RecordingRewardPopupHooks.h"

namespace MessageBox_test {

using mbtest::DialogStage;
using mbtest::Frames;
using mbtest::LabelOf;
using mbtest::Shown;
using mbtest::TextOf;
using Choice = MessageBoxButtonChoice;

// The third argument picks the kind of box; anything that would only convert into one of them is refused
// at compile time.
template <class T>
concept PicksABox = requires(const std::string& s, T third) {
    MessageBox::ShowMessage(s, s, third, MessageBoxButtonChoice::Ok);
};
// Seven arguments, with three callbacks after the mode, are the form that returns a
// MessageBoxTime.
template <class T>
concept PicksATimeBox = requires(const std::string& s, T third, Callback<> c) {
    MessageBox::ShowMessage(s, s, third, MessageBoxButtonChoice::Ok, c, c, c);
};
// Here strings follow the third argument and no mode is passed, which is the form of the unlock
// box.
template <class T>
concept PicksAnUnlockBox = requires(const std::string& s, T third) { MessageBox::ShowMessage(s, s, third, s, s); };

// The static_asserts do the work: an overload that starts accepting a converted type stops the
// build. At run time there is nothing left to check.
TEST(MessageBoxOverloadsTest, OnlyTheExactThirdArgumentTypesCompile) {
    static_assert(PicksABox<bool>);
    static_assert(!PicksABox<int>);
    static_assert(!PicksABox<double>);
    // A pointer converts implicitly to bool, so without the restriction a string literal in third
    // place would quietly count as the warning flag.
    static_assert(!PicksABox<const char*>);
    static_assert(!PicksABox<float>);
    static_assert(PicksATimeBox<float>);
    static_assert(!PicksATimeBox<int>);
    static_assert(!PicksATimeBox<double>);
    static_assert(!PicksATimeBox<bool>);
    static_assert(PicksAnUnlockBox<std::int32_t>);
    static_assert(!PicksAnUnlockBox<bool>);
    static_assert(!PicksAnUnlockBox<float>);
    // Even an integer of another width is refused, so an id has to be passed as exactly
    // std::int32_t.
    static_assert(!PicksAnUnlockBox<std::int64_t>);
    SUCCEED();
}

// Uses no fixture, because the boxes must not have been set up when the calls are made.
TEST(MessageBoxBeforeSetUpTest, EveryEntryPointWarnsAndDoesNothing) {
    uitest::UseRepoResources();
    engine::test::ConsoleCapture console;
    // Holds one entry, so the size check at the end would notice if ShowReward consumed the list.
    std::vector<std::shared_ptr<Reward>> rewards{std::make_shared<Reward>()};
    bool ran = false;
    // All the calls share this callback, so one flag tells whether any of them ran it.
    Callback<> mark([&ran] { ran = true; });
    MessageBox::ShowMessage("t", "m", false, Choice::Ok, mark);
    EXPECT_EQ(MessageBox::ShowMessage("t", "m", 3.0f, Choice::Ok, mark, mark, mark), nullptr);
    MessageBox::ShowMessage("t", "m", 7, "icon", "text", mark);
    MessageBox::ShowVitalityTipMessage("t", Choice::Ok, mark);
    MessageBox::ShowGoToPopup("go", mark);
    MessageBox::ShowCardPopup(1, 2, 3, "t", "c", mark);
    MessageBox::ShowRewardTypePopup({0}, {5}, mark);
    MessageBox::ShowReward(rewards, {}, mark, true);
    // One warning for each of the eight calls above; a new entry point added here raises the
    // count.
    EXPECT_EQ(console.Count(engine::LogKind::Warning), 8);
    EXPECT_TRUE(console.Contains("MessageBox.ShowMessage before the message box exists", engine::LogKind::Warning));
    EXPECT_FALSE(ran);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(MessageBox::winBox.TryGet(), nullptr);
    EXPECT_EQ(MessageBox::GoFaceBox.TryGet(), nullptr);
    EXPECT_EQ(RecordingCardUiHooks::InSlot().CallCount("ShowCardInfoMessage"), 0);
}

class MessageBoxTest : public testing::Test {
protected:
    void SetUp() override {
        FLogger::isWriteLog = true;
        stage = std::make_unique<DialogStage>();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // Instance without checking it.
        ASSERT_NE(MessageBox::Instance.TryGet(), nullptr);
    }

    // A callback that records `name` when it runs.
    Callback<> Mark(const std::string& name) {
        return Callback<>([this, name] { ran.push_back(name); });
    }

    // Made anew for every test, so boxes and back-key entries of one test don't count in the next.
    std::unique_ptr<DialogStage> stage;
    std::vector<std::string> ran;
};

TEST_F(MessageBoxTest, SetUpMakesOnePersistentObjectWithEveryTemplate) {
    MessageBox* box = MessageBox::Instance.TryGet();
    // A second SetUp has to return the existing object instead of making another one.
    EXPECT_EQ(MessageBox::SetUp(), box);
    EXPECT_TRUE(box->Owner()->IsKeptAcrossLoads());
    // Lists addresses because an initializer list of the shared pointers themselves would copy
    // each one. A template added to MessageBox needs an entry here to be covered.
    for (const auto* t : {&box->MessageBoxTemplate, &box->MessageAwardTemplate, &box->BonusMessageBoxTemplate,
                          &box->CardPopupTemplate, &box->UIMessagGoFaceTemplate, &box->MessageBoxTimeTemplate,
                          &box->MessageBoxNoneTemplate, &box->MessageBoxUnlockTemplate}) {
        EXPECT_NE(*t, nullptr);
    }
}

// One row of input for ShowMessage and the layout expected from it. The positions and the OK and
// cancel labels are compared only when `okShown` is set, and `ok2Label` only when it isn't, so the
// remaining columns hold fillers such as 0 and "".
struct LayoutCase {
    const char* name;
    Choice mode;
    bool isChange;
    bool isWarning;
    const char* okInfo;
    const char* cancelInfo;
    bool okShown, ok2Shown, cancelShown;
    float okX, cancelX;
    const char* okLabel;
    const char* ok2Label;
    const char* cancelLabel;
    const char* frame;
};

// Empty label keys in the rows expect the default texts "OK" and "Cancel". The swapped row expects
// OK at x = 120 and cancel at -120, the mirror of the first row.
TEST_F(MessageBoxTest, EachModeBuildsItsButtonsLabelsAndFrame) {
    const LayoutCase cases[] = {
        {"two buttons", Choice::OkAndCancel, false, false, "", "", true, false, true, -120, 120, "OK", "", "Cancel",
         "Sprites/UI/Common/frame_brown"},
        {"two buttons swapped, own labels", Choice::OkAndCancel, true, true, "brul_Yes", "brul_No", true, false, true,
         120, -120, "Yes", "", "No", "Sprites/UI/Common/frame_red"},
        {"one button", Choice::Ok, false, true, "", "", false, true, false, 0, 0, "", "OK", "",
         "Sprites/UI/Common/frame_red"},
        {"one button, own label", Choice::Ok, false, false, "brul_Yes", "", false, true, false, 0, 0, "", "Yes", "",
         "Sprites/UI/Common/frame_brown"},
    };
    for (const auto& c : cases) {
        // Adds the row's name to any failure below, since all rows share the same checks.
        SCOPED_TRACE(c.name);
        // Title and message get the same key, so the difference between the two texts checked
        // below comes only from the handling of line breaks.
        MessageBox::ShowMessage("brul_Quit", "brul_Quit", c.isWarning, c.mode, {}, {}, c.okInfo, c.cancelInfo,
                                c.isChange);
        MessageBoxWin* box = MessageBox::winBox.TryGet();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->Owner()->ActiveSelf());
        EXPECT_EQ(TextOf(box->title), "Quit?\\nReally");   // titles keep written breaks
        EXPECT_EQ(TextOf(box->message), "Quit?\nReally");  // messages get real ones
        EXPECT_EQ(Shown(box->okBtn), c.okShown);
        EXPECT_EQ(Shown(box->okBtn2), c.ok2Shown);
        EXPECT_EQ(Shown(box->cancelBtn), c.cancelShown);
        // Positions are set only in the two-button mode, so a lone OK button has just its label
        // compared.
        if (c.okShown) {
            EXPECT_EQ(box->okBtn.TryGet()->GetTransform()->LocalPosition(), engine::Vector3(c.okX, -100, 0));
            EXPECT_EQ(box->cancelBtn.TryGet()->GetTransform()->LocalPosition(), engine::Vector3(c.cancelX, -100, 0));
            EXPECT_EQ(LabelOf(box->okBtn), c.okLabel);
            EXPECT_EQ(LabelOf(box->cancelBtn), c.cancelLabel);
        } else {
            EXPECT_EQ(LabelOf(box->okBtn2), c.ok2Label);
        }
        // Stops the test here if the sprite didn't load, because the next line dereferences it.
        ASSERT_NE(box->panelBG.TryGet()->sprite, nullptr);
        EXPECT_EQ(box->panelBG.TryGet()->sprite->Path(), c.frame);
        box->CloseWin();
        // The box has to be gone after one frame; the next row then starts without a box from this
        // one.
        Frames(1);
        EXPECT_EQ(MessageBox::winBox.TryGet(), nullptr);  // the handle reads as none once destroyed
    }
}

// The zero scale is the one CreateBox sets. The box is expected to have finished growing within 12
// frames, so a longer opening animation needs a larger count.
TEST_F(MessageBoxTest, ABoxOpensFromScaleZeroToFullSize) {
    MessageBox::ShowMessage("t", "m", false, Choice::Ok);
    engine::Transform* t = MessageBox::winBox.TryGet()->GetTransform();
    EXPECT_EQ(t->LocalScale(), engine::Vector3(0, 0, 0));
    Frames(12);
    EXPECT_EQ(t->LocalScale(), engine::Vector3(1, 1, 1));
}

TEST_F(MessageBoxTest, AButtonRunsTheCallersActionAndThenClosesTheBox) {
    MessageBox::ShowMessage("t", "m", false, Choice::OkAndCancel, Mark("ok"), Mark("cancel"));
    // A copy of the handle, because the static winBox will refer to the next box once that is
    // shown.
    engine::Ref<MessageBoxWin> first = MessageBox::winBox;
    mbtest::Press(first.TryGet()->okBtn);
    // Checked before a frame passes: the action runs during the press itself, while the box is
    // looked for only after a frame.
    EXPECT_EQ(ran, std::vector<std::string>{"ok"});
    Frames(1);
    EXPECT_EQ(first.TryGet(), nullptr);

    MessageBox::ShowMessage("t", "m", false, Choice::OkAndCancel, Mark("ok"), Mark("cancel"));
    engine::Ref<MessageBoxWin> second = MessageBox::winBox;
    mbtest::Press(second.TryGet()->cancelBtn);
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"ok", "cancel"}));
    EXPECT_EQ(second.TryGet(), nullptr);
    // Closing by button must also take the box off the back-key list, or a later back press would
    // reach a box that no longer exists.
    EXPECT_TRUE(stage->backKeys.UIWindowPool.empty());
}

// `withOk` and `withCancel` say which callbacks are passed in, and `ran` names those expected to
// run.
struct BackKeyCase {
    const char* name;
    Choice mode;
    bool withOk, withCancel;
    std::vector<std::string> ran;
};

// The third row passes an OK action but no cancel action and expects nothing to run: the back key
// must not fall back to OK. The last row passes both, and the box without buttons ignores them.
TEST_F(MessageBoxTest, TheBackKeyRunsTheActionOfEachKindAndClosesTheBox) {
    const BackKeyCase cases[] = {
        {"one button: its OK action", Choice::Ok, true, true, {"ok"}},
        {"two buttons: the cancel action", Choice::OkAndCancel, true, true, {"cancel"}},
        {"two buttons without cancel: only closes", Choice::OkAndCancel, true, false, {}},
        {"no buttons: closes", Choice::None, true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's list lives through all rows, so it is emptied before each one.
        ran.clear();
        MessageBox::ShowMessage("t", "m", false, c.mode, c.withOk ? Mark("ok") : Callback<>(),
                                c.withCancel ? Mark("cancel") : Callback<>());
        // The box without buttons is another class with its own static handle. RefBase gives both
        // kinds one type, so the checks below serve every row.
        engine::RefBase shown = c.mode == Choice::None ? engine::RefBase(MessageBox::NoneWin)
                                                       : engine::RefBase(MessageBox::winBox);
        ASSERT_NE(shown.TryGetObject(), nullptr);
        // Exactly one entry also proves that the box of the previous row left none behind.
        ASSERT_EQ(stage->backKeys.UIWindowPool.size(), 1u);
        DialogStage::Back();
        Frames(1);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(shown.TryGetObject(), nullptr);
        EXPECT_TRUE(stage->backKeys.UIWindowPool.empty());
    }
}

TEST_F(MessageBoxTest, ATapAnywhereClosesTheBoxWithoutButtons) {
    MessageBox::ShowMessage("brul_提示", "brul_Quit", false, Choice::None);
    MessageBoxNoneWin* box = MessageBox::NoneWin.TryGet();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box->title), "Notice");
    EXPECT_EQ(TextOf(box->message), "Quit?\nReally");
    engine::PointerData tap;
    // Calls the trigger directly with a pointer-down event; no release is needed for the box to
    // close.
    box->eventTrigger.TryGet()->OnPointerDown(tap);
    Frames(1);
    EXPECT_EQ(MessageBox::NoneWin.TryGet(), nullptr);
}

// Showing a second box must not replace the first: each keeps its own action, and the back key
// reaches the newer one first.
TEST_F(MessageBoxTest, TwoBoxesCloseNewestFirst) {
    MessageBox::ShowMessage("t", "first", false, Choice::Ok, Mark("first"));
    engine::Ref<MessageBoxWin> first = MessageBox::winBox;
    MessageBox::ShowMessage("t", "second", false, Choice::Ok, Mark("second"));
    engine::Ref<MessageBoxWin> second = MessageBox::winBox;
    EXPECT_NE(first.TryGet(), second.TryGet());
    EXPECT_EQ(TextOf(MessageBox::winBox.TryGet()->message), "second");
    DialogStage::Back();
    Frames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_EQ(second.TryGet(), nullptr);
    // The older box is still alive after the first back press, and its action hasn't run.
    EXPECT_NE(first.TryGet(), nullptr);
    DialogStage::Back();
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(first.TryGet(), nullptr);
}

// The text after the prefix is the exception's own message, "boom", so the test covers both the
// logging and the passing on of the reason.
TEST_F(MessageBoxTest, AFailingBackKeyActionIsLoggedAndTheBoxStillCloses) {
    engine::test::ConsoleCapture console;
    MessageBox::ShowMessage("t", "m", false, Choice::Ok, Callback<>([] { throw std::runtime_error("boom"); }));
    engine::Ref<MessageBoxWin> box = MessageBox::winBox;
    DialogStage::Back();
    Frames(1);
    EXPECT_TRUE(console.Contains("messboxwin action error  boom", engine::LogKind::Error));
    EXPECT_EQ(box.TryGet(), nullptr);
}

// Pins the edges: 59.9 is cut down to 59 instead of rounding up to a minute, 60 is the first value
// in the minute form, 3600 stays in minutes, and -3 reads as zero.
TEST(MessageBoxTimeTest, ParseTimeCountsWholeSecondsAndMinutes) {
    const std::pair<float, const char*> cases[] = {
        {0, "0s"}, {59.9f, "59s"}, {60, "1:0"}, {65, "1:5"}, {3600, "60:0"}, {-3, "0s"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(MessageBoxTime::parseTime(seconds), text) << seconds;
}

TEST_F(MessageBoxTest, TheElapsedTimeBoxCountsUpWhateverCountDownIsPassed) {
    // The 30 passed here must have no effect on the display, which starts at "0s" further down.
    MessageBoxTime* box =
        MessageBox::ShowMessage("t", "brul_Quit", 30.0f, Choice::OkAndCancel, Mark("ok"), Mark("cancel"), Mark("over"));
    ASSERT_NE(box, nullptr);
    // Taken while the box exists, because the raw pointer can't be used to ask whether it has been
    // destroyed.
    engine::Ref<MessageBoxTime> ref(box);
    EXPECT_EQ(box->m_messageInfo, "brul_Quit");
    EXPECT_EQ(LabelOf(box->okBtn), "OK");
    EXPECT_EQ(LabelOf(box->cancelBtn), "Cancel");
    EXPECT_FALSE(Shown(box->okBtn2));
    EXPECT_EQ(TextOf(box->m_timeText), "0s");
    std::vector<std::string> shown;
    // Quarter-second frames: exact in binary, and below the engine's cap on one frame's time.
    for (int steps : {59 * 4, 4, 5 * 4}) {
        Frames(steps, 0.25);
        shown.push_back(TextOf(box->m_timeText));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"59s", "1:0", "1:5"}));

    // The event leads straight to CloseWin, not to the back-key handler, so none of the three
    // callbacks runs.
    EventManager::Instance().Broadcast(UIEventDefine::CloseCurrentForm);
    Frames(1);
    EXPECT_EQ(ref.TryGet(), nullptr);
    EXPECT_TRUE(ran.empty());
}

// The time box takes its back-key action from the mode: cancel with two buttons, OK with one.
TEST_F(MessageBoxTest, TheBackKeyClosesTheElapsedTimeBoxAndThenRunsItsAction) {
    for (Choice mode : {Choice::OkAndCancel, Choice::Ok}) {
        ran.clear();
        engine::Ref<MessageBoxTime> box(
            MessageBox::ShowMessage("t", "m", 0.0f, mode, Mark("ok"), Mark("cancel"), Mark("over")));
        DialogStage::Back();
        Frames(1);
        EXPECT_EQ(box.TryGet(), nullptr);
        // Comparing with a list of one name also shows that the "over" callback ran in neither
        // mode.
        EXPECT_EQ(ran, std::vector<std::string>{mode == Choice::Ok ? "ok" : "cancel"});
    }
    // A press closes it after the caller's action; a later CloseCurrentForm finds no box.
    engine::Ref<MessageBoxTime> pressed(
        MessageBox::ShowMessage("t", "m", 0.0f, Choice::Ok, Mark("pressed"), {}, {}));
    mbtest::Press(pressed.TryGet()->okBtn2);
    Frames(1);
    EXPECT_EQ(pressed.TryGet(), nullptr);
    // OnDestroyed has unregistered the closing handler by now, so the broadcast must pass without
    // touching the destroyed box.
    EventManager::Instance().Broadcast(UIEventDefine::CloseCurrentForm);
    EXPECT_EQ(ran.back(), "pressed");
}

// The frames the network layer would send, in order.
class RecordingQueue : public SendQueue {
public:
    // Keeps the frame in memory instead of sending it, so the test can look at its bytes.
    void Post(std::vector<std::uint8_t> frame) override { frames.push_back(std::move(frame)); }
    std::vector<std::vector<std::uint8_t>> frames;
};

// Reads four bytes as a number with the highest byte first: 00 00 00 0D gives 13. Each byte is
// widened to unsigned before the shift, as moving a large one up 24 places would overflow a signed
// int. The caller has to make sure that four bytes exist at `at`.
std::int32_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::int32_t>((std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                                     (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]});
}

// Showing the box also sends a request carrying the unlock id, so each row checks both the picture
// and the newest frame in the queue.
TEST_F(MessageBoxTest, TheUnlockBoxAsksForTheUnlockRateAndShowsTheGuildIconSmaller) {
    auto queue = std::make_shared<RecordingQueue>();
    // Has to be in place before the first box is shown, because ShowMessage causes the send.
    Networker::Instance().SetSendQueue(queue);
    struct Case {
        const char* icon;
        std::int32_t id;
        float scale;
    };
    for (const Case& c : {Case{"UI/union/union_icon_main", 12, 0.7f}, Case{"UI/Common/icon_unlock", 3, 1.0f}}) {
        SCOPED_TRACE(c.icon);
        ran.clear();
        MessageBox::ShowMessage("brul_提示", "brul_Quit", c.id, c.icon, "brul_Yes", Mark("ok"));
        MessageBoxUnlock* box = MessageBox::UnlockBox.TryGet();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(TextOf(box->IconText), "Yes");
        EXPECT_EQ(LabelOf(box->okBtn), "OK");
        EXPECT_EQ(box->Icon.TryGet()->sprite->Path(), std::string("Sprites/") + c.icon);
        // Exact comparison works because the expected scale and the one set by the box are the
        // same float constants.
        EXPECT_EQ(box->Icon.TryGet()->GetTransform()->LocalScale(), engine::Vector3(c.scale, c.scale, c.scale));
        // Guards the call below, since back() on an empty vector is undefined.
        ASSERT_FALSE(queue->frames.empty());
        const auto& frame = queue->frames.back();
        // The 16-byte header with the request's id, then its one field.
        ASSERT_EQ(frame.size(), 17u);
        EXPECT_EQ(WordAt(frame, 0), 13);
        EXPECT_EQ(WordAt(frame, 8), 102209);
        // The id is the single byte right after the 16 header bytes, which suffices for the values
        // 12 and 3 used here.
        EXPECT_EQ(frame[16], c.id);
        mbtest::Press(box->okBtn);
        Frames(1);
        EXPECT_EQ(ran, std::vector<std::string>{"ok"});
        EXPECT_EQ(MessageBox::UnlockBox.TryGet(), nullptr);
    }
    // The back key closes it the same way.
    MessageBox::ShowMessage("t", "m", 1, "UI/Common/icon_unlock", "x", Mark("back"));
    DialogStage::Back();
    Frames(1);
    EXPECT_EQ(ran.back(), "back");
    EXPECT_EQ(MessageBox::UnlockBox.TryGet(), nullptr);
}

// The manager's list can contain empty entries, so its size says nothing; an entry counts only
// when it holds a timer.
bool AnyLiveTimer() {
    for (const auto& t : TimerManager::Instance().Timers()) {
        if (t) return true;
    }
    return false;
}

// Uses vitality 3 of 5 so that the recovery line appears first, then changes the fake's values and
// expects the open box to follow.
TEST_F(MessageBoxTest, TheVitalityNoticeRefreshesEachSecondAndLeavesNoTimerBehind) {
    auto pve = std::make_shared<FakePveUi>();
    pve->vitality = 3;
    pve->vitalityCap = 5;
    pve->recoverTime = "01:00:00";
    pve->balloonCountdown = "00:10:00";
    // The notice reads the hooks at every rebuild, so later changes to `pve` reach the box without
    // being set again.
    HookSlot<PveUiHooks>::Set(pve);

    MessageBox::ShowVitalityTipMessage("brul_提示", Choice::Ok, Mark("ok"));
    engine::Ref<MessageBoxWin> box = MessageBox::winBox;
    ASSERT_NE(box.TryGet(), nullptr);
    EXPECT_EQ(TextOf(box.TryGet()->title), "Notice");
    EXPECT_EQ(TextOf(box.TryGet()->message), "Each battle costs 1\nRecovery in 01:00:00\nBalloons in 00:10:00");
    EXPECT_EQ(LabelOf(box.TryGet()->okBtn2), "OK");
    EXPECT_TRUE(AnyLiveTimer());

    pve->recoverTime = "00:59:59";
    // Advances the timers by one second directly, so no frames need to pass for the tick.
    TimerManager::Instance().FixedUpdate(1.0f);
    EXPECT_EQ(TextOf(box.TryGet()->message), "Each battle costs 1\nRecovery in 00:59:59\nBalloons in 00:10:00");
    pve->vitality = 5;  // at the cap: no recovery line
    TimerManager::Instance().FixedUpdate(1.0f);
    EXPECT_EQ(TextOf(box.TryGet()->message), "Each battle costs 1\nBalloons in 00:10:00");

    // The back key closes the notice through CloseWin, which removes its timer.
    DialogStage::Back();
    Frames(1);
    EXPECT_EQ(box.TryGet(), nullptr);
    EXPECT_FALSE(AnyLiveTimer());
    // An OK action was passed, yet the back key on this notice only closes it; in an ordinary
    // one-button box the same key would run that action.
    EXPECT_TRUE(ran.empty());

    // The OK button runs its action, closes the notice and removes the timer too.
    MessageBox::ShowVitalityTipMessage("brul_提示", Choice::Ok, Mark("ok"));
    mbtest::Press(MessageBox::winBox.TryGet()->okBtn2);
    Frames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"ok"});
    EXPECT_FALSE(AnyLiveTimer());
}

// Unlike the other boxes, this popup is hidden and shown again instead of being destroyed, so an
// action left from an earlier call could still be attached. Each call therefore has to replace the
// previous one.
TEST_F(MessageBoxTest, TheGoToPopupIsMadeOnceAndItsButtonRunsOnlyTheLatestAction) {
    MessageBox::ShowGoToPopup("brul_Yes", Mark("first"));
    UIMessagGoFaceForm* popup = MessageBox::GoFaceBox.TryGet();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->message), "brul_Yes");  // shown as given
    mbtest::Press(popup->cancelBtn);
    EXPECT_FALSE(popup->Owner()->ActiveSelf());
    // Cancel hides the popup without running the action.
    EXPECT_TRUE(ran.empty());

    MessageBox::ShowGoToPopup("go there", Mark("second"));
    // The same address proves that the second call reused the object.
    EXPECT_EQ(MessageBox::GoFaceBox.TryGet(), popup);
    EXPECT_TRUE(popup->Owner()->ActiveSelf());
    EXPECT_EQ(TextOf(popup->message), "go there");
    mbtest::Press(popup->GoBtn);
    // The list holds only "second", so "first" was dropped when the popup was shown again.
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_FALSE(popup->Owner()->ActiveSelf());

    MessageBox::ShowGoToPopup("again", Mark("third"));
    DialogStage::Back();  // the default back-key action hides it
    EXPECT_FALSE(popup->Owner()->ActiveSelf());
    // Hiding by the back key adds nothing to the list, so "third" didn't run.
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

// MessageBox only makes these two popups and passes the arguments on; the recording hooks stand
// for the code that fills them in.
TEST_F(MessageBoxTest, TheCardAndRewardKindPopupsAreHandedToTheirOwners) {
    std::vector<std::string> got;
    RecordingCardUiHooks::InSlot().onCardInfo = [&got](std::int32_t id, std::int32_t type, std::int32_t num,
                                                       const std::string& title, const std::string& content,
                                                       Callback<> ok) {
        got.push_back(std::to_string(id) + "/" + std::to_string(type) + "/" + std::to_string(num) + "/" + title + "/" +
                      content);
        // The card hook runs the callback it gets, while the reward hook below merely notes that
        // one was passed. This is why "card ok" is the sole name expected in `ran`.
        if (ok) ok.Invoke();
    };
    RecordingRewardPopupHooks::InSlot().onSetUp = [&got](const std::vector<std::int32_t>& types,
                                                         const std::vector<std::int32_t>& amounts, Callback<> ok) {
        // Notes the number of kinds and the second amount, so {0, 1} with {100, 50} becomes "bonus
        // 2 50 ok". at() throws if the list arrives too short.
        got.push_back("bonus " + std::to_string(types.size()) + " " + std::to_string(amounts.at(1)) +
                      (ok ? " ok" : ""));
    };
    MessageBox::ShowCardPopup(100042, 2, 3, "brul_提示", "brul_Quit", Mark("card ok"));
    ASSERT_NE(MessageBox::CardInfoBox.TryGet(), nullptr);
    EXPECT_TRUE(MessageBox::CardInfoBox.TryGet()->ActiveSelf());
    MessageBox::ShowRewardTypePopup({0, 1}, {100, 50}, Mark("bonus ok"));
    ASSERT_NE(MessageBox::BonusBox.TryGet(), nullptr);
    // The title and text arrive as keys, not translated, so looking them up is left to the
    // receiver.
    EXPECT_EQ(got, (std::vector<std::string>{"100042/2/3/brul_提示/brul_Quit", "bonus 2 50 ok"}));
    EXPECT_EQ(RecordingRewardPopupHooks::InSlot().CallCount("ShowRewardPopup"), 1);
    EXPECT_EQ(ran, std::vector<std::string>{"card ok"});
}

// The hook takes the mode as a plain number: 2 opens the box with both buttons, 0 the one without
// buttons and 1 the one with a lone OK.
TEST_F(MessageBoxTest, TheNetworkLayersHookShowsTheBoxOfEachMode) {
    auto hook = Hook<MessageBoxHook>::Get();
    ASSERT_NE(hook, nullptr);
    hook->ShowMessage("brul_提示", "brul_Quit", true, 2, Mark("ok"), Mark("cancel"), "brul_Yes", "");
    MessageBoxWin* box = MessageBox::winBox.TryGet();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Shown(box->okBtn));
    EXPECT_TRUE(Shown(box->cancelBtn));
    EXPECT_EQ(LabelOf(box->okBtn), "Yes");
    // The cancel label was passed as an empty string, so the default text appears.
    EXPECT_EQ(LabelOf(box->cancelBtn), "Cancel");
    hook->ShowMessage("brul_提示", "brul_Quit", false, 0, {}, {}, "", "");
    EXPECT_NE(MessageBox::NoneWin.TryGet(), nullptr);
    hook->ShowMessage("brul_提示", "brul_Quit", false, 1, Mark("one"), {}, "", "");
    EXPECT_TRUE(Shown(MessageBox::winBox.TryGet()->okBtn2));
    // Nothing has closed the first box, so a different address means that the last call made a new
    // one.
    EXPECT_NE(MessageBox::winBox.TryGet(), box);
}

}  // namespace MessageBox_test
