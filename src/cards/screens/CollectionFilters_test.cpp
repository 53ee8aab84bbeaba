/*
 * Tests the cost and race buttons on small templates built in code, without the real screens. Each
 * test makes its widgets, lets a frame pass so that OnStarted runs, then presses buttons or calls
 * methods and checks sprites, colours, stored preferences and reported values. All widgets of a
 * test report into one list, which therefore also shows the order of the clicks. The tests play
 * the screen's part themselves by sending the broadcasts and calling CancelSelect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/screens/ManaFilter.h"
#include "cards/screens/RaceFilter.h"
#include "cards/screens/UIRaceSelectForm.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/cards/screens/CardWidgetsTestFixture.h"
#include "ui/tool/UITool.h"

namespace CollectionFilters_test {

class FiltersTest : public cardwidgetstest::CardWidgetsTest {
protected:
    // Builds the template under a fresh UI object and returns the T on its root object. Null means
    // that creation failed or the root has no T, so tests assert on the result before using it.
    template <class T>
    T* Make(engine::TemplateBuilder& b) {
        engine::SceneObject* made = UITool::CreateObject(b.Build(), engine::SceneObject::CreateUi("Screen")->GetTransform());
        return made != nullptr ? made->GetComponent<T>() : nullptr;
    }
    // Captures the fixture, so the callback must not be called after the test has ended.
    Callback<std::int32_t> Reporter() {
        return Callback<std::int32_t>([this](std::int32_t v) { reported.push_back(v); });
    }
    // The default -99 keeps a key that was never written apart from a stored 0 or 1.
    static int Pref(const std::string& key) { return engine::Prefs::GetInt(key, -99); }

    std::vector<std::int32_t> reported;
};

using ManaFilterTest = FiltersTest;
using RaceFilterTest = FiltersTest;

TEST_F(ManaFilterTest, ReportsItsValueEachClickAndNeverUnselectsItself) {
    engine::TemplateBuilder b("Templates/UI/CardManager/ManaTest");
    auto root = b.Root("Cost2");
    root.Add("Image");
    root.Add("Button");
    root.Add("ManaFilter").Set("ManaFilterIndex", 2);
    // The widget gets no reference to this text from the template; the check of numText below
    // shows that it was found in the object tree.
    root.Child("Text").Add("Text");
    ManaFilter* mana = Make<ManaFilter>(b);
    ASSERT_NE(mana, nullptr);
    EXPECT_NE(mana->numText.TryGet(), nullptr);
    mana->SelectMana = Reporter();
    // ManaFilter binds its click in OnStarted, so a press before this frame would report nothing.
    Frames(1);
    mana->ManaBtn.TryGet()->Press();
    EXPECT_EQ(SpriteOf(mana->ManaImage.TryGet()), "Sprites/UI/Common/button_choose_down");
    mana->ManaBtn.TryGet()->Press();
    EXPECT_EQ(reported, (std::vector<std::int32_t>{2, 2})) << "a selected button reports its value again";
    EXPECT_EQ(SpriteOf(mana->ManaImage.TryGet()), "Sprites/UI/Common/button_choose_down");
    mana->CancelSelect();
    EXPECT_EQ(SpriteOf(mana->ManaImage.TryGet()), "Sprites/UI/Common/button_choose_up");
}

TEST_F(RaceFilterTest, TabsFollowTheRaceBroadcastAndIgnoreClicksOnTheSelectedOne) {
    std::vector<UIRaceSelectForm*> tabs;
    for (int race : {-1, 0, 3}) {
        // Adding 1 gives the template names the endings 0, 1 and 4, so each tab has a template of
        // its own.
        engine::TemplateBuilder b("Templates/UI/CardManager/UIRaceSelectFormTest" + std::to_string(race + 1));
        auto root = b.Root("UIRaceSelectForm");
        root.Add("Button");
        root.Child("Bg").Add("Image").Set("color", engine::Color(0.2f, 0.4f, 0.6f, 1));
        root.Child("Race").Add("Image");
        root.Add("UIRaceSelectForm").Ref("RaceIcon", "Race", "Image").Ref("BgIcon", "Bg", "Image").Ref("RaceFilterBtn", "", "Button");
        UIRaceSelectForm* tab = Make<UIRaceSelectForm>(b);
        ASSERT_NE(tab, nullptr);
        // Already transparent before any frame has passed, because OnCreated turns the highlight
        // off; the template set an alpha of 1.
        EXPECT_FLOAT_EQ(tab->BgIcon.TryGet()->GetColor().a, 0.0f);
        tab->SelectRace = Reporter();
        tabs.push_back(tab);
    }
    // The tabs register for the race broadcast in OnStarted, so this frame has to come before the
    // first Broadcast.
    Frames(1);
    for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i]->Refresh(std::vector<int>{-1, 0, 3}[i]);
    EXPECT_EQ(SpriteOf(tabs[0]->RaceIcon.TryGet()), "Sprites/UI/Common/btn_race_img_L");
    EXPECT_EQ(SpriteOf(tabs[2]->RaceIcon.TryGet()), "Sprites/UI/Common/btn_race_img3_L");
    const auto alphas = [&] {
        std::vector<float> out;
        for (auto* t : tabs) out.push_back(t->BgIcon.TryGet()->GetColor().a);
        return out;
    };
    // Reaches all three tabs, but -1 matches the first one alone, hence the alphas 1, 0, 0.
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshRace, std::int32_t{-1});
    EXPECT_EQ(alphas(), (std::vector<float>{1, 0, 0}));
    EXPECT_TRUE(tabs[0]->isSelected);
    tabs[0]->RaceFilterBtn.TryGet()->Press();
    EXPECT_TRUE(reported.empty()) << "the selected tab ignores its click";
    // Tab 3 is not selected yet, so its click is reported and stored. The first tab stays selected
    // until the next broadcast.
    tabs[2]->RaceFilterBtn.TryGet()->Press();
    EXPECT_EQ(reported, std::vector<std::int32_t>{3});
    EXPECT_EQ(Pref("Race3"), 1);
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshRace, std::int32_t{3});
    EXPECT_EQ(alphas(), (std::vector<float>{0, 0, 1}));
    EXPECT_FLOAT_EQ(tabs[2]->BgIcon.TryGet()->GetColor().b, 0.6f) << "the highlight keeps its colour";
    // The broadcast of 3 has already cleared this tab's flag; the call is made for the stored
    // value, which must become 0.
    tabs[0]->CancelSelect();
    EXPECT_EQ(Pref("Race-1"), 0);
    // The tab is no longer selected, so this press counts and adds -1 after the 3.
    tabs[0]->RaceFilterBtn.TryGet()->Press();
    EXPECT_EQ(Pref("Race-1"), 1);
    EXPECT_EQ(reported, (std::vector<std::int32_t>{3, -1}));
}

TEST_F(RaceFilterTest, ShardRaceButtonIsLockedUntilRefreshedAndSelectedOnlyOnce) {
    // The name suffix keeps the two templates apart. Image and Button both go on RaceItem because
    // the widget takes its button from the icon's object.
    const auto button = [this](const std::string& name) {
        engine::TemplateBuilder b("Templates/UI/CardManager/RaceGrooveTest" + name);
        auto root = b.Root("RaceGroove");
        root.Child("RaceItem").Add("Image");
        root.Child("RaceItem").Add("Button");
        root.Child("LimitIcon").Add("Image");
        root.Add("RaceFilter");
        return Make<RaceFilter>(b);
    };
    RaceFilter* locked = button("Locked");
    RaceFilter* all = button("All");
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(all, nullptr);
    locked->SelectRace = Reporter();
    all->SelectRace = Reporter();
    // OnStarted applies the lock: neither button has been refreshed yet, so the first must now be
    // disabled and tinted.
    Frames(1);
    EXPECT_FALSE(locked->RaceFilterBtn.TryGet()->interactable);
    EXPECT_EQ(locked->IconImage.TryGet()->GetColor(), engine::Color(0, 0, 0, 0.5f));
    // Called directly and not through a press, so that the widget's own lock check is tested and
    // not the disabled button.
    locked->FilterCard();
    EXPECT_TRUE(reported.empty()) << "a locked button reports nothing";

    // Unlocks the button and draws it unselected; race -1 has no number in its sprite name.
    all->Refresh(-1);
    EXPECT_FALSE(all->LimteIcon.TryGet()->Owner()->ActiveSelf());
    EXPECT_EQ(SpriteOf(all->IconImage.TryGet()), "Sprites/UI/Common/btn_race_img_n");
    EXPECT_EQ(all->IconImage.TryGet()->GetColor(), engine::Color(0.494f, 0.494f, 0.494f, 1));
    all->RaceFilterBtn.TryGet()->Press();
    EXPECT_EQ(reported, std::vector<std::int32_t>{-1});
    EXPECT_EQ(SpriteOf(all->IconImage.TryGet()), "Sprites/UI/Common/btn_race_img_L");
    EXPECT_EQ(all->IconImage.TryGet()->GetColor(), engine::Color::white);
    EXPECT_FALSE(all->RaceFilterBtn.TryGet()->interactable);
    EXPECT_EQ(Pref("Race-1"), 1);
    // The button is disabled by now, so a direct call is needed to reach the check for an earlier
    // selection.
    all->FilterCard();
    EXPECT_EQ(reported.size(), 1u) << "a selected button ignores its click";
    // Must bring back the grey sprite, the stored 0 and a clickable button, since the press above
    // changed all three.
    all->CancelSelect();
    EXPECT_EQ(SpriteOf(all->IconImage.TryGet()), "Sprites/UI/Common/btn_race_img_n");
    EXPECT_EQ(Pref("Race-1"), 0);
    EXPECT_TRUE(all->RaceFilterBtn.TryGet()->interactable);
    EXPECT_EQ(RaceFilter::SpriteName(4, true), "UI/Common/btn_race_img4_L");
}

}  // namespace CollectionFilters_test
