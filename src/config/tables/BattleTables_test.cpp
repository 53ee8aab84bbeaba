/*
 * Loads small JSON samples through the table loader and checks what the rows of the battle, card
 * action, position, cost, vorn and effect tables hand back. The usual path is a TableFolders
 * object, a LoadSample call, then a lookup in the matching static container of SrcFactory, so a
 * load has to come before its lookup. Two kinds of list cell are told apart: those whose text is
 * dropped once the list is parsed, and those that keep both. Cells that are missing or of the
 * wrong shape are checked for the empty or zero values they give.
 */
#include "config/tables/BattleTables.h"

#include <gtest/gtest.h>

#include "config/SrcFactory.h"
#include "support/ConsoleCapture.h"
#include "support/TableFileWriter.h"

namespace BattleTables_test {

using engine::LogKind;
using engine::test::TableFolders;
using nlohmann::json;

// Covers nested lists, flat lists and an empty cell in one row. Columns whose list replaces the
// text must read back as empty text, while battle_content keeps its text beside its list.
TEST(BattleTableTest, ResolvedRowParsesItsListsAndLeavesTheirCellsAbsent) {
    TableFolders folders;
    // An ASSERT rather than an EXPECT, since the container lookups below mean nothing if the load
    // fails.
    ASSERT_EQ(folders.LoadSample("t_battle", json::parse(R"({"version": 1, "rows": [
        {"id": 1, "name": "map_1", "picture": "bg_1", "vorn_id": 2, "race": 3, "race_min": 1,
         "map_list": [["a","b"],["c"]], "display": 1, "lcok": 5, "price": 300, "productId": "p1",
         "rerard_gold": 10, "rerard_dust": 20, "rerard_diamond": 30, "blue_card": 2, "blue_cardID": [3001,3002],
         "purple_card": 0, "purple_cardID": "", "buy_bg": "bb", "buy_title": "bt", "buy_pic": "bp",
         "battle_name": "bn", "lock_pic": "lp", "battle_content": "[500,\"20\",7]"}]})")),
              "");
    const auto& table = *SrcFactory::t_battleContainer;
    const auto row = table.GetBean(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Blue_cardIDList(), (std::vector<std::int32_t>{3001, 3002}));
    EXPECT_TRUE(row->Purple_cardIDList().empty());
    EXPECT_EQ(row->Map_listList(), (StringLists{{"a", "b"}, {"c"}}));
    // The cell is a JSON string that itself holds an array, and its quoted "20" still reads as the
    // number 20.
    EXPECT_EQ(row->Battle_contentList(), (std::vector<std::int32_t>{500, 20, 7}));
    EXPECT_EQ(row->Map_list(), "");
    EXPECT_EQ(row->Blue_cardID(), "");
    EXPECT_EQ(row->Purple_cardID(), "");
    // The plain columns are copied, the cell of battle_content too.
    EXPECT_EQ(row->Battle_content(), "[500,\"20\",7]");
    EXPECT_EQ(row->Vorn_id(), 2);
    EXPECT_EQ(row->Race_min(), 1);
    EXPECT_EQ(row->Lcok(), 5);
    EXPECT_EQ(row->ProductId(), "p1");
    EXPECT_EQ(row->Rerard_diamond(), 30);
    EXPECT_EQ(row->Lock_pic(), "lp");
    EXPECT_EQ(table.GetList().size(), 1u);
}

// An object in map_list and a bare number in blue_cardID are not arrays, so each gives an empty
// list and a warning that names table, row and column.
TEST(BattleTableTest, CellOfTheWrongShapeGivesAnEmptyListAndOneWarning) {
    TableFolders folders;
    // Has to exist before LoadSample, because the warnings are written while the table loads.
    engine::test::ConsoleCapture capture;
    ASSERT_EQ(folders.LoadSample("t_battle", json::parse(R"({"rows": [{"id": 4, "map_list": {"a": 1},
        "blue_cardID": 5, "battle_content": [[1], 2]}]})")),
              "");
    const auto row = SrcFactory::t_battleContainer->GetBean(4);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->Map_listList().empty());
    EXPECT_TRUE(row->Blue_cardIDList().empty());
    // The outer cell is an array, so it keeps its length: the inner [1] is no number and reads as
    // 0, then 2 follows. This adds no warning, which is why the count below stays at 2.
    EXPECT_EQ(row->Battle_contentList(), (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(capture.Count(LogKind::Warning), 2);
    EXPECT_TRUE(capture.Contains("t_battle row 4 column map_list", LogKind::Warning));
    EXPECT_TRUE(capture.Contains("t_battle row 4 column blue_cardID", LogKind::Warning));
}

// The same column goes through two routes. A row taken from the loaded container has the list but
// no text, while a raw row filled by ReadBuff has both.
TEST(CardactionTableTest, OffsetpointParsedAtReadTimeAndAgainInInit) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_cardaction", json::parse(R"({"rows": [
        {"id": 1001, "card_type": 1, "skeleton_id": "sk", "sfx_nAMe": "fx", "scaling": 10000,
         "scaling_interface": 9000, "attack_sound": "as", "self_buff": "sb", "skill_vfx": "sv", "skill_vfx_type": 3,
         "skill_sound": "ss", "play_speed": 100, "offsetpoint": [10, -20]},
        {"id": 1002}]})")),
              "");
    const auto row = SrcFactory::t_cardactionContainer->GetBean(1001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Offsetpoint(), "");
    EXPECT_EQ(row->OffsetpointList(), (std::vector<std::int32_t>{10, -20}));
    EXPECT_EQ(row->Sfx_nAMe(), "fx");
    EXPECT_EQ(row->Skill_vfx_type(), 3);
    EXPECT_EQ(row->Play_speed(), 100);
    // Row 1002 leaves the column out altogether, which gives an empty list just as an empty cell
    // would.
    EXPECT_TRUE(SrcFactory::t_cardactionContainer->GetBean(1002)->OffsetpointList().empty());

    // The raw row's own read-time parse.
    T_cardactionBean raw;
    raw.SetId(5);
    raw.SetOffsetpoint("[3,4]");
    engine::test::TableFileWriter file;
    // No header is written, because ReadBuff is called on a single row below and not on a table.
    file.Row(raw);
    ByteBuffer buffer = file.Buffer();
    // A second object, so its list can have come from the buffer alone and not from the setter
    // used on raw.
    T_cardactionBean read;
    read.ReadBuff(buffer);
    EXPECT_EQ(read.OffsetpointList(), (std::vector<std::int32_t>{3, 4}));
    EXPECT_EQ(read.Offsetpoint(), "[3,4]");
}

// The map is keyed by pstn_id, not by the position list. Rows 11 and 13 share pstn_id 4, so [1, 2]
// and [3] join in file order to give 1, 2, 3.
TEST(CardsPositionTableTest, RowsSharingAPositionAppendToOneList) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_cardsPosition", json::parse(R"({"rows": [
        {"id": 11, "position": [4, 1], "pstn_name": "back", "pstn_disc": "d", "pstn_id": 4, "pstn_cards": [1, 2]},
        {"id": 12, "position": "", "pstn_id": 2, "pstn_cards": [9]},
        {"id": 13, "position": [4], "pstn_id": 4, "pstn_cards": [3]},
        {"id": 14, "position": [2], "pstn_id": 6}]})")),
              "");
    const auto& table = *SrcFactory::t_cardsPositionContainer;
    ASSERT_TRUE(table.PositionMap().ContainsKey(4));
    EXPECT_EQ(*table.PositionMap().Item(4), (std::vector<std::int32_t>{1, 2, 3}));
    // Row 12 has an empty position and still lands under 2, its pstn_id. Row 14 has 2 in its
    // position list but adds nothing here.
    EXPECT_EQ(*table.PositionMap().Item(2), (std::vector<std::int32_t>{9}));
    // Row 14 has pstn_id 6 but no cards, and a row without cards makes no entry.
    EXPECT_FALSE(table.PositionMap().ContainsKey(6));
    ASSERT_NE(table.GetBean(11), nullptr);
    EXPECT_EQ(table.GetBean(11)->Position(), (std::vector<std::int32_t>{4, 1}));
    EXPECT_EQ(table.GetBean(11)->Pstn_name(), "back");
    EXPECT_TRUE(table.GetBean(12)->Position().empty());
    // Grouping takes no row away: the two that share a position are still listed separately.
    EXPECT_EQ(table.GetList().size(), 4u);
}

TEST(BoxMatchRandomTimesTableTest, CostListParsedAtReadTime) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_boxMatchRandomTimes", json::parse(R"({"rows": [
        {"id": 1, "cost": [[1, 100], [2, 5]], "times": 3}, {"id": 2, "times": 1}]})")),
              "");
    const auto& table = *SrcFactory::t_boxMatchRandomTimesContainer;
    EXPECT_EQ(table.GetBean(1)->CostList(), (IntLists{{1, 100}, {2, 5}}));
    // This table keeps the text beside the list. The sample's spaces are gone because the cell is
    // written as compact JSON.
    EXPECT_EQ(table.GetBean(1)->Cost(), "[[1,100],[2,5]]");
    EXPECT_EQ(table.GetBean(1)->Times(), 3);
    EXPECT_TRUE(table.GetBean(2)->CostList().empty());
}

TEST(VornAndBattleEffectTablesTest, PlainRows) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_vorn", json::parse(R"({"rows": [{"id": 2, "model_pic": "axe", "dec": "d"}]})")), "");
    ASSERT_EQ(folders.LoadSample("t_battleEffect", json::parse(R"({"rows": [{"id": 1, "type": 2, "effect_name": "e",
        "sound": "s", "action_1": "a1", "action_2": "a2", "action_3": "a3", "scale": 7, "settlement_delay": 9}]})")),
              "");
    // Read after the second LoadSample, so this also shows that loading one table leaves the other
    // in place.
    EXPECT_EQ(SrcFactory::t_vornContainer->GetBean(2)->Model_pic(), "axe");
    const auto effect = SrcFactory::t_battleEffectContainer->GetBean(1);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Action_3(), "a3");
    EXPECT_EQ(effect->Settlement_delay(), 9);
}

}  // namespace BattleTables_test
