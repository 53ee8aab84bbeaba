/*
 * Opens the updater's message box through its static calls, taps its buttons with an input driver
 * and reads captions, positions and visibility back through the kit. Each test has its own fixture
 * with a box, a driver and a list; the actions handed to the box append their names to that list,
 * which shows what ran and in which order. The last test destroys the box and checks what the
 * static calls do without one.
 */
#include "updater/screens/UIMsgBoxForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/objects/SceneObject.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/updater/screens/MsgBoxTestKit.h"

namespace UpdateMsgBox_test {

using namespace engine;
using Quorvan::Update::UIMsgBoxForm;
using Quorvan::Update::test::MsgBoxKit;

class UpdaterMsgBox : public testing::Test {
protected:
    MsgBoxKit kit;
    InputDriver driver{engine::test::CurrentTestRuntime()};
    std::vector<std::string> ran;
    // The returned action copies the name but reaches the list through the fixture, so it must not
    // run after the test has ended.
    std::function<void()> Record(std::string what) {
        return [this, what] { ran.push_back(what); };
    }
};

TEST_F(UpdaterMsgBox, StartsHiddenAsTheLiveBox) {
    EXPECT_EQ(UIMsgBoxForm::Instance(), kit.form);
    EXPECT_FALSE(kit.form->IsShown());
    EXPECT_FLOAT_EQ(kit.form->OkBtnOldPos().x, -120.0f);
}

TEST_F(UpdaterMsgBox, OneButtonIsCentredAndTwoPutOkBackInItsPlace) {
    UIMsgBoxForm::Open("no network", "Exit", "", Record("ok1"), nullptr, true);
    EXPECT_TRUE(kit.form->IsShown());
    EXPECT_EQ(kit.TextAt("Label"), "no network");
    EXPECT_EQ(kit.TextAt("OkBtn/Label"), "Exit");
    EXPECT_FALSE(kit.ActiveAt("NoBtn"));
    EXPECT_FLOAT_EQ(kit.OkX(), 0.0f);

    // There is no Close between the two openings, so this proves that reopening moves OK from 0
    // back to -120 and brings the second button back.
    UIMsgBoxForm::Open("exit game?", "Sure", "Cancel", Record("ok2"), Record("no2"), true);
    EXPECT_FLOAT_EQ(kit.OkX(), -120.0f);
    EXPECT_TRUE(kit.ActiveAt("NoBtn"));
    EXPECT_EQ(kit.TextAt("NoBtn/Label"), "Cancel");
    EXPECT_EQ(kit.TextAt("Label"), "exit game?");
}

TEST_F(UpdaterMsgBox, TheButtonsRunTheActionsOfTheLatestOpening) {
    struct Case {
        const char* name;
        const char* tap;
        bool closed;
        bool withNoAction;
        std::vector<std::string> ran;
        bool shownAfter;
    };
    // The closing flag governs the OK button only: the third row passes false and the second
    // button still hides the box.
    const Case cases[] = {
        {"OK closing", MsgBoxKit::kOk, true, true, {"ok2"}, false},
        {"OK not closing", MsgBoxKit::kOk, false, true, {"ok2"}, true},
        {"second button", MsgBoxKit::kNo, false, true, {"no2"}, false},
        {"second button without an action", MsgBoxKit::kNo, true, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ran.clear();
        // This opening exists to be replaced. If the box kept any of its actions, ok1 or no1 would
        // turn up in the list.
        UIMsgBoxForm::Open("first", "A", "B", Record("ok1"), Record("no1"), true);
        UIMsgBoxForm::Open("second", "C", "D", Record("ok2"), c.withNoAction ? Record("no2") : nullptr, c.closed);
        ASSERT_TRUE(driver.Tap(c.tap));
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(kit.form->IsShown(), c.shownAfter);
        // Needed for the row that leaves the box open; for the other rows it checks that closing a
        // hidden box keeps it hidden.
        UIMsgBoxForm::Close();
        EXPECT_FALSE(kit.form->IsShown());
    }
}

TEST_F(UpdaterMsgBox, AnEmptyOkCaptionHidesTheCaption) {
    UIMsgBoxForm::Open("m", "", "", nullptr, nullptr, true);
    EXPECT_FALSE(kit.ActiveAt("OkBtn/Label"));
    // The same form is reused, so a caption hidden by one opening has to be switched on again by
    // the next.
    UIMsgBoxForm::Open("m", "Go", "", nullptr, nullptr, true);
    EXPECT_TRUE(kit.ActiveAt("OkBtn/Label"));
}

TEST_F(UpdaterMsgBox, AnActionMayOpenTheBoxAgain) {
    // The first box is set to close on OK, yet its action opens a new question. Hiding the box
    // after the action had run would take the new question away with it.
    UIMsgBoxForm::Open("first", "Retry", "", [this] {
        UIMsgBoxForm::Open("again", "Exit", "", Record("exit"), nullptr, true);
    }, nullptr, true);
    ASSERT_TRUE(driver.Tap(MsgBoxKit::kOk));
    EXPECT_TRUE(kit.form->IsShown());
    EXPECT_EQ(kit.TextAt("Label"), "again");
    ASSERT_TRUE(driver.Tap(MsgBoxKit::kOk));
    EXPECT_EQ(ran, (std::vector<std::string>{"exit"}));
}

TEST_F(UpdaterMsgBox, ADestroyedBoxIsNoLongerLiveAndOpeningWithoutOneIsLogged) {
    SceneObject::Destroy(kit.form->Owner());
    engine::test::CurrentTestRuntime().StepFrames(1, 1.0 / 30.0);
    EXPECT_EQ(UIMsgBoxForm::Instance(), nullptr);
    // With no live box this call has to pass quietly; the log is captured only afterwards, for the
    // opening.
    UIMsgBoxForm::Close();
    engine::test::ConsoleCapture console;
    UIMsgBoxForm::Open("lost question", "OK", "", Record("ok"), nullptr, true);
    EXPECT_TRUE(console.Contains("lost question", LogKind::Error));
    // The question is logged but not answered on the player's behalf: the OK action does not run.
    EXPECT_TRUE(ran.empty());
}

}  // namespace UpdateMsgBox_test
