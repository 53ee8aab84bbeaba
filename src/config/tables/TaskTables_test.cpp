/*
 * The tests load sample task, activity, sign-in and push tables through TableFolders and check the
 * rows that SrcFactory's static containers then return. Lists derived from JSON cells are compared
 * as integers, and StageRewardId is tried on both sides of its valid range. The last test goes the
 * other way: it shows that t_timer stays out of the load, then feeds its container a hand-built
 * buffer directly.
 */
#include "config/tables/TaskTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "config/GameDataEnums.h"
#include "config/SrcFactory.h"
#include "support/ConsoleCapture.h"
#include "support/TableFileWriter.h"

namespace TaskTables_test {

using engine::test::ConsoleCapture;
using engine::test::TableFileWriter;
using engine::test::TableFolders;
using nlohmann::json;
using Ints = std::vector<std::int32_t>;

// Builds the version and rows object that LoadSample is given.
json Rows(json rows) { return json{{"version", 1}, {"rows", std::move(rows)}}; }

// Casts an enumerator to the integer type the columns use, so expected lists can name reward
// types.
constexpr std::int32_t Type(RewardType type) { return static_cast<std::int32_t>(type); }

// With ids {101, 102} and three targets, stage 1 pays 102, and so do stage 2 and stage 3, although
// stage 3 lies past the last target: StageRewardId looks at the number of reward ids and never at
// the number of stages.
TEST(TaskTableTest, StagesAndTheRewardEachStagePays) {
    const struct {
        const char* name;
        json row;
        Ints times;
        // StageRewardId for stages -1, 0, 1, 2, 3.
        std::vector<std::optional<std::int32_t>> rewards;
    } cases[] = {
        {"fewer reward ids than stages", json::parse(R"({"id": 1, "taskTimes": [5,20,50], "taskReward": [101,102]})"),
         {5, 20, 50}, {std::nullopt, 101, 102, 102, 102}},
        {"one id per stage", json::parse(R"({"id": 1, "taskTimes": [1,2], "taskReward": [7,8]})"), {1, 2},
         {std::nullopt, 7, 8, 8, 8}},
        {"no reward ids", json::parse(R"({"id": 1, "taskTimes": [3], "taskReward": []})"), {3},
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {"absent targets", json::parse(R"({"id": 1, "taskReward": [9]})"), {}, {std::nullopt, 9, 9, 9, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableFolders folders;
        ASSERT_EQ(folders.LoadSample("t_task", Rows(json::array({c.row}))), "");
        const auto task = SrcFactory::t_taskContainer->GetBean(1);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->TaskTimesList(), c.times);
        // Stages start at -1 but the expected values start at index 0, hence k + 1.
        for (std::int32_t k = -1; k <= 3; ++k) EXPECT_EQ(task->StageRewardId(k), c.rewards[k + 1]) << k;
    }
}

// The accessor is Delete and the field is delete_, because delete is a C++ keyword; the file's key
// must still be "delete" for the value 5 to arrive.
TEST(TaskTableTest, ReadsEveryCellWithDeleteUnderItsOwnName) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_task", Rows(json::parse(R"([{"id": 4, "taskType": 5, "taskDec": "d",
        "taskTimes": [1], "taskReward": [2], "skipInterface": 3, "index": 4, "delete": 5, "autoClaim": 6, "active": 7,
        "library": 8, "weight": 9, "unlock": "u"}])"))),
              "");
    const auto task = SrcFactory::t_taskContainer->GetBean(4);
    ASSERT_NE(task, nullptr);
    const Ints ints = {task->TaskType(), task->SkipInterface(), task->Index(), task->Delete(), task->AutoClaim(),
                       task->Active(), task->Library(), task->Weight()};
    EXPECT_EQ(ints, (Ints{5, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(task->TaskReward(), "[2]");
    EXPECT_EQ(task->Unlock(), "u");
}

// Both lists must stay the same length, since index i in one belongs to index i in the other. A
// missing amount therefore reads as 0, as in [[1]], and the bare 7 adds a 0 to each list.
TEST(ActiveTableTest, PairsSplitIntoTypesAndAmounts) {
    const struct {
        const char* reward;
        Ints types;
        Ints amounts;
    } cases[] = {
        {"[[1,100],[2,5]]", {Type(RewardType::Dust), Type(RewardType::Card)}, {100, 5}},
        {"[[1]]", {1}, {0}},
        // An entry that is not an array keeps its place, silently.
        {"[[1,100],7]", {Type(RewardType::Dust), 0}, {100, 0}},
        {"[]", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reward);
        // Created before the load so that a warning logged while the rows are resolved would be
        // counted by the check at the end.
        ConsoleCapture capture;
        TableFolders folders;
        ASSERT_EQ(folders.LoadSample("t_active", Rows(json::array({{{"id", 1}, {"num", 30}, {"reward", c.reward}}}))),
                  "");
        const auto box = SrcFactory::t_activeContainer->GetBean(1);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Num(), 30);
        EXPECT_EQ(box->RewardType(), c.types);
        EXPECT_EQ(box->RewardNum(), c.amounts);
        EXPECT_EQ(capture.Count(engine::LogKind::Warning), 0);
    }
}

TEST(SigninTableTest, EachEntryIsADaysReward) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_signin", Rows(json::parse(R"([{"id": 0, "reward": [[1,100],[3,2,5001]]},
        {"id": 1}])"))),
              "");
    const auto cycle = SrcFactory::t_signinContainer->GetBean(0);
    ASSERT_NE(cycle, nullptr);
    ASSERT_EQ(cycle->RewardList().size(), 2u);
    // Index 1 is the second day of the cycle. Its entry is one flat list, so the card id 5001 sits
    // beside the type and the amount.
    EXPECT_EQ(cycle->RewardList()[1], (Ints{Type(RewardType::RandomAnyCard), 2, 5001}));
    // An absent reward still gives a row, with an empty list, whereas an id that is not in the
    // table gives null.
    EXPECT_TRUE(SrcFactory::t_signinContainer->GetBean(1)->RewardList().empty());
    EXPECT_EQ(SrcFactory::t_signinContainer->GetBean(2), nullptr);
}

TEST(TaskTablesTest, TaskRewardAndLocalPushReadAllTheirCells) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_taskreward", Rows(json::parse(R"([{"id": 101, "taskReward": [[0,500],[2,1,1001]],
        "randomReward": "r"}])"))),
              "");
    const auto reward = SrcFactory::t_taskrewardContainer->GetBean(101);
    ASSERT_NE(reward, nullptr);
    // Entries may differ in length: the pair and the triple are both kept as written.
    EXPECT_EQ(reward->TaskRewardLists(), (IntLists{{0, 500}, {2, 1, 1001}}));
    EXPECT_EQ(reward->RandomReward(), "r");

    ASSERT_EQ(folders.LoadSample("t_localPush", Rows(json::parse(R"([{"id": 1, "name": "n", "cn_week": "[1]",
        "cn_time": "[2]", "en_week": "[3]", "en_time": "[4]", "push_title": "t", "push_content": "c", "open": 5,
        "delete": 6, "open_time": 7}])"))),
              "");
    const auto push = SrcFactory::t_localPushContainer->GetBean(1);
    ASSERT_NE(push, nullptr);
    const std::vector<std::string> texts = {push->Name(),   push->Cn_week(),    push->Cn_time(),     push->En_week(),
                                            push->En_time(), push->Push_title(), push->Push_content()};
    EXPECT_EQ(texts, (std::vector<std::string>{"n", "[1]", "[2]", "[3]", "[4]", "t", "c"}));
    // Delete is checked between its two neighbours with distinct values, so a shift in the column
    // order would show.
    EXPECT_EQ((Ints{push->Open(), push->Delete(), push->Open_time()}), (Ints{5, 6, 7}));
}

TEST(TaskTablesTest, TimerTableIsNeverLoaded) {
    EXPECT_EQ(SrcFactory::FindTable("t_timer"), nullptr);
    const auto& order = SrcFactory::Instance().loadFileName;
    EXPECT_EQ(std::find(order.begin(), order.end(), "t_timer"), order.end());
    // A malformed t_timer file in the folder is not opened by the load.
    TableFolders folders;
    // Puts three bytes that are no valid table where a t_timer file would lie, so an attempt to
    // read it should leave a trace in the failures or the log.
    TableFileWriter::WriteBytes(folders.StreamingTable("t_timer"), std::vector<std::uint8_t>{'b', 'a', 'd'});
    ConsoleCapture capture;
    const auto failures = SrcFactory::Instance().Load("/StreamingAssets/Datas/", ".bytes");
    // Other tables may appear among the failures, so just the name t_timer is ruled out, here and
    // in the log text.
    for (const auto& f : failures) EXPECT_NE(f.table, "t_timer");
    for (const auto& entry : capture.Entries()) EXPECT_EQ(entry.text.find("t_timer"), std::string::npos) << entry.text;

    // The classes themselves read a timer file.
    T_timerContainer timer;
    // The buffer carries values without names, so they must follow the column order of
    // T_timerBean: id 3, timerid 30, name, timer.
    ByteBuffer buffer = TableFileWriter().Header(1, 1).Int(3).Int(30).Text("daily").Text("04:00").Buffer();
    timer.ReadBuff(buffer);
    ASSERT_NE(timer.GetBean(3), nullptr);
    EXPECT_EQ(timer.GetBean(3)->Timer(), "04:00");
}

}  // namespace TaskTables_test
