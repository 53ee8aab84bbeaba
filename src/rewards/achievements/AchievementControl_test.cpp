#include "rewards/achievements/AchievementControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/hooks/TaskHooks.h"
#include "support/app/lobby/LobbyInCodeTestFixture.h"
#include "app/player/Player.h"
#include "support/app/player/PlayerTestTables.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "rewards/RewardsSetup.h"
#include "rewards/RewardsServices.h"
#include "rewards/achievements/AchievementItem.h"
#include "rewards/achievements/RomanNumerals.h"
#include "rewards/tasks/TaskSystem.h"
#include "support/rewards/tasks/TaskTestSupport.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/framework/UIManagerSystem.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"
#include "support/hooks/RecordingPveHooks.h"
#include "support/hooks/RecordingShopHooks.h"

namespace AchievementControl_test {

constexpr TaskType kRoad = TaskType::RoadToGrowth;
constexpr TaskType kHonour = TaskType::JourneyOfHonor;
using tasktest::Info;
using tasktest::Task;
using tasktest::Gain;

// ShopExists() has to answer true, because AchievementItem::GoTo() asks it before Show() and would
// otherwise leave `calls` empty.
class RecordingShop : public RecordingShopHooks {
public:
    bool ShopExists() override { return true; }
    void Show(std::int32_t type) override { calls.push_back(type); }
    std::vector<std::int32_t> calls;
};

// The campaign scene exists but its canvas is not active, so GoTo() never takes the branches that
// hide the world map. `maps` holds {map, type} pairs and `dots` the red dot states, both in call
// order.
class RecordingPve : public RecordingPveHooks {
public:
    bool ScenePveExists() override { return true; }
    bool IsCanvasPveActive() override { return false; }
    void ShowWarMap(std::int32_t map, std::int32_t type) override { maps.push_back({map, type}); }
    void ShowOrHideAchievement(bool show) override { dots.push_back(show); }
    std::vector<std::pair<std::int32_t, std::int32_t>> maps;
    std::vector<bool> dots;
};

// The fixture owns the two recorders and the two config tables for the length of one test. Both
// recorders are shared with the hook slots, so a test can read from `shop` and `pve` what the
// screen called through the hooks.
class AchievementControlTest : public lobbytest::LobbyInCodeTest {
protected:
    void SetUp() override {
        LobbyInCodeTest::SetUp();
        InstallRewards();
        AppHook<ShopHooks>::Set(shop);
        AppHook<PveHooks>::Set(pve);
        GameCenter::taskSystem = std::make_unique<TaskSystem>();
        tasks = playertest::Table(SrcFactory::t_taskContainer);
        rewards = playertest::Table(SrcFactory::t_taskrewardContainer);
        // Entries read {type, count} with an optional card id third. 700 is 50 gold, 701 a card
        // reward that names no card, 702 one given common card, and 703 has two entries, 20
        // diamonds and one of type 11, which the claim test needs to see the second held back.
        Reward(700, {{0, 50}});
        Reward(701, {{6, 1}});
        Reward(702, {{2, 1, kCommonCard}});
        Reward(703, {{13, 20}, {11, 1}});
        playertest::Cards({playertest::CardDef(kCommonCard, CardRarity::Common)});
        // Task 21 is the one with texts here. In the description {0} is the tier numeral and {1}
        // the target, so tier 2 with target 10 reads "Win 10 (...)" around the numeral for 2.
        uitest::LoadLanguageTable({{.key = "brul_task21", .cn = "Win {1} ({0})", .en = "Win {1} ({0})"},
                                   {.key = "brul_tasktitle21", .cn = "Winner {0}", .en = "Winner {0}"},
                                   {.key = "brul_恭喜你获得成就", .cn = "Got: {0}", .en = "Got: {0}"}});
        LanguageTool::LoadingLanguage();
    }
    // These are statics that outlive the test object, so whatever stays set would reach the next
    // test. TaskHooks is emptied too although SetUp() does not set it by name. The base fixture
    // goes last, mirroring SetUp(), where it comes first.
    void TearDown() override {
        GameCenter::taskSystem.reset();
        SrcFactory::Reset();
        AppHook<ShopHooks>::Reset();
        AppHook<PveHooks>::Reset();
        AppHook<TaskHooks>::Reset();
        Player::ResetStatics();
        LobbyInCodeTest::TearDown();
    }

    static constexpr std::int32_t kCommonCard = 301;

    // Puts one reward row into the table; a task refers to it by `id`, one id per tier.
    void Reward(std::int32_t id, IntLists entries) {
        auto row = std::make_shared<T_taskrewardBean>();
        row->SetId(id);
        row->SetTaskRewardLists(std::move(entries));
        rewards->Put(row);
    }
    TaskSystem& Store() { return *CurrentTaskSystem(); }
    // Hands the store a task list as if the server had sent it. The tests fill `tasks` first and
    // call this before Open().
    void Serve(std::vector<std::shared_ptr<TaskInfo>> infos) {
        auto m = std::make_shared<ResTaskInfoMessage>();
        m->Tasks(std::move(infos));
        Store().SetTaskInfo(m);
    }
    // The click of the screen's button at `path` under its canvas, as a tap on it ends.
    static void Click(AchievementControl& screen, const std::string& path) {
        engine::Transform* found = screen.AchievementCanvas->GetTransform()->Find(path);
        engine::Button* button = found != nullptr ? found->Owner()->GetComponent<engine::Button>() : nullptr;
        // ASSERT_NE leaves only this helper, not the calling test, so after a wrong path the test
        // runs on with the failure already recorded under that path.
        ASSERT_NE(button, nullptr) << path;
        button->Press();
    }
    // Enters through the lobby as a player would and gives the screen one frame to appear. Callers
    // check the result for null before using it.
    AchievementControl* Open() {
        lobby->EnterAchievement();
        Frames(1);
        // With no screen to inspect, the console entries are the one clue to the cause, so they
        // are turned into test failures.
        if (!AchievementControl::Instance) {
            for (const auto& e : console->Entries()) ADD_FAILURE() << e.text;
        }
        return AchievementControl::Instance.TryGet();
    }
    // The task ids of the shown rows, top first.
    static std::vector<std::int32_t> ShownIds(const AchievementControl& screen) {
        std::vector<std::int32_t> ids;
        // The pool is refreshed in display order.
        std::vector<const AchievementItem*> rows;
        for (const auto& ref : screen.ItemList) {
            const AchievementItem* row = ref.TryGet();
            // A row can be inactive and still hold a task: Refresh() stores the task before it
            // hides a row that has no tiers. Both the active flag and the task are therefore
            // needed to call a row shown.
            if (row != nullptr && row->Owner()->ActiveSelf() && row->_mAchievementInfo) rows.push_back(row);
        }
        for (const AchievementItem* row : rows) ids.push_back(row->_mAchievementInfo->Id());
        return ids;
    }
    // Null when no active row shows `id`. Rows are refreshed in place, so a test looks the row up
    // again after an answer or a tab change instead of trusting an older pointer.
    static AchievementItem* RowOf(const AchievementControl& screen, std::int32_t id) {
        for (const auto& ref : screen.ItemList) {
            AchievementItem* row = ref.TryGet();
            if (row != nullptr && row->Owner()->ActiveSelf() && row->_mAchievementInfo && row->_mAchievementInfo->Id() == id) return row;
        }
        return nullptr;
    }
    // `i` is the position in finishRateList: 0 is the first category and 4 the total. There is no
    // bounds check.
    static std::string Rate(const AchievementControl& screen, std::size_t i) { return screen.finishRateList[i]->GetText(); }

    std::shared_ptr<RecordingShop> shop = std::make_shared<RecordingShop>();
    std::shared_ptr<RecordingPve> pve = std::make_shared<RecordingPve>();
    std::shared_ptr<playertest::RowsOf<T_taskContainer>> tasks;
    std::shared_ptr<playertest::RowsOf<T_taskrewardContainer>> rewards;
};

TEST_F(AchievementControlTest, RowsShowClaimableThenInProgressThenFinishedAndLeaveTheCampaignBattlesOut) {
    // The arguments are id, category, index, tier targets and the reward id per tier, with the
    // number of the target screen as an optional last one. The indexes run against the expected
    // order, so sorting by index alone would fail the test.
    tasks->Put(Task(21, kRoad, 4, {5, 10}, {700, 700}));   // in progress
    tasks->Put(Task(22, kRoad, 3, {5, 10}, {700, 700}));   // finished
    tasks->Put(Task(23, kRoad, 2, {3}, {700}));            // claimable: progress above the target
    tasks->Put(Task(24, kRoad, 1, {5}, {700}));            // in progress, smaller index
    tasks->Put(Task(7, kRoad, 0, {1}, {700}));             // a campaign battle
    // Info takes id, progress and claimed tiers, the last being 0 when left out. Task 21 has
    // claimed 1 of 2 and works on target 10, 22 has claimed 2 of 2 and is finished, and 23 stands
    // at 9 against 3 with nothing claimed.
    Serve({Info(21, 6, 1), Info(22, 10, 2), Info(23, 9), Info(24, 1), Info(7, 1)});
    AchievementControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    // 23 leads because it can be claimed, 24 (index 1) comes before 21 (index 4) among those in
    // progress, and 22 is last although its index 3 is below that of 21. Battle 7 has the smallest
    // index and still gets no row.
    EXPECT_EQ(ShownIds(*screen), (std::vector<std::int32_t>{23, 24, 21, 22}));

    AchievementItem* claimable = RowOf(*screen, 23);
    ASSERT_NE(claimable, nullptr);
    EXPECT_TRUE(claimable->isGetReward);
    EXPECT_EQ(claimable->progressText->GetText(), "3/3");
    EXPECT_FLOAT_EQ(claimable->taskSlider->value, 1.0f);
    EXPECT_TRUE(claimable->GetText->Owner()->ActiveSelf());

    AchievementItem* progress = RowOf(*screen, 21);
    // The text and bar count towards the current tier's target, not the first one: 6 of 10 gives
    // 0.6.
    EXPECT_EQ(progress->progressText->GetText(), "6/10");
    EXPECT_FLOAT_EQ(progress->taskSlider->value, 0.6f);
    EXPECT_EQ(progress->taskDesc->GetText(), "Win 10 (" + RomanNumeral(2) + ")") << "tier 2 of 2 in progress";
    EXPECT_TRUE(progress->GoText->Owner()->ActiveSelf());

    AchievementItem* finished = RowOf(*screen, 22);
    EXPECT_TRUE(finished->_isFinish);
    EXPECT_FALSE(finished->taskBtn->interactable);
    EXPECT_EQ(finished->progressText->GetText(), "10/10");
    EXPECT_TRUE(finished->FinishText->Owner()->ActiveSelf());
}

TEST_F(AchievementControlTest, CompletionRatesCapClaimedTiersAndCountAMissingRecordAsOne) {
    tasks->Put(Task(21, kRoad, 1, {5, 10}, {700, 700}));
    tasks->Put(Task(22, kRoad, 2, {5, 10, 20, 40}, {700}));
    tasks->Put(Task(25, kRoad, 3, {1, 2}, {700}));   // no record from the server
    tasks->Put(Task(8, kHonour, 1, {1, 2}, {700}));  // a campaign battle alone in its category
    // Task 21 claims 9 tiers where 2 exist, which is the case for the cap. Without it the sum
    // would be 9 + 1 + 1 = 11 of 8 tiers.
    Serve({Info(21, 6, 9), Info(22, 0, 1), Info(8, 0, 2)});
    // The record of 25 is named in the category list but the server sent none.
    std::shared_ptr<std::vector<TaskSubdivideType>> road;
    ASSERT_TRUE(Store().AchievementMemoryMap().TryGetValue(TaskType::RoadToGrowth, road));
    // The two store maps are edited by hand after Serve(): the category list gets the id and the
    // achievement map its table row, while no progress record exists. That produces the error line
    // checked below.
    road->push_back(TaskSubdivideType(25));
    Store().AchievementMap().SetItem(TaskSubdivideType(25), tasks->GetBean(25));
    AchievementControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Category 1: min(2, 9) + 1 + 1 of 2 + 4 + 2 tiers.
    EXPECT_EQ(Rate(*screen, 0), "50.0%");
    EXPECT_TRUE(console->Contains(" 玩家数据 ", engine::LogKind::Error));
    EXPECT_EQ(Rate(*screen, 2), "0.0%") << "only campaign battles: nothing counted";
    // Tasks 21, 22 and 25 all get a row; the missing record does not drop 25 from the list.
    EXPECT_EQ(ShownIds(*screen).size(), 3u);
    Click(*screen, "Tabs/Tab2");
    EXPECT_EQ(screen->preIndex, 2);
    EXPECT_TRUE(ShownIds(*screen).empty());
}

// No task and no server message at all: with nothing to divide by, the total reads "100%", while
// the category of battles in the test above reads "0.0%". The pool is still built at its default
// size, with none of its rows shown.
TEST_F(AchievementControlTest, WithoutAnyAchievementTheTotalIsFullAndTheDefaultPoolIsMade) {
    AchievementControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ItemCountMax, AchievementControl::kDefaultPool);
    EXPECT_EQ(screen->ItemList.size(), static_cast<std::size_t>(AchievementControl::kDefaultPool));
    EXPECT_EQ(Rate(*screen, 4), "100%");
    EXPECT_TRUE(ShownIds(*screen).empty());
}

TEST_F(AchievementControlTest, RedDotsMarkCategoriesWithAClaimableTierAndReachTheLobbyAndTheCampaign) {
    tasks->Put(Task(21, kRoad, 1, {5}, {700}));
    tasks->Put(Task(31, kHonour, 1, {5}, {700}));
    // Progress 5 of 5 can be claimed and 4 of 5 cannot, so the two categories sit on either side
    // of the limit. One claimable tier is enough for the shared tip flag and the campaign's dot.
    Serve({Info(21, 5), Info(31, 4)});
    AchievementControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->TipImage[0]->Enabled());
    EXPECT_FALSE(screen->TipImage[2]->Enabled());
    EXPECT_TRUE(UITool::isAchievementTip);
    ASSERT_FALSE(pve->dots.empty());
    EXPECT_TRUE(pve->dots.back());
}

TEST_F(AchievementControlTest, AClaimSendsTheRequestAndTheAnswerShowsTheAwardAndKeepsTheSecondReward) {
    // Tier 1 pays reward 703 with its two entries, tier 2 the plain 700.
    tasks->Put(Task(21, kRoad, 1, {5, 10}, {703, 700}));
    Serve({Info(21, 5)});
    AchievementControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    AchievementItem* row = RowOf(*screen, 21);
    ASSERT_NE(row, nullptr);
    // Progress 5 meets target 5, so the press claims instead of navigating. Counting the request
    // id shows it went out exactly once among whatever else was sent.
    row->taskBtn->Press();
    const std::vector<std::int32_t> sent = SentIds();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 107201), 1);

    auto answer = std::make_shared<ResTaskRewardMessage>();
    // The answer carries the new state, progress 5 with 1 tier claimed, which is why the row then
    // reads "5/10" against the second target.
    answer->Task(Info(21, 5, 1));
    // The first gain fills the award panel at once; the second, type 11, waits in
    // PendingClaimResult and OtherFace shows.
    answer->Rewards({Gain(RewardType(13), 0, 20), Gain(RewardType(11), 0, 1)});
    Store().TaskRewardMessage(answer);
    EXPECT_TRUE(screen->AwardFace->ActiveSelf());
    EXPECT_EQ(screen->AwardTitle->GetText(), "Got: Winner " + RomanNumeral(1));
    EXPECT_EQ(screen->AwardNum->GetText(), "20") << "diamonds show their number";
    EXPECT_TRUE(screen->OtherFace->ActiveSelf());
    EXPECT_EQ(screen->TemptaskID, 21);
    ASSERT_NE(screen->PendingClaimResult, nullptr);
    EXPECT_EQ(static_cast<std::int32_t>(screen->PendingClaimResult->RewardType()), 11);
    EXPECT_EQ(RowOf(*screen, 21)->progressText->GetText(), "5/10") << "the row moved on to tier 2";
    // The award panel's own close button closes it.
    Click(*screen, "AwardFace/AwardQuitBtn");
    EXPECT_FALSE(screen->AwardFace->ActiveSelf());
}

TEST_F(AchievementControlTest, TheDustShopGuideTierOffersTheShopAndMovesTheCloseButton) {
    tasks->Put(Task(29, kRoad, 1, {5, 10}, {700, 700}));
    Serve({Info(29, 0)});
    AchievementControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Task 29 offers the shop at stage 1 and not at stage 2. With the shop button beside it the
    // close button sits at x = -124, alone it returns to 0, so running 1 and then 2 also proves
    // that the move is undone.
    for (std::int32_t stage : {1, 2}) {
        screen->ShowAward(29, stage, Gain(RewardType(0), 0, 50));
        EXPECT_EQ(screen->GoToShopButton->ActiveSelf(), stage == 1);
        EXPECT_FLOAT_EQ(screen->AwardQuitBtn->GetTransform()->LocalPosition().x, stage == 1 ? -124.0f : 0.0f);
    }
    // The loop ended on stage 2, where the shop button is hidden, so stage 1 is shown again before
    // the click.
    screen->ShowAward(29, 1, Gain(RewardType(0), 0, 50));
    Click(*screen, "AwardFace/GoToShopButton");
    EXPECT_EQ(shop->calls, std::vector<std::int32_t>{ShopHooks::DustShop});
    EXPECT_FALSE(screen->AchievementCanvas->ActiveSelf());
}

TEST_F(AchievementControlTest, GoButtonsLeadToTheirScreensAndALockedCampaignOnlyWarns) {
    tasks->Put(Task(21, kRoad, 1, {5}, {700}, 10));  // campaign map 8
    tasks->Put(Task(22, kRoad, 2, {5}, {700}, 5));   // the dust shop
    Serve({Info(21, 0), Info(22, 0)});
    // Map 8 opens with 30 unlocked campaigns; the player has none.
    playertest::FunctionRow(26, 30, 1);
    AchievementControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The unlocked target goes first: its press hides the canvas, and the screen has to be shown
    // again before the other row is pressed.
    RowOf(*screen, 22)->taskBtn->Press();
    EXPECT_EQ(shop->calls, std::vector<std::int32_t>{ShopHooks::DustShop});
    EXPECT_FALSE(screen->AchievementCanvas->ActiveSelf());
    screen->Show();
    RowOf(*screen, 21)->taskBtn->Press();
    // The locked map must not reach ShowWarMap(); the one visible result is the warning box.
    EXPECT_TRUE(pve->maps.empty());
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_EQ(boxes->boxes.back().text, "brul_抱歉该战役未解锁");
    EXPECT_TRUE(boxes->boxes.back().isWarning);
}

TEST_F(AchievementControlTest, ACardRewardsIconTellsItsKind) {
    // One task per kind of reward: type 6 without a card, type 2 with common card 301, and gold.
    tasks->Put(Task(21, kRoad, 1, {5}, {701}));
    tasks->Put(Task(22, kRoad, 2, {5}, {702}));
    tasks->Put(Task(23, kRoad, 3, {5}, {700}));
    Serve({Info(21, 0), Info(22, 0), Info(23, 0)});
    AchievementControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    RowOf(*screen, 21)->IconBtn->Press();
    RowOf(*screen, 22)->IconBtn->Press();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    // Type 6 alone means rarity 2, the epic text. For 702 the rarity comes from card 301 in the
    // card table, and a common card falls to the rare text that ShowCardType() uses for anything
    // but 2 and 3.
    EXPECT_EQ(boxes->boxes[0].text, "brul_随机史诗卡奖励提示") << "a random epic";
    EXPECT_EQ(boxes->boxes[1].text, "brul_随机稀有卡奖励提示") << "a given common card";
    EXPECT_FALSE(boxes->boxes[0].isWarning);
    EXPECT_FALSE(RowOf(*screen, 23)->IconBtn->Enabled()) << "gold has no hint";
}

TEST_F(AchievementControlTest, TheBackKeyAndABattleStartCloseTheScreenAndAReconnectReturnsToTheFirstTab) {
    UIManagerSystem backKey;
    backKey.Initialization();
    tasks->Put(Task(21, kRoad, 1, {5}, {700}));
    tasks->Put(Task(31, kHonour, 1, {5}, {700}));
    Serve({Info(21, 0), Info(31, 0)});
    AchievementControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    Click(*screen, "Tabs/Tab2");
    EXPECT_EQ(ShownIds(*screen), std::vector<std::int32_t>{31});
    Click(*screen, "Tabs/Tab0");
    EXPECT_EQ(ShownIds(*screen), std::vector<std::int32_t>{21});
    // Leaves the first tab on purpose, so that preIndex 0 after the reconnect event is a change
    // and not the state it already had.
    Click(*screen, "Tabs/Tab2");
    EventManager::Instance().Broadcast(UIEventDefine::UIConnect_Refresh);
    EXPECT_EQ(screen->preIndex, 0);
    EXPECT_EQ(ShownIds(*screen), std::vector<std::int32_t>{21});

    // Switched off by hand so that AnimShown() below tests what closing did and not a leftover
    // state.
    lobby->m_mainUIAnima->SetActive(false);
    EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_CLOSE);
    EXPECT_FALSE(screen->AchievementCanvas->ActiveSelf());
    EXPECT_TRUE(AnimShown());
    EXPECT_EQ(Open(), screen) << "opened once, shown again";
    EXPECT_TRUE(AppHook<TaskHooks>::Current().CloseAchievement());
    EXPECT_FALSE(screen->AchievementCanvas->ActiveSelf());
}

TEST_F(AchievementControlTest, TheRewardChainShowsGoldAndDustOneAtATimeAndStopsAtAnotherKind) {
    engine::SceneObject* popup = engine::SceneObject::Create("ActiveReward");
    engine::SceneObject* text = engine::SceneObject::Create("AwardText");
    text->GetTransform()->SetParent(popup->GetTransform(), false);
    auto* chain = popup->AddComponent<ActiveReward>();
    chain->AwardText = text->AddComponent<engine::Text>();
    // Kind 13 in third place ends the chain, and the gold entry behind it is there to prove that
    // nothing after the end is shown.
    chain->rewardType = {0, 1, 13, 0};
    chain->rewardNum = {5, 6, 7, 8};
    chain->ShowRerward();
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(chain->AwardText->GetText(), "X5");
    chain->ShowRerward();
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(chain->AwardText->GetText(), "X6");
    chain->ShowRerward();
    EXPECT_FALSE(popup->ActiveSelf()) << "diamonds end the chain";
    EXPECT_FALSE(chain->IsContinue);
    chain->ShowRerward();
    EXPECT_FALSE(popup->ActiveSelf());
    // The third call moved the index from 2 to 3 although it showed nothing; the fourth returns
    // before touching it.
    EXPECT_EQ(chain->rewardIndex, 3) << "nothing after the end";
}

}  // namespace AchievementControl_test
