/*
 * Each test drives one bar built by hand from scene objects, with the pack supplied by a fake
 * service and the thresholds and claims by small tables. The first two tests loop over cases: they
 * set the inputs, spoil the outputs, call RefreshSlider directly and compare what the widgets and
 * rolls hold. The cases of a loop share one bar, so whatever a case depends on has to be set again
 * inside the loop.
 */
#include "rewards/welfare/UISliderChange.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/core/GameCenter.h"
#include "app/player/Player.h"
#include "app/player/PlayerRulesHooks.h"
#include "support/app/player/PlayerTestTables.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "rewards/RewardsServices.h"
#include "support/RecordingRewardsServices.h"
#include "rewards/RewardsSetup.h"
#include "rewards/welfare/IntegralSystem.h"
#include "ui/anim/UITextChangeValue.h"

namespace UISliderChange_test {

class PackOnSale : public RecordingRewardsServices {
public:
    // A negative mark answers null, which the bar treats like a mark of 0; a mark of 0 still
    // answers a row, so both paths are covered.
    std::shared_ptr<T_cardshopResolve> CurrentPurchasePack() override {
        if (mark < 0) return nullptr;
        auto row = std::make_shared<T_cardshopResolve>();
        row->SetMark(mark);
        return row;
    }
    std::int32_t mark = -1;  // none: no shop screen
};

class UISliderChangeTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        InstallRewards();
        // Set after InstallRewards, so that the fake is the service in place when a refresh asks
        // for the pack.
        AppHook<RewardsServices>::Set(shop);
        GameCenter::integralSystem = std::make_unique<IntegralSystem>();
        engine::SceneObject* root = engine::SceneObject::CreateUi("PointsBar");
        root->AddComponent<engine::Text>();
        // The roll has to be on the object before the bar is added: the bar looks it up once, in
        // OnCreated, and keeps what it found.
        roll = root->AddComponent<UITextChangeValue>();
        bar = root->AddComponent<UISliderChange>();
        bar->m_value = Child<engine::Text>(root, "value");
        bar->m_rate = Child<engine::Text>(root, "rate");
        bar->m_tips = Child<engine::Text>(root, "tips");
        bar->m_slider = Child<engine::Slider>(root, "slider");
        bar->m_btn = Child<engine::Button>(root, "button");
        packRoll = Child<UITextChangeValue>(root, "pack");
        bar->pointChange = packRoll;
    }
    void TearDown() override {
        GameCenter::integralSystem.reset();
        SrcFactory::Reset();
        AppHook<RewardsServices>::Reset();
        AppHook<PlayerRulesHooks>::Reset();
        Player::ResetStatics();
        AppTest::TearDown();
    }

    template <class T>
    static T* Child(engine::SceneObject* root, const std::string& name) {
        engine::SceneObject* o = engine::SceneObject::CreateUi(name);
        o->GetTransform()->SetParent(root->GetTransform(), false);
        return o->AddComponent<T>();
    }
    // Ids count from 1 in the order given, so conditions {100, 200, 300} become rows 1, 2 and 3,
    // the ids that Claim takes.
    static void Rows(const std::vector<std::int32_t>& conditions) {
        auto table = playertest::Table(SrcFactory::t_integralContainer);
        std::int32_t id = 0;
        for (std::int32_t condition : conditions) {
            auto row = std::make_shared<T_integralResolve>();
            row->SetId(++id);
            row->SetCondition(condition);
            table->Put(row);
        }
    }
    static void Claim(const std::set<std::int32_t>& ids) {
        std::vector<std::shared_ptr<CardPointRewardInfo>> list;
        for (std::int32_t id : ids) {
            auto info = std::make_shared<CardPointRewardInfo>();
            info->RewardId(id);
            list.push_back(info);
        }
        CurrentIntegralSystem()->SetIntegralRewards(list);
    }

    std::shared_ptr<PackOnSale> shop = std::make_shared<PackOnSale>();
    UISliderChange* bar = nullptr;
    UITextChangeValue* roll = nullptr;
    UITextChangeValue* packRoll = nullptr;
};

// In the second case rows 1 and 2 are claimed, so row 3 gives the threshold 300, and 150 points
// fill half the bar. With every row claimed the last row still counts: 450 points reach its 300
// and the button is on, while 150 leave it off.
TEST_F(UISliderChangeTest, TheThresholdIsTheFirstUnclaimedRowsOrTheLastRowsCondition) {
    const struct {
        std::string name;
        std::vector<std::int32_t> conditions;
        std::set<std::int32_t> claimed;
        std::int32_t points;
        std::string rate;
        float progress;
        bool button;
    } cases[] = {
        {"nothing claimed", {100, 200, 300}, {}, 50, "100", 0.5f, false},
        {"rows 1 and 2 claimed", {100, 200, 300}, {1, 2}, 150, "300", 0.5f, false},
        {"a later row claimed first", {100, 200, 300}, {2}, 100, "100", 1.0f, true},
        {"all claimed, points above the last", {100, 200, 300}, {1, 2, 3}, 450, "300", 1.0f, true},
        {"all claimed, points below the last", {100, 200, 300}, {1, 2, 3}, 150, "300", 0.5f, false},
        {"a threshold of 0 is reached", {0, 200}, {}, 0, "0", 1.0f, true},
        {"an empty table has no threshold", {}, {}, 80, "", 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rows(c.conditions);
        // Drops the claims of the case before. Ids start at 1 again in each case, so a leftover
        // claim on row 1 would move the next threshold.
        CurrentIntegralSystem()->UnInitialization();
        Claim(c.claimed);
        Player::PlayerData->Points = c.points;
        // The text, the slider and the button start from values the case does not expect, so a
        // refresh that skips one of them fails.
        bar->m_rate.TryGet()->SetText("stale");
        bar->m_slider.TryGet()->SetValue(0.7f);
        bar->m_btn.TryGet()->SetEnabled(!c.button);
        bar->RefreshSlider();
        EXPECT_EQ(bar->m_rate.TryGet()->text, c.rate);
        EXPECT_FLOAT_EQ(bar->m_slider.TryGet()->GetValue(), c.progress);
        EXPECT_EQ(bar->m_btn.TryGet()->Enabled(), c.button);
    }
}

// A roll runs when its two ends differ. Shown "40" with 90 points rolls from 40 to 90, shown "90"
// stays still, and "4x" rolls from 0 because it is no whole number.
TEST_F(UISliderChangeTest, RollsOnlyWhatChanged) {
    Rows({100});
    const struct {
        std::string name;
        std::string shown;
        std::int32_t points;
        std::int32_t mark;  // -1: no pack on sale
        bool pointsRoll;
        std::int32_t rollFrom;
        bool packRolls;
    } cases[] = {
        {"shown below the points", "40", 90, 25, true, 40, true},
        {"shown equal to the points", "90", 90, 25, false, 90, true},
        {"a pack of no points", "40", 90, 0, true, 40, false},
        {"no shop screen", "40", 90, -1, true, 40, false},
        {"a shown text that is no number", "4x", 90, 0, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bar->m_value.TryGet()->SetText(c.shown);
        Player::PlayerData->Points = c.points;
        shop->mark = c.mark;
        // Both rolls start with leftover text, which the refresh has to clear even where nothing
        // rolls.
        roll->additional = packRoll->additional = "stale";
        bar->RefreshSlider();
        EXPECT_EQ(roll->isStart, c.pointsRoll);
        EXPECT_EQ(roll->startValue, c.rollFrom);
        EXPECT_EQ(roll->endValue, c.points);
        EXPECT_EQ(packRoll->isStart, c.packRolls);
        EXPECT_EQ(packRoll->endValue, c.mark < 0 ? 0 : c.mark);
        EXPECT_TRUE(roll->additional.empty());
        EXPECT_TRUE(packRoll->additional.empty());
    }
}

TEST_F(UISliderChangeTest, InstanceFollowsTheBarThatWokeLastAndEmptiesWhenItIsDestroyed) {
    EXPECT_EQ(UISliderChange::Instance.TryGet(), bar);
    EXPECT_EQ(bar->m_textChange.TryGet(), roll);
    engine::SceneObject::Destroy(bar->Owner());
    // The frame lets a destruction that is put off to the frame's end take place. From here on
    // `bar` may dangle, so the check reads Instance alone.
    Frames(1);
    EXPECT_EQ(UISliderChange::Instance.TryGet(), nullptr);
}

}  // namespace UISliderChange_test
