/*
 * Loads small JSON samples through TableFolders into SrcFactory's containers and checks the
 * resolved rows of the two chat tables. LoadSample returns an empty string on success and the
 * failure text otherwise. The samples include short, empty and absent cells, and an id repeated
 * across two cells.
 */
#include "config/tables/AiBehaviorTables.h"

#include <gtest/gtest.h>

#include "config/SrcFactory.h"
#include "foundation/FLogger.h"
#include "support/ConsoleCapture.h"
#include "support/TableFileWriter.h"

namespace AiBehaviorTables_test {

using engine::LogKind;
using engine::test::TableFolders;
using nlohmann::json;

TEST(AiBehaviorTableTest, RulesResolveTheirDelayAndContent) {
    TableFolders folders;
    // Logging is switched on and captured before the load, because the message about a missing
    // delay is written while the table resolves.
    FLogger::isWriteLog.store(true);
    engine::test::ConsoleCapture capture;
    ASSERT_EQ(folders.LoadSample("t_aiBehavior", json::parse(R"({"rows": [
        {"id": 1, "send_time": 2, "send_id": 5, "rate": 50, "delay_time": [2, 5], "send_content": [3, 7]},
        {"id": 2, "delay_time": [4], "send_content": ""},
        {"id": 3, "send_content": [1]},
        {"id": 4, "delay_time": [], "send_content": [2]}]})")),
              "");
    const auto& table = *SrcFactory::t_aiBehaviorContainer;
    // The raw rows must be gone after loading, while all four resolved rules remain.
    EXPECT_EQ(table.GetBean(1), nullptr);
    EXPECT_TRUE(table.GetList().empty());
    EXPECT_TRUE(table.List().empty());
    EXPECT_EQ(table.Dict().Count(), 0);
    ASSERT_EQ(table.ListResolve().size(), 4u);
    ASSERT_TRUE(table.DictResolve().ContainsKey(1));
    const auto rule = table.DictResolve().Item(1);
    EXPECT_EQ(rule->Delay_timeList(), (DelayPair{{2, 5}}));
    EXPECT_EQ(rule->Send_content(), (std::vector<std::int32_t>{3, 7}));
    EXPECT_EQ(rule->Send_time(), 2);
    EXPECT_EQ(rule->Send_id(), 5);
    EXPECT_EQ(rule->Rate(), 50);
    // The one-element delay [4] is filled up with 0. Rules 3 and 4, one without the cell and one
    // with [], both have no delay.
    EXPECT_EQ(table.ListResolve()[1]->Delay_timeList(), (DelayPair{{4, 0}}));
    EXPECT_TRUE(table.ListResolve()[1]->Send_content().empty());
    EXPECT_EQ(table.ListResolve()[2]->Delay_timeList(), std::nullopt);
    EXPECT_EQ(table.ListResolve()[3]->Delay_timeList(), std::nullopt);
    // Only the rule without delay_time logs, with its position in the table.
    std::vector<std::string> logs;
    for (const auto& e : capture.Entries()) {
        if (e.kind == LogKind::Log) logs.push_back(e.text);
    }
    ASSERT_EQ(logs.size(), 1u);
    // Strips trailing spaces before comparing. The text is "2" because the rule with id 3 stands
    // at 0-based position 2. A text of nothing but spaces would give npos + 1 = 0, hence an empty
    // string and a failed check.
    EXPECT_EQ(logs[0].substr(0, logs[0].find_last_not_of(' ') + 1), "2");
}

TEST(AiBehaviorOtherTableTest, ExpressionsWeightsAndIdleRange) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_aiBehaviorOther", json::parse(R"({"rows": [
        {"id": 1, "num": [[1, 10], [2, 30]], "expression": [[5, "hi"], [6]], "txt": [[105, "go"]],
         "remain_time": [10, 20]},
        {"id": 2, "num": [[1]]}]})")),
              "");
    const auto& table = *SrcFactory::t_aiBehaviorOtherContainer;
    EXPECT_EQ(table.GetBean(1), nullptr);
    const auto one = table.GetResolve(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->Weights(), (std::vector<std::int32_t>{10, 30}));
    EXPECT_EQ(one->ExpressionDict().Item(5), "hi");
    EXPECT_EQ(one->ExpressionDict().Item(105), "go");
    // The pair [6] has no text, yet its id is kept with an empty string.
    EXPECT_EQ(one->ExpressionDict().Item(6), "");
    EXPECT_EQ(one->Overtimes(), (IntPair{10, 20}));
    EXPECT_EQ(one->Expression(), "");
    // An absent remain_time reads (0, 0) by the past-the-end rule.
    const auto two = table.GetResolve(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->Overtimes(), (IntPair{0, 0}));
    // The pair [1] has no element 1, so its weight is 0 and not left out.
    EXPECT_EQ(two->Weights(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(two->ExpressionDict().Count(), 0);
    EXPECT_EQ(table.GetResolve(3), nullptr);
}

TEST(AiBehaviorOtherTableTest, ExpressionIdRepeatedAcrossCellsFailsOnlyThisTable) {
    TableFolders folders;
    // Loaded first, so that the last check can show a good table surviving the other one's
    // failure.
    ASSERT_EQ(folders.LoadSample("t_vorn", json::parse(R"({"rows": [{"id": 1}]})")), "");
    const std::string failure = folders.LoadSample("t_aiBehaviorOther", json::parse(R"({"rows": [
        {"id": 1, "expression": [[5, "hi"]], "txt": [[5, "again"]]}]})"));
    EXPECT_NE(failure.find("same key"), std::string::npos) << failure;
    // The container can still be queried after the failed load; it just has no row 1.
    EXPECT_EQ(SrcFactory::t_aiBehaviorOtherContainer->GetResolve(1), nullptr);
    EXPECT_NE(SrcFactory::t_vornContainer->GetBean(1), nullptr);
}

}  // namespace AiBehaviorTables_test
