/*
 * Opens a WarMap over two one-stage pages and checks what it shows and sends for buying vitality,
 * regaining it, balloons, stage rewards and the journey task. The fixture loads the tables,
 * installs the task hook and the main system, and only then opens the screen. A test then changes
 * player data, PvE state, hook answers or tables, calls a handler or broadcasts an event, and
 * reads the widgets, the state or the messages sent. Because one open map serves a whole test,
 * later steps also see what earlier ones left behind.
 */
#include <gtest/gtest.h>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TaskHooks.h"
#include "app/profile/Balloon.h"
#include "config/tables/PveTables.h"
#include "config/tables/TaskTables.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/task/TaskMessages.h"
#include "protocol/vitality/VitalityMessages.h"
#include "pve/screens/ViewTools.h"
#include "support/pve/screens/WarMapTestFixture.h"
#include "support/hooks/RecordingCardUiHooks.h"
#include "ui/lang/LanguageTool.h"
#include "support/hooks/RecordingTaskHooks.h"

namespace WarMapRewards_test {

using pveview::WarMap;
using warmaptest::PageSpec;
using warmaptest::StageSpec;

// Answers for kind 6 alone; other kinds get an empty optional. The values are read at the moment
// of the call, so a test can change them between two getAchievement() calls on the same map.
class JourneyTasks : public RecordingTaskHooks {
public:
    std::optional<AchievementRate> AchievementInfo(std::int32_t kind) override {
        if (kind != 6) return std::nullopt;
        return AchievementRate{rate, reward};
    }
    // Progress of the journey task, on the same scale as the thresholds given to Journey().
    std::int32_t rate = 0;
    std::int32_t reward = 0;
};

class WarMapRewardsTest : public warmaptest::WarMapTest {
protected:
    // Everything is in place before Open(), so whatever the screen reads while opening comes from
    // this setup. If the map is null the fatal assertion keeps the test body from running, which
    // is why the tests use `map` without checking it.
    void SetUp() override {
        WarMapTest::SetUp();
        Stages({{.id = "1_1", .unlock = 1}, {.id = "1_2"}});
        Pages({{101, 1, "[\"1_1\"]"}, {102, 1, "[\"1_2\"]"}});
        EnergyRows();
        // The vitality tests lean on this cap: 998 is one point below it and 999 is exactly at it.
        GameData([](MiscGameData& d) { d.VitalityCap = 999; });
        AppHook<TaskHooks>::Set(tasks);
        GameCenter::gameMainSystem = std::make_unique<GameMainSystem>();
        map = Open();
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override {
        // The hook slot and gameMainSystem are static and outlive the fixture, so they are emptied
        // here to keep this test's objects out of the next test.
        AppHook<TaskHooks>::Reset();
        GameCenter::gameMainSystem.reset();
        WarMapTest::TearDown();
    }
    // The journey task of campaign 1 (kind 6) with its thresholds, each step paying `type` x 10.
    void Journey(std::vector<std::int32_t> thresholds, std::int32_t type = 0) {
        T_taskBean row;
        row.SetId(6);
        // The two lists run in parallel. Thresholds {5, 10, 20} give times "[5,10,20]" and rewards
        // "[900,901,902]", and the loop further down creates reward rows under those same ids, so
        // both loops must keep the 900 + i numbering.
        std::string times = "[";
        std::string rewards = "[";
        for (std::size_t i = 0; i < thresholds.size(); ++i) {
            times += (i ? "," : "") + std::to_string(thresholds[i]);
            rewards += (i ? "," : "") + std::to_string(900 + i);
        }
        row.SetTaskTimes(times + "]");
        row.SetTaskReward(rewards + "]");
        row.SetAutoClaim(1);
        LoadTable(SrcFactory::t_taskContainer, std::vector<T_taskBean>{row});
        std::vector<T_taskrewardBean> steps;
        for (std::size_t i = 0; i < thresholds.size(); ++i) {
            T_taskrewardBean step;
            step.SetId(static_cast<std::int32_t>(900 + i));
            // One pair of type and amount, for example "[[0,10]]". The amount is what the "x 10"
            // check on the reward text reads.
            step.SetTaskReward("[[" + std::to_string(type) + ",10]]");
            steps.push_back(step);
        }
        LoadTable(SrcFactory::t_taskrewardContainer, steps);
    }
    float Bar() const { return map->journeyBar->value; }
    // Ownership is shared with the hook slot, so writing to tasks->rate or tasks->reward changes
    // what the installed hook answers.
    std::shared_ptr<JourneyTasks> tasks = std::make_shared<JourneyTasks>();
    WarMap* map = nullptr;
};

// Walks the three outcomes of pressing the button: a purchase on offer, the daily limit reached,
// and vitality already at the cap. Two purchases today still allow another, while three do not.
TEST_F(WarMapRewardsTest, TheVitalityButtonOpensThePurchaseOrTheLimitOrTheMaximumMessage) {
    struct Case {
        std::int32_t vitality;
        std::int32_t bought;
        std::string body;  // "" for the maximum message
        bool enabled;
    };
    const Case cases[] = {
        {998, 2, LanguageTool::GetTextByKey("brul_活力购买提示", 30, 23, 1), true},
        {998, 3, LanguageTool::GetTextByKey("brul_今日购买活力次数已达上限"), false},
        {999, 0, "", false},
    };
    for (const Case& c : cases) {
        Player::PlayerData->Vitality = c.vitality;
        Player::PlayerData->TodayBuyEnergyCount = c.bought;
        // Hidden again for each row, so a panel left open by the row before cannot satisfy the
        // check.
        pveviewtools::Show(map->energyPanel, false);
        map->OnClickEnergyBtn();
        Frames(1);
        // At 999 of 999 the message box has to come instead of the panel, so the panel must stay
        // hidden.
        if (c.body.empty()) {
            EXPECT_FALSE(pveviewtools::Shown(map->energyPanel));
            ExpectOkBoxThenClose(LanguageTool::GetTextByKey("brul_提示"),
                                 LanguageTool::GetTextByKey("brul_UI_MessageBox_MaxMpValue"));
            continue;
        }
        EXPECT_TRUE(pveviewtools::Shown(map->energyPanel)) << c.bought;
        EXPECT_EQ(map->energyBody->text, c.body);
        EXPECT_EQ(map->energyBuyBtn->interactable, c.enabled);
        // Sent messages pile up over the rows, so each row compares against the count taken just
        // before its own press.
        const std::size_t before = SentOf(ReqBuyVitalityMessage::ID).size();
        // Calls the handler directly, past the button's interactable flag, so in the limit row the
        // handler itself has to refuse to send.
        map->OnClickBuyEnergyBtn();
        const auto sent = SentOf(ReqBuyVitalityMessage::ID);
        EXPECT_EQ(sent.size() - before, c.enabled ? 1u : 0u);
        if (c.enabled) {
            // With two purchases made today the request carries 3.
            EXPECT_EQ(sent.back().As<ReqBuyVitalityMessage>()->BuyNum(), 3);
        }
    }
}

// The event's argument is the result of the purchase. 0 counts the purchase (1 becomes 2) and
// shows the gain, 2 offers the diamond store and leaves the count at 2, and 7 stands for a code
// that ends in the error box.
TEST_F(WarMapRewardsTest, PurchaseAnswersCountTheBuyOfferTheStoreOrShowTheError) {
    Player::PlayerData->TodayBuyEnergyCount = 1;
    EventManager::Instance().Broadcast(UIEventDefine::UIBuyVitality, 0);
    Frames(1);
    EXPECT_EQ(Player::PlayerData->TodayBuyEnergyCount, 2);
    EXPECT_TRUE(pveviewtools::Shown(map->goBuyWinPanel));
    EXPECT_EQ(map->buyWinText->text, "+ 22");
    EventManager::Instance().Broadcast(UIEventDefine::UIBuyVitality, 2);
    Frames(1);
    EXPECT_TRUE(pveviewtools::Shown(map->goBuyDiamond));
    EXPECT_EQ(map->buyDiamondText->text, LanguageTool::GetTextByKey("brul_活力购买前往充值提示", 30));
    EXPECT_EQ(Player::PlayerData->TodayBuyEnergyCount, 2);
    EventManager::Instance().Broadcast(UIEventDefine::UIBuyVitality, 7);
    ExpectOkBoxThenClose(LanguageTool::GetTextByKey("brul_提示"), LanguageTool::GetTextByKey("brul_购买体力异常"));
}

TEST_F(WarMapRewardsTest, RegainAddsOnePointBelowTheMaximumAndNothingAtIt) {
    // Starting values that differ from what a regain would write, so the first half can tell "left
    // alone" from "reset".
    Pve().LastVitalityTime = 1000;
    Pve().showVitalityTime = 5;
    Player::PlayerData->Vitality = 999;
    EventManager::Instance().Broadcast(UIEventDefine::UIRecoveryVitality);
    EXPECT_EQ(Player::PlayerData->Vitality, 999);
    EXPECT_EQ(Pve().LastVitalityTime, 1000);
    EXPECT_FLOAT_EQ(Pve().showVitalityTime, 5);
    Player::PlayerData->Vitality = 40;
    EventManager::Instance().Broadcast(UIEventDefine::UIRecoveryVitality);
    EXPECT_EQ(Player::PlayerData->Vitality, 41);
    // The stored time moves on by one interval from its old value, 1000 + 2700 = 3700, and the
    // countdown restarts at the full 2700.
    EXPECT_EQ(Pve().LastVitalityTime, 3700);
    EXPECT_FLOAT_EQ(Pve().showVitalityTime, 2700);
    EXPECT_EQ(map->vitalityMax->text, "/999");
}

// A count of 0 spawns nothing, and a spawn while a balloon is alive is ignored. Once that balloon
// is destroyed, the next spawn works again.
TEST_F(WarMapRewardsTest, OneBalloonAtATime) {
    map->SpawnBalloon(0);
    EXPECT_FALSE(map->balloon);
    map->SpawnBalloon(2);
    ASSERT_TRUE(map->balloon);
    Balloon* first = map->balloon.TryGet();
    // A copy of the handle, not the pointer: it turns false when its balloon is destroyed,
    // whatever map->balloon refers to later.
    const auto firstHandle = map->balloon;
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalScale().x, 0.8f);
    EXPECT_EQ(first->Owner()->GetTransform()->Parent(), map->BalloonPos->GetTransform());
    map->SpawnBalloon(2);
    EXPECT_EQ(map->BalloonPos->GetTransform()->ChildCount(), 1);
    engine::SceneObject::Destroy(first->Owner());
    // Destroy does not take effect on the spot, so a frame passes before the handle is checked.
    Frames(1);
    ASSERT_FALSE(firstHandle) << "the first balloon is gone";
    map->SpawnBalloon(1);
    // A new balloon once the first is gone (its address may be reused, so the handles tell them apart).
    ASSERT_TRUE(map->balloon);
    EXPECT_FALSE(firstHandle);
    EXPECT_EQ(map->BalloonPos->GetTransform()->ChildCount(), 1);
}

// Gold and cards use separate panels, and granting one kind hides the other. Closing wipes the
// pending reward from the PvE state and may turn the page.
TEST_F(WarMapRewardsTest, TheStageRewardShowsGoldOrCardsAndClosingClearsItAndTurnsThePage) {
    Record(1, 1).Wins = 1;  // page 2 opens
    std::vector<std::int32_t> refreshed;
    RecordingCardUiHooks::InSlot().onRefresh = [&refreshed](engine::SceneObject*, std::int32_t card, std::int32_t) {
        refreshed.push_back(card);
    };
    map->GrantReward(120, 0, nullptr);
    EXPECT_TRUE(pveviewtools::Shown(map->goBattleBonus));
    EXPECT_FALSE(pveviewtools::Shown(map->goBattleCardBonus));
    EXPECT_EQ(map->textFinalBonus->text, Player::GoldBonusText(120));
    map->GrantReward(0, 0, std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{41, 42}));
    EXPECT_TRUE(pveviewtools::Shown(map->goBattleCardBonus));
    EXPECT_FALSE(pveviewtools::Shown(map->goBattleBonus));
    EXPECT_EQ(refreshed, (std::vector<std::int32_t>{41, 42}));
    EXPECT_EQ(map->bonusCardList->GetTransform()->ChildCount(), 2);
    // GrantReward() was given its values as arguments, so the pending reward is filled in here to
    // prove that closing is what clears it.
    Pve().GoldReward = 120;
    Pve().CardRewards = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{41});
    // With two pages, 1 lets the close move from page index 0 to 1. The value 2 used further down
    // leaves the index at 1.
    Pve().LastPveNum = 1;
    map->CloseCardBattleBonus();
    EXPECT_EQ(Pve().GoldReward, 0);
    EXPECT_EQ(Pve().CardRewards, nullptr);
    EXPECT_FALSE(pveviewtools::Shown(map->goBattleCardBonus));
    EXPECT_EQ(map->CurPageIndex(), 1);
    // At the last page the close keeps it.
    Pve().LastPveNum = 2;
    // With 13 as the second argument the text is the bare amount, not the GoldBonusText() form
    // used for 120 above.
    map->GrantReward(5, 13, nullptr);
    EXPECT_EQ(map->textFinalBonus->text, "5");
    map->CloseBattleBonus();
    EXPECT_EQ(map->CurPageIndex(), 1);
}

// Text and bar measure progress inside the current span, not from zero.
TEST_F(WarMapRewardsTest, TheJourneyBarShowsTheStepInProgress) {
    struct Case {
        std::vector<std::int32_t> thresholds;
        std::int32_t rate, reward;
        float bar;
        std::string text;
        bool claimSent;
    };
    // For {5, 10, 20}, a rate of 12 lies 2 into the span from 10 to 20, so "2/10" and 0.2; 3 lies
    // in the first span, so 3/5 = 0.6; 20 has passed the last threshold and shows it full. In {10,
    // 10, 20} a rate of 10 passes the empty span between the equal thresholds and starts the next
    // one at 0/10. The two rows that expect a claim are those whose rate equals a threshold.
    const Case cases[] = {
        {{5, 10, 20}, 12, 2, 0.2f, "2/10", false},
        {{5, 10, 20}, 20, 3, 1.0f, "20/20", true},
        {{5, 10, 20}, 3, 0, 0.6f, "3/5", false},
        {{10, 10, 20}, 10, 1, 0.0f, "0/10", true},
    };
    for (const Case& c : cases) {
        Journey(c.thresholds);
        tasks->rate = c.rate;
        tasks->reward = c.reward;
        const std::size_t before = SentOf(ReqTaskRewardMessage::ID).size();
        map->getAchievement();
        EXPECT_NEAR(Bar(), c.bar, 1e-5) << c.rate;
        EXPECT_EQ(map->journeyBarText->text, c.text) << c.rate;
        EXPECT_EQ(map->journeyRewardText->text, "x 10");
        EXPECT_EQ(SentOf(ReqTaskRewardMessage::ID).size() - before, c.claimSent ? 1u : 0u) << c.rate;
    }
}

// The span between two equal thresholds is zero wide, so there is nothing to animate: the bar must
// be full at once, with no repeating call left running.
TEST_F(WarMapRewardsTest, EqualThresholdsGiveAFullBarAndTheAnimationEnds) {
    Journey({10, 10});
    tasks->rate = 10;
    tasks->reward = 0;
    // Coming back from a PvE battle with a completed stage is the state in which the bar animates.
    // The other journey tests set neither value and read the bar right after the call.
    GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::PVE;
    Pve().isCompleted = true;
    map->getAchievement();
    EXPECT_TRUE(map->isFinish);
    EXPECT_FALSE(map->IsInvoking("OnSecondFunction"));
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    // A normal span animates in 0.01 steps until it passes the target, then stops there.
    Journey({5, 10, 20});
    tasks->rate = 15;
    tasks->reward = 2;
    Pve().isCompleted = true;
    map->getAchievement();
    EXPECT_TRUE(map->IsInvoking("OnSecondFunction"));
    // The cap of 200 frames turns an animation that never ends into a failed check below instead
    // of a hanging test.
    for (int i = 0; i < 200 && map->IsInvoking("OnSecondFunction"); ++i) Frames(1);
    EXPECT_FALSE(map->IsInvoking("OnSecondFunction"));
    // (15 - 10) / (20 - 10) = 0.5. The steps may run past the target, so this also checks that the
    // bar finishes on it.
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
}

TEST_F(WarMapRewardsTest, AJourneyWithoutStepsOrRewardRowsKeepsTheBar) {
    Journey({5, 10, 20});
    tasks->rate = 12;
    tasks->reward = 2;
    map->getAchievement();
    const std::string shown = map->journeyBarText->text;
    LoadTable(SrcFactory::t_taskrewardContainer, std::vector<T_taskrewardBean>{});
    // Redrawn, a rate of 17 would read "7/10" and 0.7. The change makes a kept bar (0.2)
    // distinguishable from a recomputed one.
    tasks->rate = 17;
    map->getAchievement();
    EXPECT_EQ(map->journeyBarText->text, shown);
    EXPECT_NEAR(Bar(), 0.2f, 1e-5);
}

// Reward type 6 makes the icon tappable and type 0 does not. Both run on the same map, so the
// second half also shows that the button is switched off again.
TEST_F(WarMapRewardsTest, ARandomEpicRewardIconIsTappableAndExplainsItself) {
    Journey({5, 10}, 6);
    tasks->rate = 2;
    map->getAchievement();
    ASSERT_TRUE(map->journeyRewardBtn);
    EXPECT_TRUE(map->journeyRewardBtn->interactable);
    map->journeyRewardBtn->onClick.Invoke();
    ExpectOkBoxThenClose(LanguageTool::GetTextByKey("brul_提示"), LanguageTool::GetTextByKey("brul_随机史诗卡奖励提示"));
    Journey({5, 10}, 0);
    map->getAchievement();
    EXPECT_FALSE(map->journeyRewardBtn->interactable);
}

}  // namespace WarMapRewards_test
