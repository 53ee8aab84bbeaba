/*
 * Checks the loading form as opened by the UI manager, with time advanced only by stepping frames.
 * The fixture opens the form and hides it again, so a test sets the progress it needs and then
 * calls Show itself. Progress is sent as an event, not set on the form, so the subscription made
 * in OnInit is exercised too. Expected bar values follow from counting one hundredth per frame.
 */
#include "ui/dialogs/UILoadingForm.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/Root.h"
#include "foundation/UIEventDefine.h"
#include "support/ScopedRuntime.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/framework/UIManager.h"
#include "support/hooks/RecordingAppUiHooks.h"
#include "ui/lang/LanguageTool.h"

namespace UILoadingForm_test {

// The fixed step makes the timing exact: 30 frames are one second, whatever the machine's speed.
void Frames(int n) { engine::test::CurrentTestRuntime().StepFrames(n, 1.0 / 30.0); }

class UILoadingFormTest : public testing::Test {
protected:
    void SetUp() override {
        uitest::UseRepoResources();
        std::vector<uitest::LangRow> rows;
        for (int i = 0; i < 9; ++i) {
            rows.push_back({.key = "brul_TextAni" + std::to_string(i), .en = "Hint " + std::to_string(i)});
        }
        // The texts and the root must be ready before the form is shown, since OnShow reads a hint
        // and gets its routine runner from Root.
        uitest::LoadLanguageTable(rows);
        LanguageTool::LoadingLanguage();
        Root::Initialize();
        UIManager::Initialize();
        form = UIManager::Instance().Open<UILoadingForm>(UILevelDefine::KUp);
        ASSERT_NE(form, nullptr);
        form->Hide();
        // Cleared after the hide, because OnHide calls StartTips and the tests count those calls
        // from zero.
        RecordingAppUiHooks::InSlot().calls.clear();
    }

    static void Send(float value) {
        EventManager::Instance().Broadcast(UIEventDefine::UILOADINGFORM_UPDATEVALUE, value);
    }
    float Bar() const { return form->ProgressSlider()->GetValue(); }

    std::shared_ptr<UILoadingForm> form;
};

TEST_F(UILoadingFormTest, FindsItsElementsAndFillsItsParent) {
    EXPECT_NE(form->BackImage(), nullptr);
    EXPECT_NE(form->ProgressSlider(), nullptr);
    EXPECT_NE(form->ForgroundImage(), nullptr);
    EXPECT_NE(form->LightImage(), nullptr);
    EXPECT_NE(form->LoadingTextText(), nullptr);
    EXPECT_EQ(form->maxnum, 3);
    EXPECT_EQ(form->CurrentEntity()->GetTransform()->Parent()->Owner()->Name(), "CanvasUp");
}

TEST_F(UILoadingFormTest, TheFirstShowingWaitsOneFrameThenRunsDownAndHidesAtThree) {
    form->Show();
    // Still full: with zero progress the routine suspends before its first decrement.
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(Bar(), 0.99f);
    // 95 more steps take d from 99 to 4, one above the end mark.
    Frames(95);
    EXPECT_TRUE(form->IsShow());
    EXPECT_FLOAT_EQ(Bar(), 0.04f);
    EXPECT_EQ(RecordingAppUiHooks::InSlot().CallCount("StartTips"), 0);
    Frames(1);  // the 97th decrement: d is 3
    EXPECT_FALSE(form->IsShow());
    EXPECT_FLOAT_EQ(Bar(), 0.03f);
    EXPECT_EQ(form->ForgroundImage()->GetTransform()->LocalScale(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(RecordingAppUiHooks::InSlot().CallCount("StartTips"), 1);
    // A later progress value does not start the bar again.
    Send(0.5f);
    // The routine has ended and SetValue does not touch the slider, so the bar stays where it
    // stopped.
    Frames(5);
    EXPECT_FLOAT_EQ(Bar(), 0.03f);
}

TEST_F(UILoadingFormTest, SomeProgressStartsTheBarInTheShowingFrame) {
    Send(0.5f);
    form->Show();
    // The first decrement happens inside Show, so 96 frames are enough here, against 97 with no
    // progress.
    EXPECT_FLOAT_EQ(Bar(), 0.99f);
    Frames(96);
    EXPECT_FALSE(form->IsShow());
}

TEST_F(UILoadingFormTest, AStoredValueOfNinetyFivePercentKeepsTheBarFull) {
    Send(0.95f);
    form->Show();
    // More than twice the 97 steps of a full run, so a bar that had started would have hidden the
    // form by now.
    Frames(200);
    EXPECT_TRUE(form->IsShow());
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_EQ(form->ForgroundImage()->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
}

TEST_F(UILoadingFormTest, ProgressValuesAreClamped) {
    struct Case {
        float sent;
        float stored;
    };
    for (const Case& c : {Case{1.5f, 1.0f}, Case{-2.0f, 0.0f}, Case{0.25f, 0.25f}}) {
        Send(c.sent);
        EXPECT_FLOAT_EQ(form->progrees, c.stored) << c.sent;
    }
}

TEST_F(UILoadingFormTest, TheHintIsOneOfNineKeysWithDotsCyclingEveryThreeTenths) {
    std::set<std::string> seen;
    // A fixed seed makes the sixty picks repeatable, so the check for more than four different
    // hints does not depend on luck.
    engine::Random::Seed(3);
    for (int i = 0; i < 60; ++i) {
        form->Show();
        seen.insert(form->st);
        form->Hide();
    }
    for (const auto& hint : seen) EXPECT_EQ(hint.rfind("Hint ", 0), 0u) << hint;
    EXPECT_GT(seen.size(), 4u);
    EXPECT_LE(seen.size(), 9u);

    Send(0.95f);  // keep the screen up
    form->Show();
    // The loop above steps no frames, so the dot count has not moved and the first change below
    // shows a single dot.
    const std::string st = form->st;
    engine::Text* label = form->LoadingTextText();
    EXPECT_EQ(label->GetText(), st);
    // 1/30 s frames: the ninth frame's sum first reaches 0.3 s.
    Frames(8);
    EXPECT_EQ(label->GetText(), st);
    Frames(1);
    EXPECT_EQ(label->GetText(), st + ".");
    Frames(9);
    EXPECT_EQ(label->GetText(), st + "..");
    Frames(9);
    EXPECT_EQ(label->GetText(), st + "...");
    Frames(9);
    EXPECT_EQ(label->GetText(), st);
    // Hiding stops the dots.
    form->Hide();
    // 30 frames hold three full intervals, so dots that were still running would have grown to
    // three.
    Frames(30);
    EXPECT_EQ(label->GetText(), st);
}

TEST_F(UILoadingFormTest, TheBackgroundArrivesAsynchronously) {
    EXPECT_TRUE(engine::AssetCatalog::Current().WasRequested(UILoadingForm::kBackSprite));
    EXPECT_FALSE(form->BackImage()->Enabled());
    UIManager::Instance().CloseWindow<UILoadingForm>();
    // The fixture's reference has to go as well as the manager's, so that the old form is released
    // before the next Open, which must request the sprite again.
    form.reset();
    engine::AssetCatalog::Current().AnySprite(true);
    auto again = UIManager::Instance().Open<UILoadingForm>(UILevelDefine::KUp);
    Frames(2);
    EXPECT_TRUE(again->BackImage()->Enabled());
    EXPECT_NE(again->BackImage()->sprite, nullptr);
}

TEST_F(UILoadingFormTest, ADroppedFormNoLongerHearsProgress) {
    std::weak_ptr<UILoadingForm> weak = form;
    UIManager::Instance().CloseWindow<UILoadingForm>();
    form.reset();
    // Expiry shows that neither the event handler nor the load callback owns the form; the zero
    // handler count then shows that the form took its handler with it.
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(EventManager::Instance().HandlerCount(engine::EnumValue(UIEventDefine::UILOADINGFORM_UPDATEVALUE)), 0u);
    Send(0.5f);  // nothing left to call
    Frames(1);
}

}  // namespace UILoadingForm_test
