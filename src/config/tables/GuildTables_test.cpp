/*
 * Writes small sample tables, loads them through SrcFactory and checks the rows the containers
 * then give out. The tests follow reward cells and rank ranges from JSON to the typed values kept
 * in the row, and then the plain columns of the simpler tables. One test loads a table with a bad
 * cell through the full Load call, to show that the damage stays inside that table. Containers are
 * reached through SrcFactory's static members, so each check has to come after the load it belongs
 * to.
 */
#include "config/tables/GuildTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/SrcFactory.h"
#include "support/ConsoleCapture.h"
#include "support/TableFileWriter.h"

namespace GuildTables_test {

using engine::LogKind;
using engine::test::ConsoleCapture;
using engine::test::TableFileWriter;
using engine::test::TableFolders;
using nlohmann::json;
using Ints = std::vector<std::int32_t>;

// Wraps a row array in the document shape the sample writer is given: a version and the rows. The
// array comes in by value, so it can be moved into the document.
json Rows(json rows) { return json{{"version", 1}, {"rows", std::move(rows)}}; }

// Covers FirstReward's normal results: [[13,50],[0,100]] gives {13, 50} since later entries are
// ignored, and [[13]] gives {13, 0} since a missing second element reads as 0.
TEST(UnionWeekTaskTableTest, RewardCellsGiveTheirFirstEntry) {
    const struct {
        const char* name;
        const char* column;
        json cell;  // null: absent
        RewardPair value;
    } cases[] = {
        {"first of two entries", "base_reward", json::parse("[[13,50],[0,100]]"), {13, 50}},
        {"empty array", "base_reward", json::parse("[]"), {0, 0}},
        {"entry with one element", "base_reward", json::parse("[[13]]"), {13, 0}},
        {"absent", "extra_reward", json(nullptr), {0, 0}},
        {"treasure box", "extra_reward", json::parse("[[37,4]]"), {37, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableFolders folders;
        json row = {{"id", 2}, {"task_id", 7}, {"task_content", "task"}, {"quality", 3}, {"times", 4},
                    {"floor_times", 5}, {"goface", 6}, {"lock_lv", 9}};
        // A null cell leaves the key out of the row altogether, so FirstReward gets empty text and
        // returns [0, 0] before any parsing.
        if (!c.cell.is_null()) row[c.column] = c.cell;
        // LoadSample answers an empty text on success. The ASSERT stops the test here, as the
        // lines below need a loaded table.
        ASSERT_EQ(folders.LoadSample("t_unionWeekTask", Rows(json::array({row}))), "");
        const auto task = SrcFactory::t_unionWeekTaskContainer->GetBean(2);
        ASSERT_NE(task, nullptr);
        // The column is made a std::string so that its characters are compared; two const char
        // pointers would compare as addresses.
        EXPECT_EQ(std::string(c.column) == "base_reward" ? task->Base_reward() : task->Extra_reward(), c.value);
        // These columns reach the resolved row through TakeColumns, not through the reward
        // parsing. lock_lv is in the sample but has no place here, as the resolved row drops it.
        const Ints ints = {task->Task_id(), task->Quality(), task->Times(), task->Floor_times(), task->Goface()};
        EXPECT_EQ(ints, (Ints{7, 3, 4, 5, 6}));
        EXPECT_EQ(task->Task_content(), "task");
    }
}

// Each bad cell fails at a different step of FirstReward: {"a":1} is JSON but no array, "[1," is
// not JSON, and [5] has a first entry that is no array. All three end as a FormatError caught in
// the container's Init.
TEST(UnionWeekTaskTableTest, BadRewardCellStopsResolvingWithOneErrorAndTheLoadGoesOn) {
    for (const char* bad : {R"({"a":1})", "[1,", "[5]"}) {
        SCOPED_TRACE(bad);
        TableFolders folders;
        // The cells are written as JSON text inside a string here, since a broken text such as
        // "[1," could not be held as a json value.
        json rows = json::array({{{"id", 1}, {"base_reward", "[[13,50]]"}},
                                 {{"id", 2}, {"base_reward", bad}},
                                 {{"id", 3}, {"base_reward", "[[13,70]]"}}});
        TableFileWriter::WriteSample(folders.StreamingTable("t_unionWeekTask"), "t_unionWeekTask", Rows(rows));
        TableFileWriter::WriteSample(folders.StreamingTable("t_honorShow"), "t_honorShow",
                                     Rows(json::parse(R"([{"id": 1, "key": "honor"}])")));
        // Has to exist before Load, as the error to be counted is logged during that call.
        ConsoleCapture capture;
        const auto failures = SrcFactory::Instance().Load("/StreamingAssets/Datas/", ".bytes");
        // The folder was given just two tables, so the test does not ask for an empty failure
        // list, only that neither of these two is in it.
        for (const auto& f : failures) {
            EXPECT_NE(f.table, "t_unionWeekTask");
            EXPECT_NE(f.table, "t_honorShow");
        }
        const auto& table = *SrcFactory::t_unionWeekTaskContainer;
        // Row 1 was resolved before row 2 threw, and the loop never came to row 3, so a good row
        // behind the bad one is lost as well.
        ASSERT_EQ(table.GetList().size(), 1u);
        EXPECT_EQ(table.GetBean(1)->Base_reward(), (RewardPair{13, 50}));
        EXPECT_EQ(table.GetBean(2), nullptr);
        EXPECT_EQ(table.GetBean(3), nullptr);
        int lines = 0;
        for (const auto& entry : capture.Entries()) {
            // Adds 1 for each error entry naming the table, the row and the column; that place
            // comes from the CellSite passed to FirstReward.
            lines += entry.kind == LogKind::Error && entry.text.find("t_unionWeekTask row 2 column base_reward") !=
                                                         std::string::npos;
        }
        EXPECT_EQ(lines, 1);
        EXPECT_NE(SrcFactory::t_honorShowContainer->GetBean(1), nullptr);
    }
}

// Checks the lists filled by AfterRead. A range may have two elements, one or be absent; the
// absent one gives an empty list, so code taking its first and last element must check for that.
TEST(GuildTablesTest, RankBandsAndHonourRewardsAreParsedAtReadTime) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_unionRank", Rows(json::parse(R"([{"id": 1, "range": [4,10], "ladder_match": 5,
        "week_match": 6, "box_match": 7, "gold_match": 8}, {"id": 2, "range": [3]}, {"id": 3}])"))),
              "");
    const auto& ranks = *SrcFactory::t_unionRankContainer;
    EXPECT_EQ(ranks.GetBean(1)->RankList(), (Ints{4, 10}));
    EXPECT_EQ(ranks.GetBean(2)->RankList(), (Ints{3}));
    EXPECT_TRUE(ranks.GetBean(3)->RankList().empty());
    EXPECT_EQ((Ints{ranks.GetBean(1)->Ladder_match(), ranks.GetBean(1)->Week_match(), ranks.GetBean(1)->Box_match(),
                    ranks.GetBean(1)->Gold_match()}),
              (Ints{5, 6, 7, 8}));

    ASSERT_EQ(folders.LoadSample("t_honorShow", Rows(json::parse(R"([{"id": 2, "key": "honor_2", "whether_honor": 1,
        "honor_reward": [[37,2]], "honor_times": -1}])"))),
              "");
    const auto honour = SrcFactory::t_honorShowContainer->GetBean(2);
    ASSERT_NE(honour, nullptr);
    EXPECT_EQ(honour->HonorRewardList(), (IntLists{{37, 2}}));
    // The text column stays readable beside the list parsed from it.
    EXPECT_EQ(honour->Honor_reward(), "[[37,2]]");
    EXPECT_EQ(honour->Honor_times(), -1);
    EXPECT_EQ(honour->Whether_honor(), 1);
    EXPECT_EQ(honour->Key(), "honor_2");
}

TEST(GuildTablesTest, LevelsContributionsAndIconsLoad) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_union", Rows(json::parse(R"([{"id": 2, "num": 30, "level_up": 2000,
        "contribute_limit": 1000, "week_task_reward": 1200, "week_task_num": 4, "week_task_1": 50, "week_task_2": 30,
        "week_task_3": 15, "week_task_4": 5, "pic_1": "frame_2", "pic_2": "rank_2"}])"))),
              "");
    const auto level = SrcFactory::t_unionContainer->GetBean(2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ((Ints{level->Num(), level->Level_up(), level->Contribute_limit(), level->Week_task_reward(),
                    level->Week_task_num(), level->Week_task_1(), level->Week_task_4()}),
              (Ints{30, 2000, 1000, 1200, 4, 50, 5}));
    EXPECT_EQ(level->Pic_2(), "rank_2");
    ASSERT_EQ(folders.LoadSample("t_unionDevoteNum", Rows(json::parse(R"([{"id": 1, "content": "gold", "num": 10},
        {"id": 2, "content": "diamond", "num": 60}])"))),
              "");
    ASSERT_EQ(SrcFactory::t_unionDevoteNumContainer->GetList().size(), 2u);
    // Index 1 is the second row of the sample, so the list is expected in file order; GetBean
    // looks up by id instead.
    EXPECT_EQ(SrcFactory::t_unionDevoteNumContainer->GetList()[1]->Num(), 60);
    ASSERT_EQ(folders.LoadSample("t_unionPic", Rows(json::parse(R"([{"id": 5, "pic_1": "icon_5"}])"))), "");
    EXPECT_EQ(SrcFactory::t_unionPicContainer->GetBean(5)->Pic_1(), "icon_5");
}

}  // namespace GuildTables_test
