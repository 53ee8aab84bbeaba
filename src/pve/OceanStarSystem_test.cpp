/*
 * Tests the star-sea system with small tables, mostly through the hook that the response handlers
 * use. Run answers are checked for the difficulty they lead to, the refresh event and the end of
 * the enter wait; requests for the date they carry. Challenge answers are checked for boxes,
 * statistics marks and the closing of the real tournament view. Battle results are followed from
 * the message to the lobby's reward popup, and a last test repeats the difficulty check on the
 * sample tables.
 */
#include "pve/OceanStarSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "app/core/GameMainSystem.h"
#include "app/hooks/PveHooks.h"
#include "app/lobby/GameMain.h"
#include "app/lobby/LobbyNeighbours.h"
#include "net/hooks/OceanStarHook.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/RewardRecords.h"
#include "protocol/xinghai/XinghaiMessages.h"
#include "support/pve/PveTestFixture.h"
#include "pve/screens/PveTournament.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"
#include "ui/tips/MessageLoadingSystem.h"

namespace OceanStarSystem_test {

using namespace pvetest;

class OceanStarSystemTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        // Libraries 4 (normal), 9 (nightmare, listed twice: the first row counts) and 12 (hell).
        std::vector<T_oceanBean> oceans;
        // The tuples hold id, difficulty and library. Library 9 has difficulty 1 in row 2 and
        // difficulty 2 in row 3, so a look-up that took the last row would be noticed.
        for (const auto& [id, difficulty, library] : std::vector<std::tuple<int, int, int>>{
                 {1, 0, 4}, {2, 1, 9}, {3, 2, 9}, {4, 2, 12}}) {
            T_oceanBean row;
            row.SetId(id);
            row.SetDifficulty(difficulty);
            row.SetLibrary(library);
            oceans.push_back(row);
        }
        LoadTable(SrcFactory::t_oceanContainer, oceans);
        std::vector<T_oceanlibraryBean> stages;
        // s77 has a stage row but its library 77 is missing from the ocean table, which gives the
        // case of a path that breaks at the second step.
        for (const auto& [id, library] : std::vector<std::pair<std::string, int>>{
                 {"s4a", 4}, {"s9a", 9}, {"s12a", 12}, {"s77", 77}}) {
            T_oceanlibraryBean row;
            row.SetId(id);
            row.SetLibrary_id(library);
            row.SetPicture("[]");
            row.SetReward("[]");
            stages.push_back(row);
        }
        LoadTable(SrcFactory::t_oceanlibraryContainer, stages);
    }

    // Date, wins and forbidden races are fixed values that several tests compare against; the
    // stage list is what varies.
    static std::shared_ptr<ResXinghaiBarriersMessage> Run(std::vector<std::string> stages) {
        auto m = std::make_shared<ResXinghaiBarriersMessage>();
        m->Date(20261229);
        m->WinTimes(2);
        m->Barriers(std::move(stages));
        m->ForbiddenRaces({3, 5});
        return m;
    }
};

TEST_F(OceanStarSystemTest, TheRunsDifficultyComesFromItsFirstStage) {
    // Max is the state before a run has arrived, and it is no difficulty of its own.
    EXPECT_EQ(Ocean().CurStarOceanDifficultyLevel, StarOceanDifficultyLevelEnum::Max);
    Listen(UIEventDefine::UIStarOceanRefresh, "refresh");
    // The rows run in order against the same system, and the ones that keep the difficulty depend
    // on the row before. Hell from s12a must survive s77 and the unknown stage, although s4a in
    // second place would have given Normal. Reordering the rows changes what they prove.
    const struct {
        std::vector<std::string> stages;
        StarOceanDifficultyLevelEnum after;
    } rows[] = {
        {{"s9a", "s4a"}, StarOceanDifficultyLevelEnum::StarOceanDifficultyLevel_Nightmare},
        {{"s12a"}, StarOceanDifficultyLevelEnum::StarOceanDifficultyLevel_Hell},
        {{"s77", "s4a"}, StarOceanDifficultyLevelEnum::StarOceanDifficultyLevel_Hell},  // no t_ocean row: kept
        {{"nowhere"}, StarOceanDifficultyLevelEnum::StarOceanDifficultyLevel_Hell},     // no library row: kept
        {{"s4a", "s12a"}, StarOceanDifficultyLevelEnum::StarOceanDifficultyLevel_Normal},
        {{}, StarOceanDifficultyLevelEnum::StarOceanDifficultyLevel_Normal},  // an empty run keeps it
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stages.empty() ? "empty" : row.stages.front());
        // Cleared per row, so the check below shows exactly one refresh for each answer, including
        // those that leave the difficulty as it was.
        events.clear();
        Hook<OceanStarHook>::Get()->onResXinghaiBarriersHandler(Run(row.stages));
        EXPECT_EQ(Ocean().CurStarOceanDifficultyLevel, row.after);
        // The stage list is replaced even when no difficulty was found, and by an empty list too.
        EXPECT_EQ(Ocean().CurStarOceanLevelMap, row.stages);
        EXPECT_EQ(Ocean().ForbiddenRaces, (std::vector<std::int32_t>{3, 5}));
        EXPECT_EQ(Ocean().WinTimes, 2);
        EXPECT_EQ(Ocean().refreshDate, 20261229);
        EXPECT_EQ(events, std::vector<std::string>{"refresh"});
    }
    // Row 2 comes before row 3 for library 9, so its id is the one expected.
    EXPECT_EQ(OceanStarSystem::gett_OceanByLibaryID(9)->Id(), 2);
    EXPECT_EQ(OceanStarSystem::gett_OceanByLibaryID(5), nullptr);
}

TEST_F(OceanStarSystemTest, TheRunStateEndsTheEnterWait) {
    int ran = 0;
    // Starts the wait the tournament lobby uses, with a callback that counts how often it is
    // completed.
    GameCenter::messageLoadingSystem->BeginLoading(OceanStarSystem::kEnterWait, Callback<>([&ran] { ++ran; }));
    Hook<OceanStarHook>::Get()->onResXinghaiBarriersHandler(Run({}));
    Frames(2);
    EXPECT_EQ(ran, 1);
    // No wait is open any more, so a second run answer must not call the callback again.
    Hook<OceanStarHook>::Get()->onResXinghaiBarriersHandler(Run({}));
    Frames(2);
    EXPECT_EQ(ran, 1);
}

TEST_F(OceanStarSystemTest, RequestsCarryTheRunsDate) {
    // The run has to arrive first, since the challenge takes its date from the system's state and
    // not from its caller.
    Hook<OceanStarHook>::Get()->onResXinghaiBarriersHandler(Run({"s4a"}));
    // 4400000001 is above the 32-bit range, so a card group id cut down on its way would be seen
    // here.
    Ocean().SendChallengeStarOcean(4400000001, "s4a");
    Ocean().SendRefreshStarOcean();
    const auto challenges = SentOf(129201);
    ASSERT_EQ(challenges.size(), 1u);
    const auto* request = challenges[0].As<ReqChallengeXinghaiBarrierMessage>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Date(), 20261229);
    EXPECT_EQ(request->CardGroupId(), 4400000001);
    EXPECT_EQ(request->ChallengeBarrier(), "s4a");
    // The refresh request has the same number as kEnterWait, the wait that its answer ends.
    EXPECT_EQ(SentOf(129202).size(), 1u);
}

// Result 0 sends the mark while Xinghai1 is 0 or 1 and no longer at 2. Codes 1 to 6 each show
// their own text, and 7 lies outside the list and shows nothing. The refusals carry no mark even
// though Xinghai1 is 0 in those rows.
TEST_F(OceanStarSystemTest, ChallengeAnswers) {
    const struct {
        std::int32_t result;
        std::int32_t xinghai1;
        const char* text;  // "" for no box
        std::vector<std::int32_t> marks;
    } rows[] = {
        {0, 0, "", {OceanStarSystem::kFirstOceanMark}},
        {0, 1, "", {OceanStarSystem::kFirstOceanMark}},
        {0, 2, "", {}},
        {1, 0, "状态错误", {}},
        {2, 0, "请求挑战星海结果_星海未解锁", {}},
        {3, 0, "请求挑战星海结果_套牌不可用", {}},
        {4, 0, "请求挑战星海结果_种族已无法使用", {}},
        {5, 0, "请求挑战星海结果_已战胜全部关卡", {}},
        {6, 0, "请求挑战星海结果_还未战胜前面关卡", {}},
        {7, 0, "", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.result);
        // Page, marks and honour record are set anew for each row; otherwise the StarSea page of
        // the first rows would carry over into the refusals.
        GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::None;
        sdk->marks.clear();
        Data().playerHonor = std::make_shared<PlayerBriefInfo>();
        Data().playerHonor->Xinghai1(row.xinghai1);
        ResChallengeXinghaiBarrierMessage m;
        m.Result(row.result);
        Hook<OceanStarHook>::Get()->onResChallengeXinghaiBarrierHandler(
            std::make_shared<ResChallengeXinghaiBarrierMessage>(m));
        EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage,
                  row.result == 0 ? PreBattlePageKind::StarSea : PreBattlePageKind::None);
        EXPECT_EQ(sdk->marks, row.marks);
        // Also closes the box, so the next row does not find this one still open.
        ExpectOkBoxThenClose("提示", row.text);
    }
}

TEST_F(OceanStarSystemTest, TheEarlierStagesBoxClosesTheViewOnlyWhenItIsShown) {
    const struct {
        bool exists;
        bool shown;
        bool closed;
    } rows[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    // Three cases: a shown view closes, a hidden view is left alone, and without a view the OK
    // does nothing. In the last row the shown flag has no effect.
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.exists) + " " + std::to_string(row.shown));
        // The real view, with its stage description open; closing the view hides the description too.
        engine::SceneObject* made = nullptr;
        pveview::PveTournament* view = nullptr;
        if (row.exists) {
            made = UITool::CreateObject(CustomResources::GetTemplateByName(pveview::PveTournament::kTemplateName));
            ASSERT_NE(made, nullptr);
            view = pveview::PveTournament::Instance();
            ASSERT_NE(view, nullptr);
            view->PveTourCanvas->SetActive(row.shown);
            // The description serves as the witness. The canvas is inactive at the end in both
            // view cases, so it alone could not tell whether the view was closed by the OK.
            view->goBattleDesc->SetActive(true);
        }
        ResChallengeXinghaiBarrierMessage m;
        m.Result(OceanStarSystem::kEarlierStagesFirst);
        Ocean().onResChallengeXinghaiBarrierHandler(m);
        // The box needs a frame before it can be read and pressed.
        Frames(1);
        const modestest::BoxView box = LastBox();
        ASSERT_TRUE(box);
        if (view != nullptr) {
            EXPECT_TRUE(view->goBattleDesc->ActiveSelf()) << "not before the OK";
        }
        box.PressOk();
        Frames(1);
        if (view != nullptr) {
            // ActiveSelf reads the object's own flag, not that of its parents, so hiding the
            // canvas alone would not change it.
            EXPECT_EQ(view->goBattleDesc->ActiveSelf(), !row.closed);
            EXPECT_FALSE(view->PveTourCanvas->ActiveSelf());
        }
        // Destroyed at once rather than at the end of the frame, so that Instance is already empty
        // for the next row.
        if (made != nullptr) engine::SceneObject::DestroyImmediate(made);
        EXPECT_EQ(pveview::PveTournament::Instance(), nullptr);
    }
}

TEST_F(OceanStarSystemTest, BattleResultsKeepOrDropTheRewardsForTheLobby) {
    auto reward = std::make_shared<Reward>();
    reward->RewardNumber(250);
    // Puts an old reward in the list, so that the empty list after the failed result proves it was
    // cleared.
    Ocean().WinReward = {std::make_shared<Reward>()};

    ResChallengeXinghaiBarrierResultMessage lost;
    lost.Result(7);
    Hook<OceanStarHook>::Get()->onResChallengeXinghaiBarrierResultHandler(
        std::make_shared<ResChallengeXinghaiBarrierResultMessage>(lost));
    EXPECT_TRUE(Ocean().WinReward.empty());
    // The loading tip has been ended once, for a result that failed.
    EXPECT_EQ(overlay->ends, 1);
    ExpectOkBoxThenClose("提示", "挑战星海结果_7");

    // No result is set here, and the message then counts as a success, as the StarSea page and the
    // kept reward show.
    auto won = std::make_shared<ResChallengeXinghaiBarrierResultMessage>();
    won->Rewards({reward});
    Hook<OceanStarHook>::Get()->onResChallengeXinghaiBarrierResultHandler(won);
    EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, PreBattlePageKind::StarSea);
    ASSERT_EQ(Ocean().WinReward.size(), 1u);
    EXPECT_EQ(Ocean().WinReward[0]->RewardNumber(), 250);
    EXPECT_NE(Ocean().WinReward[0], reward);  // a copy: nothing refers into the message
    // The lobby's star-sea return reads the same list.
    EXPECT_EQ(&AppHook<PveHooks>::Current().OceanStarWinReward(), &Ocean().WinReward);
}

// Follows a won battle into the lobby. Leaving the battle opens one popup with both rewards, and
// its OK sends the unlock event and empties the list. Leaving again then finds nothing to show, so
// the popup count stays at 1.
TEST_F(OceanStarSystemTest, TheLobbysStarSeaReturnShowsTheWonRewardsOnce) {
    GameMain* lobby = Open();
    Frames(6);
    Listen(UIEventDefine::UIStarOceanUnlock, "unlock");
    auto won = std::make_shared<ResChallengeXinghaiBarrierResultMessage>();
    won->Rewards({std::make_shared<Reward>(), std::make_shared<Reward>()});
    // Delivered before ExitBattle, because the lobby decides on the popup from the rewards present
    // at that moment.
    Ocean().onResChallengeXinghaiBarrierResultHandler(*won);
    lobby->ExitBattle();
    ASSERT_EQ(neighbours->popups.size(), 1u);
    EXPECT_EQ(neighbours->popups[0].rewards, 2u);
    neighbours->popups[0].onOk.Invoke();
    EXPECT_EQ(events, std::vector<std::string>{"unlock"});
    EXPECT_TRUE(Ocean().WinReward.empty());
    lobby->ExitBattle();
    EXPECT_EQ(neighbours->popups.size(), 1u);
}

// The shipped sample tables: the first stage of each difficulty's first library names that difficulty.
TEST_F(OceanStarSystemTest, TheDefaultTablesGiveEachDifficultyFromItsFirstStage) {
    // Returns the rows by value, so they outlive the parsed document. A file that is missing or
    // not valid JSON makes the parser throw, which fails the test.
    const auto rowsOf = [](const char* table) {
        std::ifstream in(std::string(CARDCLIENT_TABLE_SAMPLES_DIR) + "/" + table + ".json");
        return nlohmann::json::parse(in).at("rows");
    };
    std::vector<T_oceanBean> oceans;
    for (const auto& r : rowsOf("t_ocean")) {
        T_oceanBean row;
        row.SetId(r.at("id").get<int>());
        row.SetDifficulty(r.at("difficulty").get<int>());
        row.SetLibrary(r.at("library").get<int>());
        oceans.push_back(row);
    }
    LoadTable(SrcFactory::t_oceanContainer, oceans);
    std::vector<T_oceanlibraryBean> stages;
    for (const auto& r : rowsOf("t_oceanlibrary")) {
        T_oceanlibraryBean row;
        row.SetId(r.at("id").get<std::string>());
        row.SetLibrary_id(r.at("library_id").get<int>());
        row.SetPicture("[]");
        row.SetReward("[]");
        stages.push_back(row);
    }
    LoadTable(SrcFactory::t_oceanlibraryContainer, stages);
    // Checks that the sample table has rows before the difficulties are looked for.
    ASSERT_FALSE(oceans.empty());
    // Neighbouring levels differ, and the first differs from the initial Max. A run that merely
    // kept the last difficulty would therefore fail the check instead of passing by chance.
    for (const StarOceanDifficultyLevelEnum level :
         {StarOceanDifficultyLevelEnum::StarOceanDifficultyLevel_Hell,
          StarOceanDifficultyLevelEnum::StarOceanDifficultyLevel_Normal,
          StarOceanDifficultyLevelEnum::StarOceanDifficultyLevel_Nightmare}) {
        SCOPED_TRACE(static_cast<int>(level));
        // The difficulty's first library in sequence order, and that library's first stage.
        const T_oceanBean* first = nullptr;
        for (const T_oceanBean& o : oceans) {
            if (o.Difficulty() == static_cast<int>(level) && (!first || o.Sequence() < first->Sequence())) first = &o;
        }
        ASSERT_NE(first, nullptr);
        std::string stage;
        // Stops at the first match in file order, which is the stage that stands for the library
        // in this test.
        for (const T_oceanlibraryBean& s : stages) {
            if (s.Library_id() == first->Library()) {
                stage = s.Id();
                break;
            }
        }
        // A library without stages would leave the id empty; the test stops here instead of
        // sending a run with a blank stage.
        ASSERT_FALSE(stage.empty());
        // Calls the system directly with a run of that one stage, so the difficulty can come from
        // no other.
        Ocean().onResXinghaiBarriersHandler(*Run({stage}));
        EXPECT_EQ(Ocean().CurStarOceanDifficultyLevel, level);
    }
}

}  // namespace OceanStarSystem_test
