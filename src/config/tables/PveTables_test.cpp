/*
 * Loads small sample tables and checks what the stage, campaign page, energy and ocean containers
 * in SrcFactory hold afterwards. Most checks are entries of kCases, which EdgeCases loads one at a
 * time, comparing the warnings written before it runs the entry's own function. The remaining
 * tests load by hand, as they look at missed lookups, a load that fails partway, or edits made to
 * loaded rows. The containers are reached through SrcFactory's static members, so a check sees
 * whatever the latest load left there.
 */
#include "config/tables/PveTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/GameDataEnums.h"
#include "config/SrcFactory.h"
#include "support/ConsoleCapture.h"
#include "support/TableFileWriter.h"

namespace PveTables_test {

using engine::LogKind;
using engine::test::ConsoleCapture;
using engine::test::TableFolders;
using nlohmann::json;
using Ints = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;
using Points = std::vector<std::vector<CfgVector2>>;

// Cells hold reward types as plain integers, so the enum values are cast once for comparing; the
// samples write Gold as 0 and Diamond as 13.
constexpr std::int32_t Gold = static_cast<std::int32_t>(RewardType::Gold);
constexpr std::int32_t Diamond = static_cast<std::int32_t>(RewardType::Diamond);

// One sample table and what its load must give. The check takes no arguments, so it fetches the
// container itself and must run after the load.
struct PveCase {
    const char* name;
    const char* table;
    const char* rows;
    int warnings;
    // Text naming table, row id and column that a warning must contain; null skips that search,
    // but the warning count is still compared.
    const char* warningAt;
    std::function<void()> check;
};

const PveCase kCases[] = {
    {"pve cells parsed in read order", "t_pve",
     R"([{"id": "1_1", "campId": 101, "relation_id": ["1_2","1_3"], "card_reward1": [1001,0],
          "gold_reward1": [[0,200]], "gold_reward2": "", "gold_reward3": [[13,1],[0,5]], "card_reward2": [1002],
          "enemy_display": [1003,1004], "card_reward3": "[1]", "transfer_id": 103, "clearance": 3, "unlock": 1}])",
     0, nullptr,
     [] {
         const auto row = SrcFactory::t_pveContainer->GetBean("1_1");
         // A fatal assertion returns from this lambda alone, so a missing row ends this check
         // before the dereferences below, and EdgeCases goes on to the next entry.
         ASSERT_NE(row, nullptr);
         EXPECT_EQ(row->RelationMapList(), (Texts{"1_2", "1_3"}));
         EXPECT_EQ(row->Card_reward1List(), (Ints{1001, 0}));
         EXPECT_EQ(row->Card_reward2List(), (Ints{1002}));
         EXPECT_EQ(row->Enemy_displayList(), (Ints{1003, 1004}));
         EXPECT_EQ(row->Gold_reward1List(), (IntLists{{Gold, 200}}));
         // An empty text cell is a valid empty list: the entry expects no warnings.
         EXPECT_TRUE(row->Gold_reward2List().empty());
         EXPECT_EQ(row->Gold_reward3List(), (IntLists{{Diamond, 1}, {Gold, 5}}));
         // The stage row keeps the cell's text beside the list parsed from it, so both forms can
         // be read after the load.
         EXPECT_EQ(row->Relation_id(), R"(["1_2","1_3"])");
         EXPECT_EQ(row->Card_reward3(), "[1]");
         EXPECT_EQ(row->CampId(), 101);
         EXPECT_EQ(row->Transfer_id(), 103);
     }},
    {"pve stage id list keeps a joined element whole", "t_pve", R"([{"id": "2_1", "relation_id": ["1_2;1_3"]}])", 0,
     nullptr, [] { EXPECT_EQ(SrcFactory::t_pveContainer->GetBean("2_1")->RelationMapList(), (Texts{"1_2;1_3"})); }},
    {"pve text keys are exact bytes", "t_pve", R"([{"id": "1_1"}, {"id": "1_10"}])", 0, nullptr,
     [] {
         const auto& t = *SrcFactory::t_pveContainer;
         EXPECT_EQ(t.GetBean("1_10")->Id(), "1_10");
         // Keys match as whole texts, with no trimming and no reading of the digits: "1_1 " and
         // "1_01" both miss the row "1_1".
         EXPECT_EQ(t.GetBean("1_1 "), nullptr);
         EXPECT_EQ(t.GetBean("1_01"), nullptr);
     }},
    {"campaignmap path points, numbers or texts", "t_campaignmap",
     R"([{"id": 101, "map_list": ["1_1","1_2"], "pathNode": ["p1","p2"], "pathPoint": [[[0,0],[10.5,3]],[[1,1]]]},
         {"id": 102, "pathPoint": [[["10.5","3"]]], "relationBarrier": "1_4", "isDungeon": 1}])",
     0, nullptr,
     [] {
         const auto& t = *SrcFactory::t_campaignmapContainer;
         const auto page = t.GetBean(101);
         // Three levels deep: the page's lists, the points of each, then the two coordinates. The
         // sample gives one list of two points and one list of a single point.
         EXPECT_EQ(page->PathPointList(), (Points{{{0, 0}, {10.5f, 3}}, {{1, 1}}}));
         EXPECT_EQ(page->MapList(), (Texts{"1_1", "1_2"}));
         EXPECT_EQ(page->PathNodeList(), (Texts{"p1", "p2"}));
         // Coordinates written as texts, "10.5" and "3", give the same point as the numbers on row
         // 101.
         EXPECT_EQ(t.GetBean(102)->PathPointList(), (Points{{{10.5f, 3}}}));
         EXPECT_EQ(t.GetBean(102)->RelationBarrier(), "1_4");
         EXPECT_EQ(t.GetBean(102)->IsDungeon(), 1);
         // Row 102 has no map_list column at all, which reads as an empty list without a warning.
         EXPECT_TRUE(t.GetBean(102)->MapList().empty());
     }},
    {"campaignmap cell of the wrong shape", "t_campaignmap", R"([{"id": 101, "map_list": {"a": "1_1"}}])", 1,
     "t_campaignmap row 101 column map_list",
     [] { EXPECT_TRUE(SrcFactory::t_campaignmapContainer->GetBean(101)->MapList().empty()); }},
    {"energy price list", "t_energy", R"([{"id": 1, "price": [13,50], "energy": 60}, {"id": 2, "price": ""}])", 0,
     nullptr,
     [] {
         const auto& t = *SrcFactory::t_energyContainer;
         EXPECT_EQ(t.GetBean(1)->PriceList(), (Ints{Diamond, 50}));
         EXPECT_EQ(t.GetBean(1)->Energy(), 60);
         // The price text is empty after the load although the file gave [13,50]; the value is
         // reached through PriceList.
         EXPECT_EQ(t.GetBean(1)->Price(), "");
         EXPECT_TRUE(t.GetBean(2)->PriceList().empty());
     }},
    {"energy price of the wrong shape warns once", "t_energy", R"([{"id": 1, "price": 50}])", 1,
     "t_energy row 1 column price",
     [] { EXPECT_TRUE(SrcFactory::t_energyContainer->GetBean(1)->PriceList().empty()); }},
    {"ocean rows keep file order for a first-match walk", "t_ocean",
     R"([{"id": 1, "difficulty": 0, "sequence": 1, "library": 10}, {"id": 2, "difficulty": 1, "sequence": 1,
         "library": 10}])",
     0, nullptr,
     [] {
         const auto& list = SrcFactory::t_oceanContainer->GetList();
         ASSERT_EQ(list.size(), 2u);
         EXPECT_EQ(list[0]->Id(), 1);
         EXPECT_EQ(list[1]->Id(), 2);
         // Starts at a value neither row has, so a walk that matches nothing cannot pass for
         // difficulty 0.
         std::int32_t difficulty = -1;
         for (const auto& row : list) {
             // Both rows have library 10, so the order decides: the first row gives difficulty 0,
             // and swapped rows would give 1.
             if (row->Library() == 10) {
                 difficulty = row->Difficulty();
                 break;
             }
         }
         EXPECT_EQ(difficulty, 0);
     }},
    {"oceanlibrary lists parsed beside their cells", "t_oceanlibrary",
     R"([{"id": "1101", "library_id": 11, "picture": [1001,0,1002], "picture_1": 1003, "reward": [[0,100]],
          "random": 4}])",
     0, nullptr,
     [] {
         const auto row = SrcFactory::t_oceanlibraryContainer->GetBean("1101");
         // The 0 in the middle stays as an element, so positions in the list match positions in
         // the cell.
         EXPECT_EQ(row->PictureList(), (Ints{1001, 0, 1002}));
         EXPECT_EQ(row->RewardList(), (IntLists{{Gold, 100}}));
         EXPECT_EQ(row->Picture(), "[1001,0,1002]");
         EXPECT_EQ(row->Library_id(), 11);
         EXPECT_EQ(row->Picture_1(), 1003);
         EXPECT_EQ(row->Random(), 4);
     }},
};

TEST(PveTablesTest, EdgeCases) {
    for (const PveCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Several entries load the same table with the same ids, such as t_pve row "1_1", so each
        // starts from a reset factory.
        SrcFactory::Reset();
        TableFolders folders;
        // Must exist before the load, because the warnings are written while the cells are parsed.
        ConsoleCapture capture;
        // LoadSample returns the failure text, empty on success. A failure here leaves the whole
        // test, so later entries do not run.
        ASSERT_EQ(folders.LoadSample(c.table, json{{"version", 1}, {"rows", json::parse(c.rows)}}), "");
        EXPECT_EQ(capture.Count(LogKind::Warning), c.warnings);
        if (c.warningAt) {
            EXPECT_TRUE(capture.Contains(c.warningAt, LogKind::Warning));
        }
        c.check();
    }
}

TEST(PveTablesTest, TextKeyedLookupsOfMissingOrAbsentIdsGiveNoneSilently) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_pve", json::parse(R"({"rows": [{"id": "1_1"}]})")), "");
    ASSERT_EQ(folders.LoadSample("t_oceanlibrary", json::parse(R"({"rows": [{"id": "1101"}]})")), "");
    // Created after both loads, so the count at the end covers the four lookups alone.
    ConsoleCapture capture;
    EXPECT_EQ(SrcFactory::t_pveContainer->GetBean("9_9"), nullptr);
    EXPECT_EQ(SrcFactory::t_pveContainer->GetBean(""), nullptr);
    EXPECT_EQ(SrcFactory::t_oceanlibraryContainer->GetBean("9999"), nullptr);
    EXPECT_EQ(SrcFactory::t_oceanlibraryContainer->GetBean(""), nullptr);
    EXPECT_EQ(capture.Size(), 0u);
}

TEST(PveTablesTest, AbsentTextIdEndsTheTableLoad) {
    TableFolders folders;
    const std::string failure =
        folders.LoadSample("t_oceanlibrary", json::parse(R"({"rows": [{"id": "1101"}, {"id": ""}, {"id": "1102"}]})"));
    EXPECT_NE(failure, "");
    // The load stops at the row with the empty id and is not rolled back: "1101" stays, "1102" is
    // never added. Finding a row therefore does not prove that the load succeeded; the returned
    // text does.
    EXPECT_NE(SrcFactory::t_oceanlibraryContainer->GetBean("1101"), nullptr);
    EXPECT_EQ(SrcFactory::t_oceanlibraryContainer->GetBean("1102"), nullptr);
}

TEST(PveTablesTest, EditorSetsColumnsAndEditsListsInPlace) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_campaignmap", json::parse(R"({"rows": [{"id": 101, "map_list": ["1_1","1_2"]}]})")),
              "");
    ASSERT_EQ(folders.LoadSample("t_pve", json::parse(R"({"rows": [{"id": "1_1", "card_reward1": [1001]}]})")), "");
    const auto page = SrcFactory::t_campaignmapContainer->GetBean(101);
    page->SetMap_list(R"(["9_9"])");
    EXPECT_EQ(page->Map_list(), R"(["9_9"])");
    // Setting the column text does not parse it again, so the list still holds what the load put
    // there.
    EXPECT_EQ(page->MapList(), (Texts{"1_1", "1_2"}));
    // The lists handed out are the row's own.
    page->MapList().push_back("1_3");
    page->PathPointList().push_back({{5, 6}});
    // A second lookup shows the edits, so GetBean hands out the stored row and not a copy of it.
    EXPECT_EQ(SrcFactory::t_campaignmapContainer->GetBean(101)->MapList(), (Texts{"1_1", "1_2", "1_3"}));
    EXPECT_EQ(SrcFactory::t_campaignmapContainer->GetBean(101)->PathPointList(), (Points{{{5, 6}}}));
    const auto stage = SrcFactory::t_pveContainer->GetBean("1_1");
    stage->Card_reward1List()[0] = 1002;
    stage->SetCard_reward1("[1003]");
    // The list shows the edit in place, 1002, and neither the loaded 1001 nor the 1003 set as text
    // afterwards.
    EXPECT_EQ(SrcFactory::t_pveContainer->GetBean("1_1")->Card_reward1List(), (Ints{1002}));
    // Made from nothing, as the editor makes new stages and pages.
    T_pveBean fresh;
    // A row made without a load starts with empty texts, zero integers and empty lists, so its
    // getters can be used at once.
    EXPECT_EQ(fresh.Id(), "");
    EXPECT_EQ(fresh.CampId(), 0);
    EXPECT_TRUE(fresh.Gold_reward1List().empty());
    T_campaignmapBean freshPage;
    EXPECT_EQ(freshPage.Id(), 0);
    EXPECT_TRUE(freshPage.PathPointList().empty());
}

}  // namespace PveTables_test
