/*
 * Loads small sample tables for the player and settings containers and checks what lookups return
 * afterwards. The avatar and button-lock tests look at resolved rows, where a JSON cell has become
 * an integer list. The settings test runs a set of cells through the guild honour parsing,
 * including one that fails the load while its rows stay readable. The last test checks how integer
 * and text keys are matched.
 */
#include "config/tables/PlayerTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/SrcFactory.h"
#include "support/ConsoleCapture.h"
#include "support/TableFileWriter.h"

namespace PlayerTables_test {

using engine::LogKind;
using engine::test::ConsoleCapture;
using engine::test::TableFileWriter;
using engine::test::TableFolders;
using nlohmann::json;
using Ints = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;

// Puts the given rows under "rows" beside a version number, the document form that LoadSample and
// WriteSample receive in these tests.
json Rows(json rows) { return json{{"version", 1}, {"rows", std::move(rows)}}; }

// Row 7 has the mixed cell [3, "1001"]: its text is kept in compact form, while the list holds 3
// and 1001, the quoted number being read as an integer.
TEST(HeadTableTest, GetBeanTakesTheAvatarIdAndUnlockKeepsItsText) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_head", Rows(json::parse(R"([
        {"id": 1, "type": 1, "cardId": "head_1", "size": 100, "unlock": []},
        {"id": 7, "type": 4, "cardId": "head_7", "size": 90, "limitTime": 3, "unlock": [3, "1001"],
         "unlock_txt": "unlock_7"}])"))),
              "");
    const auto& table = *SrcFactory::t_headContainer;
    const auto row = table.GetBean(7);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->CardId(), "head_7");
    EXPECT_EQ(row->Type(), 4);
    EXPECT_EQ(row->Size(), 90);
    EXPECT_EQ(row->LimitTime(), 3);
    // Also guards the order in T_headResolve::Take: the list is parsed first and the text handed
    // over after, so both must be present.
    EXPECT_EQ(row->Unlock(), R"([3,"1001"])");
    EXPECT_EQ(row->UnlockList(), (Ints{3, 1001}));
    EXPECT_EQ(row->Unlock_txt(), "unlock_7");
    EXPECT_TRUE(table.GetBean(1)->UnlockList().empty());
    // The fallback to row 1 is the views' own: the table answers none.
    EXPECT_EQ(table.GetBean(99), nullptr);
}

// The ids 12 and 13 come out under UnlockList, as the resolved row has no modelID column.
TEST(ButtonLockTableTest, ModelIdBecomesTheUnlockList) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_buttonLock", Rows(json::parse(R"([
        {"id": 12, "reward": "guild", "modelID": [12, 13], "num": 12, "icon": "icon_guild"},
        {"id": 3, "num": 3}])"))),
              "");
    const auto row = SrcFactory::t_buttonLockContainer->GetBean(12);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->UnlockList(), (Ints{12, 13}));
    EXPECT_EQ(row->Reward(), "guild");
    EXPECT_EQ(row->Num(), 12);
    EXPECT_EQ(row->Icon(), "icon_guild");
    // Row 3 leaves modelID out, which gives an empty list and not a failure.
    EXPECT_TRUE(SrcFactory::t_buttonLockContainer->GetBean(3)->UnlockList().empty());
}

// Separates three outcomes: a usable or absent cell is silent, valid JSON that is not an array
// logs one warning and leaves no keys, and invalid JSON fails the load. Within an array, elements
// become texts one by one: [1, "x", [2]] gives "1", "x" and an empty text.
TEST(GlobalTableTest, RowEightyOneGivesTheGuildHonourKeys) {
    const struct {
        const char* name;
        json rows;
        Texts honor;
        int warnings;
        bool fails;
    } cases[] = {
        {"two texts", json::parse(R"([{"id": 80, "intValue": 5}, {"id": 81, "stringValue": ["h1", "h2"]}])"),
         {"h1", "h2"}, 0, false},
        {"elements by the text rule", json::parse(R"([{"id": 81, "stringValue": [1, "x", [2]]}])"), {"1", "x", ""},
         0, false},
        {"no row 81", json::parse(R"([{"id": 80, "stringValue": ["h1"]}])"), {}, 0, false},
        {"absent text", json::parse(R"([{"id": 81, "intValue": 3}])"), {}, 0, false},
        {"not an array", json::parse(R"([{"id": 81, "stringValue": {"a": 1}}])"), {}, 1, false},
        {"invalid JSON", json::parse(R"([{"id": 80, "intValue": 5}, {"id": 81, "stringValue": "[\"h1\","}])"), {},
         0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableFolders folders;
        // Created before the load so that the warnings logged by it are counted.
        ConsoleCapture capture;
        const std::string failure = folders.LoadSample("t_global", Rows(c.rows));
        EXPECT_EQ(!failure.empty(), c.fails) << failure;
        const auto& table = *SrcFactory::t_globalContainer;
        // The cases expecting no keys come after cases that produced some, so this also shows that
        // nothing carries over from one load to the next.
        EXPECT_EQ(table.GuildHonor, c.honor);
        EXPECT_EQ(capture.Count(LogKind::Warning), c.warnings);
        // The rows stay readable in every case, the failed load's too.
        for (const auto& row : c.rows) EXPECT_NE(table.GetBean(row["id"].get<std::int32_t>()), nullptr);
    }
    // A failed t_global is in Load's failure list.
    TableFolders folders;
    // Here the file is written without loading it, since this part checks the list returned by the
    // full Load call.
    TableFileWriter::WriteSample(folders.StreamingTable("t_global"), "t_global",
                                 Rows(json::parse(R"([{"id": 81, "stringValue": "[1,"}])")));
    const auto failures = SrcFactory::Instance().Load("/StreamingAssets/Datas/", ".bytes");
    bool listed = false;
    // Other tables may be in the list too, as only t_global was written, so the loop looks for
    // this one name.
    for (const auto& f : failures) listed = listed || f.table == "t_global";
    EXPECT_TRUE(listed);
    EXPECT_TRUE(SrcFactory::t_globalContainer->GuildHonor.empty());
    EXPECT_NE(SrcFactory::t_globalContainer->GetBean(81), nullptr);
}

// t_exp is keyed by lv, so GetBean(5) means level 5 even though that is the first row. Text keys
// match byte for byte.
TEST(PlayerTablesTest, KeysAreLevelsAndExactUserIds) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_exp", Rows(json::parse(R"([{"lv": 5, "exp": 500, "spirit": 15},
        {"lv": 6, "exp": 600, "spirit": 16}])"))),
              "");
    ASSERT_NE(SrcFactory::t_expContainer->GetBean(5), nullptr);
    EXPECT_EQ(SrcFactory::t_expContainer->GetBean(5)->Exp(), 500);
    EXPECT_EQ(SrcFactory::t_expContainer->GetBean(6)->Spirit(), 16);
    // A level without a row gives null, not the nearest level.
    EXPECT_EQ(SrcFactory::t_expContainer->GetBean(0), nullptr);

    ASSERT_EQ(folders.LoadSample("t_name", Rows(json::parse(R"([{"id": "abc", "value": 1}])"))), "");
    EXPECT_EQ(SrcFactory::t_nameContainer->GetBean("ABC"), nullptr);
    EXPECT_NE(SrcFactory::t_nameContainer->GetBean("abc"), nullptr);
    EXPECT_EQ(SrcFactory::t_nameContainer->GetBean(""), nullptr);
    // A row without its text id must fail the load rather than be stored under an empty key.
    EXPECT_NE(folders.LoadSample("t_name", Rows(json::parse(R"([{"value": 1}])"))), "");

    ASSERT_EQ(folders.LoadSample("t_function", Rows(json::parse(R"([{"id": 37, "name": "guard", "type": 6,
        "value": 24, "lock_type": 2, "lock_relation": 1}])"))),
              "");
    const auto function = SrcFactory::t_functionContainer->GetBean(37);
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function->Type(), 6);
    EXPECT_EQ(function->Value(), 24);
    EXPECT_EQ(function->Lock_type(), 2);
    EXPECT_EQ(function->Lock_relation(), 1);
}

}  // namespace PlayerTables_test
