// The campaign-map editor's export: both CSV files byte for byte against golden texts written out here,
// the cell forms, the quoting of texts that hold commas, quotes or line breaks (checked on the bytes and by
// reading the file back with an RFC 4180 reader), and the refusals that keep both files as they were.

#include "pve/editor/CampaignMapExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/tables/PveTables.h"
#include "support/ConsoleCapture.h"
#include "support/TempFolder.h"

namespace CampaignMapExport_test {

// The first five lines of t_campaignmap.csv in LF form: version, 11 column names, 11 types, title,
// descriptions. The data therefore starts at row index 5 when the file is read back. The
// descriptions use the full-width comma inside a cell, so each ASCII comma on that line separates
// two cells and none of them needs quotes.
const std::string kMapHeader =
    "1\n"
    "id,relationBattle,relationBarrier,isDungeon,dungeonMapName,backgroundResource,map_list,pathNode,pathPoint,"
    "challengeTimes,explain\n"
    "int,int,varchar(255),int,varchar(255),varchar(255),varchar(2550),varchar(2550),varchar(2550),int,varchar(2550)\n"
    "战役单屏配置表\n"
    "战役中战役地图ID（首位数字为其对应战役：1XXXX：苍岚古道；2XXXX：原野霸主；3XXXX：世外桃源；4XXXX：极乐天地；5XXXX："
    "无尽深渊；6XXXX：末日使命；7XXXX：终极艺术；8XXXX：帝国荣耀）XX1XXX:该地图为副本地图,归属战役ID,归属关卡(传送点),"
    "是否为副本地图0：false;1：true,副本地图名称0：无名称（非副本地图）,使用背景图资源名,包含怪物据点列表,路径节点列表,"
    "路径点列表,可挑战次数（只需副本地图填写）,副本说明（仅对副本生效）\n";

// The same five lines for T_pve.csv, with 28 columns. The first and the last description cells
// hold ASCII commas ("Y=1," and "1, "), so they are written quoted; without the quotes that line
// would read back with more than 28 cells.
const std::string kPveHeader =
    "1\n"
    "id,campId,relation_id,front_id,unlock,pve_num,name,icon,clearance,enemy_display,picture,scaling,enemy_card,"
    "initial_unit,cost,random,gold_reward1,gold_reward2,gold_reward3,card_reward1,card_reward2,card_reward3,"
    "reward_icon,type,transfer_id,pos_x,pos_y,special_stage\n"
    "varchar(255),int,varchar(255),int,int,int,varchar(255),varchar(255),int,varchar(255),varchar(255),int,"
    "varchar(255),varchar(255),int,int,varchar(255),varchar(255),varchar(255),varchar(255),varchar(255),"
    "varchar(255),varchar(255),int,int,int,int,varchar(255)\n"
    "关卡配置表\n"
    "\"编号（X_Y表示小岛；X_YN01，X表示战役id，Y=1,表示大岛，如1_1001；Y=2且N=0表示副本小岛，Y=2且N=1表示副本大岛；"
    "Y=3，表示为传送门）\",归属地图,当前关卡关联关卡ID,挑战需完成的战役编号,是否直接解锁（0 否 1 是）,"
    "挑战需完成的关卡数（暂时无用）,名称,底座图标名称,完成所需通关次数,关卡显示敌方卡牌编号,关卡图标显示卡牌编号,"
    "动画角色缩放比例,出场敌方卡牌编号,开场敌方单位,挑战所需活力值,是否随机抓牌,首胜奖励金钱数,两胜奖励金钱数,"
    "三胜奖励金钱数,首胜奖励卡牌编号,两胜奖励卡牌编号,三胜奖励卡牌编号,奖励图标,关卡类型（3 传送点）,"
    "如果是传送点，传送点传送副本id,坐标X,坐标Y,\"1, 特殊关卡, 对应t_guideStage表ID\"\n";

// Binary mode keeps CR LF as two bytes on every platform, which the byte-for-byte comparisons rely
// on. A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// comparison.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// An RFC 4180 reader: rows of cells, a cell that starts with a quote unescaped (a quote later in an unquoted
// cell, as the list cells' item quotes, is kept); rows end at LF or CR LF outside quotes.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    // Starts with one open row. Cells and rows are stored only when a comma or a line end is met,
    // so the text must end with a line break for its last cell to count; the exporter ends its
    // last line too.
    std::vector<std::vector<std::string>> rows(1);
    std::string cell;
    bool quoted = false;
    bool started = false;  // the cell has begun (a quoted cell may be empty)
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote inside a quoted cell stands for one quote, and the extra ++i steps
            // over its second half. This test has to come before the closing-quote test, or "say
            // ""hi""" would end at the first inner quote.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"' && cell.empty() && !started) {
            // Only a quote at the very start of a cell opens quoting. In ["1_1";"1_2"] the cell
            // has begun with "[", so its quotes fall through to the last branch and stay in the
            // text.
            quoted = true;
            started = true;
        } else if (c == ',') {
            rows.back().push_back(cell);
            cell.clear();
            started = false;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // Drops the CR of a CR LF pair and lets the LF end the row on the next turn. A CR
            // without an LF after it is kept as text.
            continue;
        } else if (c == '\n') {
            rows.back().push_back(cell);
            cell.clear();
            started = false;
            rows.emplace_back();
        } else {
            cell += c;
            started = true;
        }
    }
    // The final line end opens a row that gets no cells, and it is removed here. A blank line in
    // the middle would stay, as a row with one empty cell.
    if (rows.back().empty()) rows.pop_back();
    return rows;
}

// A map row as loaded from the table. Fields not set here keep the bean's defaults, which the
// expected rows show as empty text or 0: map 101 begins "101,1,,0,,camp_bg1".
std::shared_ptr<T_campaignmapBean> MapRow(std::int32_t id, std::int32_t campaign, std::string mapList,
                                          std::string nodes, std::string dots) {
    auto row = std::make_shared<T_campaignmapBean>();
    row->SetId(id);
    row->SetRelationBattle(campaign);
    row->SetBackgroundResource("camp_bg" + std::to_string(campaign));
    row->SetMap_list(std::move(mapList));
    row->SetPathNode(std::move(nodes));
    row->SetPathPoint(std::move(dots));
    return row;
}

// A loaded stage row with fixed filler values. Its name "s", cost 5 and clearance 3 differ from
// what Island() gives, so an expected line shows whether a row came from the table or from the
// page.
std::shared_ptr<T_pveBean> StageRow(std::string id, std::int32_t map, std::string relation) {
    auto row = std::make_shared<T_pveBean>();
    row->SetId(std::move(id));
    row->SetCampId(map);
    row->SetRelation_id(std::move(relation));
    row->SetName("s");
    row->SetIcon("isle");
    row->SetClearance(3);
    row->SetScaling(100);
    row->SetCost(5);
    row->SetReward_icon("camp_gold_small");
    row->SetPos_x(100);
    row->SetPos_y(200);
    return row;
}

// An island of the edited page, with the same id as battleID and as stage id. The first assignment
// must copy the id before the second moves it away. The reward is typed with ";", so it needs no
// quotes in the file, and a scale of 1.25 is written as 125 in the scaling column.
CampaignMapPage::Island Island(std::string id, float x, float y, std::vector<std::string> linked, float scale = 1) {
    CampaignMapPage::Island island;
    island.battleID = id;
    island.stage.Id = std::move(id);
    island.stage.OwnerMapId = 102;
    island.stage.LinkedStageIds = std::move(linked);
    island.stage.Name = "d";
    island.stage.BaseIconName = "isle";
    island.stage.ClearsToComplete = 1;
    island.stage.RewardIcon = "camp_gold_small";
    island.stage.FirstWinReward = "[[1;80]]";
    island.x = x;
    island.y = y;
    island.bossScale = scale;
    return island;
}

// Two maps and four stages as the table file held them (lists with ","), and a new dungeon map 102 with
// two islands and one straight path of three dots.
class CampaignMapExportTest : public ::testing::Test {
public:  // the case tables' edits reach the fixture
    // Called by the framework and again by the tests that loop over cases, because a save merges
    // the page into both tables and would otherwise leak into the next case. It replaces both
    // lists with new rows and assigns every page field except missingStages. The folder's files
    // and the captured log are left as they are.
    void SetUp() override {
        maps.GetList() = {MapRow(101, 1, "[\"1_1\",\"1_2\"]", "[\"1_1#1_2\"]", "[[[\"10\",\"20\"],[\"30\",\"40\"]]]"),
                          MapRow(301, 3, "[\"3_1\",\"3_2\"]", "[]", "")};
        // The one loaded stage with filled list cells. The lists are stored with "," and written
        // with ";", and the empty list "[]" becomes an empty cell. gold_reward1 is carried over as
        // plain text, so its comma stays and the cell is quoted.
        auto first = StageRow("1_1", 101, "[\"1_2\"]");
        first->SetUnlock(1);
        first->SetEnemy_display("[1001,1002]");
        first->SetPicture("1001");
        first->SetEnemy_card("[1001,1001,1002]");
        first->SetInitial_unit("[[5001,1,2],[5002,3,0]]");
        first->SetGold_reward1("[[1,100]]");
        first->SetCard_reward1("[501]");
        first->SetCard_reward2("[]");
        stages.GetList() = {first, StageRow("1_2", 101, "[\"1_1\"]"), StageRow("3_1", 301, ""),
                            StageRow("3_2", 301, "[\"3_1\"]")};
        page.ChapterId = 102;
        page.OwnerCampaignId = 1;
        page.OwnerStage = "1_2";
        page.IsDungeonMap = true;
        page.MapName = "deep";
        page.Background = "camp_bg2";
        page.ChallengeTimes = 3;
        page.DungeonDescription = "deep_explain";
        // The fractions show how positions reach the integer pos_x and pos_y columns: 100.7 and
        // -50.2 are written as 100 and -50, cut toward zero. Dots go through FloatText instead and
        // keep their fraction.
        page.islands = {Island("1_2001", 100.7f, -50.2f, {"1_2002"}), Island("1_2002", 340, -50, {"1_2001"}, 1.25f)};
        page.segments = {{"1_2001#1_2002", {{180, -50}, {260, -50}, {340, -50}}}};
    }

    // Saves into the test's folder. The fixture's own tables are changed by the merge, so a second
    // call meets the rows the first one added.
    bool Save(const CampaignMapExport& exporter = CampaignMapExport()) {
        return exporter.SaveInfo(folder.Path().string(), page, maps, stages);
    }
    std::string MapFile() const { return ReadAll(folder.Path() / "t_campaignmap.csv"); }
    std::string PveFile() const { return ReadAll(folder.Path() / "T_pve.csv"); }

    engine::test::TempFolder folder;
    // Gathers messages over the whole test, across the cases of a loop. Tests that expect a number
    // of messages therefore count before and after the save and compare the difference.
    engine::test::ConsoleCapture console;
    T_campaignmapContainer maps;
    T_pveContainer stages;
    CampaignMapPage page;
};

// The new map 102 is placed by id between 101 and 301. Map 301's path list "[]" and its empty dots
// both end as empty cells.
const std::string kMapRows =
    "101,1,,0,,camp_bg1,[\"1_1\";\"1_2\"],[\"1_1#1_2\"],[[[\"10\";\"20\"];[\"30\";\"40\"]]],0,\n"
    "102,1,1_2,1,deep,camp_bg2,[\"1_2001\";\"1_2002\"],[\"1_2001#1_2002\"],"
    "[[[\"180\";\"-50\"];[\"260\";\"-50\"];[\"340\";\"-50\"]]],3,deep_explain\n"
    "301,3,,0,,camp_bg3,[\"3_1\";\"3_2\"],,,0,\n";

// Six rows in id order: the page's 1_2001 and 1_2002 go before 3_1. special_stage is empty
// throughout, which is why the lines end with a comma. The single quoted cell is the reward text
// of 1_1.
const std::string kPveRows =
    "1_1,101,[\"1_2\"],0,1,0,s,isle,3,[1001;1002],1001,100,[1001;1001;1002],[[5001;1;2];[5002;3;0]],5,0,"
    "\"[[1,100]]\",,,[501],,,camp_gold_small,0,0,100,200,\n"
    "1_2,101,[\"1_1\"],0,0,0,s,isle,3,,,100,,,5,0,,,,,,,camp_gold_small,0,0,100,200,\n"
    "1_2001,102,[\"1_2002\"],0,0,0,d,isle,1,,,100,,,0,0,[[1;80]],,,,,,camp_gold_small,0,0,100,-50,\n"
    "1_2002,102,[\"1_2001\"],0,0,0,d,isle,1,,,125,,,0,0,[[1;80]],,,,,,camp_gold_small,0,0,340,-50,\n"
    "3_1,301,,0,0,0,s,isle,3,,,100,,,5,0,,,,,,,camp_gold_small,0,0,100,200,\n"
    "3_2,301,[\"3_1\"],0,0,0,s,isle,3,,,100,,,5,0,,,,,,,camp_gold_small,0,0,100,200,\n";

// Expects text without any CR, since it puts one before each LF.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

TEST_F(CampaignMapExportTest, TheSaveWritesBothFilesByteForByteAndASecondSaveTheSameBytes) {
    ASSERT_TRUE(Save());
    EXPECT_EQ(MapFile(), kMapHeader + kMapRows);
    EXPECT_EQ(PveFile(), kPveHeader + kPveRows);
    // The exporter reports success under the Error kind, so the mere presence of an Error message
    // does not mean that a save failed.
    EXPECT_TRUE(console.Contains("CampaignMap Explort OK", engine::LogKind::Error));
    EXPECT_TRUE(console.Contains("PVEInfo Explort OK", engine::LogKind::Error));
    const std::string mapBytes = MapFile();
    const std::string pveBytes = PveFile();
    // The tables now hold map 102 and its two stages from the first save. Equal bytes show that
    // the merge replaces those rows and does not add them twice, and that lists already converted
    // to ";" pass through unchanged.
    ASSERT_TRUE(Save());
    EXPECT_EQ(MapFile(), mapBytes);
    EXPECT_EQ(PveFile(), pveBytes);

    // Setting lineEnd by hand checks the CR LF form on any host. Both headers change as well as
    // the data rows.
    CampaignMapExport windows;
    windows.lineEnd = "\r\n";
    ASSERT_TRUE(Save(windows));
    EXPECT_EQ(MapFile(), WithCrLf(kMapHeader + kMapRows));
    EXPECT_EQ(PveFile(), WithCrLf(kPveHeader + kPveRows));
}

TEST_F(CampaignMapExportTest, TextsWithoutCommasQuotesOrBreaksLeaveEveryDataCellUnquoted) {
    // Replaces the only text in the fixture that holds a comma; the expected rows get the same
    // change below.
    stages.GetList()[0]->SetGold_reward1("[[1;100]]");
    ASSERT_TRUE(Save());
    std::string expected = kPveRows;
    const std::string quoted = "\"[[1,100]]\"";
    expected.replace(expected.find(quoted), quoted.size(), "[[1;100]]");
    EXPECT_EQ(PveFile(), kPveHeader + expected);
    EXPECT_EQ(MapFile(), kMapHeader + kMapRows);
    // The cast makes both pointers const, as the braced list needs elements of one type.
    for (const std::string* file : {&kMapRows, static_cast<const std::string*>(&expected)}) {
        std::istringstream lines(*file);
        for (std::string line; std::getline(lines, line);) {
            // A quoted cell shows as a quote right after a comma, or at the front of the line for
            // the first cell. The quotes of list items come after "[" or ";", so they do not
            // trigger this check.
            EXPECT_EQ(line.find(",\""), std::string::npos) << line;
            EXPECT_NE(line.front(), '"') << line;
        }
    }
}

TEST_F(CampaignMapExportTest, EdgeCasesOfTheCellForms) {
    struct Case {
        const char* name;
        std::function<void(CampaignMapExportTest&)> edit;
        bool pveFile;
        std::string line;  // the line expected in the file
    };
    // Some results worth knowing before changing a case: a segment without dots still takes its
    // place in the dots cell as "[[]]", so nodes and dots stay paired, while a page with no
    // segments leaves both cells empty. The position -45.6 becomes -45, not -46.
    const Case cases[] = {
        {"a dot at (-120, 40.5)", [](CampaignMapExportTest& t) { t.page.segments = {{"1_2001#1_2002", {{-120, 40.5f}}}}; },
         false, "102,1,1_2,1,deep,camp_bg2,[\"1_2001\";\"1_2002\"],[\"1_2001#1_2002\"],[[[\"-120\";\"40.5\"]]],3,deep_explain"},
        {"no islands and no paths",
         [](CampaignMapExportTest& t) {
             t.page.islands.clear();
             t.page.segments.clear();
         },
         false, "102,1,1_2,1,deep,camp_bg2,,,,3,deep_explain"},
        {"a segment without dots", [](CampaignMapExportTest& t) { t.page.segments = {{"1_2001#1_2002", {}}}; }, false,
         "102,1,1_2,1,deep,camp_bg2,[\"1_2001\";\"1_2002\"],[\"1_2001#1_2002\"],[[]],3,deep_explain"},
        {"an island at (123.9, -45.6), boss 1.25",
         [](CampaignMapExportTest& t) { t.page.islands = {Island("1_2001", 123.9f, -45.6f, {}, 1.25f)}; }, true,
         "1_2001,102,,0,0,0,d,isle,1,,,125,,,0,0,[[1;80]],,,,,,camp_gold_small,0,0,123,-45,"},
        {"units and card lists",
         [](CampaignMapExportTest& t) {
             // The units are built with 5001 and 5002 as the third value, but the cell puts that
             // value first: {1, 2, 5001} is written [5001;1;2].
             Checkpoint& s = t.page.islands[0].stage;
             s.InitialEnemyUnits = {std::make_shared<BattlefieldInitialUnit>(BattlefieldInitialUnit{1, 2, 5001}),
                                    std::make_shared<BattlefieldInitialUnit>(BattlefieldInitialUnit{3, 0, 5002})};
             s.DisplayedEnemyCardIds = {101, 102, 103};
             s.SecondWinCardIds = {7};
         },
         true,
         "1_2001,102,[\"1_2002\"],0,0,0,d,isle,1,[101;102;103],,100,,[[5001;1;2];[5002;3;0]],0,0,[[1;80]],,,,[7],,"
         "camp_gold_small,0,0,100,-50,"},
        {"an existing stage's reward [[1,100]] becomes [[1;100]]",
         [](CampaignMapExportTest& t) {
             // 1_1 is already in the stage table, so the page's values replace the loaded ones:
             // its map becomes 102 and its unlock goes from 1 to 0. The reward's comma turns into
             // ";" here, whereas the reward of a new stage keeps its comma and is quoted, as the
             // quoting test below expects.
             t.page.islands = {Island("1_1", 100, 200, {"1_2"})};
             t.page.islands[0].stage.FirstWinReward = "[[1,100]]";
         },
         true, "1_1,102,[\"1_2\"],0,0,0,d,isle,1,,,100,,,0,0,[[1;100]],,,,,,camp_gold_small,0,0,100,200,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.edit(*this);
        ASSERT_TRUE(Save());
        const std::string text = c.pveFile ? PveFile() : MapFile();
        // The line breaks on both sides make this match a whole line, not a part of one. The
        // header ends with a line break, so the first data row can match too.
        EXPECT_NE(text.find("\n" + c.line + "\n"), std::string::npos) << text;
    }
}

TEST_F(CampaignMapExportTest, StageIdsAreOrderedAsNumbersAndTheStageListCellHasItsForm) {
    // As text "1_10" would sort before "1_9"; compared as numbers, 9 comes before 10. The list is
    // also given out of order, so the result depends on the sort and not on the order of loading.
    stages.GetList() = {StageRow("1_10", 101, ""), StageRow("2_1", 201, ""), StageRow("1_9", 101, "")};
    page.islands = {Island("1_1", 0, 0, {}), Island("1_2", 0, 0, {})};
    ASSERT_TRUE(Save());
    const auto rows = ReadCsv(PveFile());
    std::vector<std::string> ids;
    for (std::size_t i = 5; i < rows.size(); ++i) ids.push_back(rows[i][0]);
    EXPECT_EQ(ids, (std::vector<std::string>{"1_1", "1_2", "1_9", "1_10", "2_1"}));
    EXPECT_EQ(CampaignMapExport::TextList({"1_1", "1_2"}), "[\"1_1\";\"1_2\"]");
    // Two brackets, two items of five characters with their quotes, and one separator: 2 + 10 + 1
    // = 13.
    EXPECT_EQ(CampaignMapExport::TextList({"1_1", "1_2"}).size(), 13u);
}

TEST_F(CampaignMapExportTest, TextsWithCommasQuotesOrBreaksAreQuotedAndReadBackWhole) {
    struct Case {
        const char* name;
        std::function<void(CampaignMapExportTest&)> edit;
        bool pveFile;
        std::string written;   // the cell as written
        std::size_t row;       // the file line (from 0) it is on
        std::size_t column;
        std::string readBack;  // the cell as an RFC 4180 reader gives it
        int warnings;
    };
    // Data starts at row 5. In the stage file, row 7 is 1_2001, the page's first island, and row 9
    // is 3_1, which is stages[2] before the merge. In the map file, row 6 is 102 and row 7 is 301.
    // A loaded list that cannot be put into the bracket form, such as ["a,b"] or 3_1, keeps its
    // text and logs one warning, and the save still succeeds.
    const Case cases[] = {
        {"a name with a comma", [](CampaignMapExportTest& t) { t.page.islands[0].stage.Name = "a,b"; }, true,
         ",\"a,b\",", 7, 6, "a,b", 0},
        {"a name with quotes", [](CampaignMapExportTest& t) { t.page.islands[0].stage.Name = "say \"hi\""; }, true,
         ",\"say \"\"hi\"\"\",", 7, 6, "say \"hi\"", 0},
        {"a name with a line break", [](CampaignMapExportTest& t) { t.page.islands[0].stage.Name = "two\nlines"; },
         true, ",\"two\nlines\",", 7, 6, "two\nlines", 0},
        {"a new stage's typed reward", [](CampaignMapExportTest& t) { t.page.islands[0].stage.FirstWinReward = "[[1,100]]"; },
         true, ",\"[[1,100]]\",", 7, 16, "[[1,100]]", 0},
        {"another map's relation_id with commas",
         [](CampaignMapExportTest& t) { t.stages.GetList()[2]->SetRelation_id("[\"1_2\",\"1_3\"]"); }, true,
         ",[\"1_2\";\"1_3\"],", 9, 2, "[\"1_2\";\"1_3\"]", 0},
        {"another map's reward text", [](CampaignMapExportTest& t) { t.stages.GetList()[2]->SetGold_reward1("[[0,200]]"); },
         true, ",\"[[0,200]]\",", 9, 16, "[[0,200]]", 0},
        {"another map's list holding a,b", [](CampaignMapExportTest& t) { t.stages.GetList()[2]->SetRelation_id("[\"a,b\"]"); },
         true, ",\"[\"\"a,b\"\"]\",", 9, 2, "[\"a,b\"]", 1},
        {"another map's list that is no list", [](CampaignMapExportTest& t) { t.maps.GetList()[1]->SetMap_list("3_1"); },
         false, ",3_1,", 7, 6, "3_1", 1},
        {"a dungeon name with a comma", [](CampaignMapExportTest& t) { t.page.MapName = "deep, dark"; }, false,
         ",\"deep, dark\",", 6, 4, "deep, dark", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.edit(*this);
        const int before = console.Count(engine::LogKind::Warning);
        ASSERT_TRUE(Save());
        EXPECT_EQ(console.Count(engine::LogKind::Warning) - before, c.warnings);
        const std::string text = c.pveFile ? PveFile() : MapFile();
        EXPECT_NE(text.find(c.written), std::string::npos) << text;
        const auto rows = ReadCsv(text);
        // Every line but the version and the title has one cell per column.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // This is what proves that no text shifts a column: an unquoted comma would add a cell
            // to its row, and an unquoted line break would split the row in two.
            ASSERT_EQ(rows[i].size(), i == 0 || i == 3 ? 1u : (c.pveFile ? 28u : 11u)) << rows[i].front();
        }
        ASSERT_GT(rows.size(), c.row);
        EXPECT_EQ(rows[c.row][c.column], c.readBack);
        EXPECT_EQ(rows[4], c.pveFile ? ReadCsv(kPveHeader)[4] : ReadCsv(kMapHeader)[4]);
    }
    // The header's own description line keeps exactly its two quoted cells.
    const std::string line5 = kPveHeader.substr(kPveHeader.rfind('\n', kPveHeader.size() - 2) + 1);
    EXPECT_EQ(line5.front(), '"');
    EXPECT_EQ(std::count(line5.begin(), line5.end(), '"'), 4);
}

TEST_F(CampaignMapExportTest, RefusedPagesWriteNeitherFile) {
    struct Case {
        const char* name;
        std::function<void(CampaignMapExportTest&)> edit;
        std::string named;  // what the error names
    };
    // The missingStages case has to stay last: SetUp() does not clear that field, so a later case
    // would still hold 1_7. In the first case both ids are changed together, so that they still
    // agree and only the form of the id is wrong. For the bad dot the error names the path node it
    // belongs to.
    const Case cases[] = {
        {"an island id that is not two numbers", [](CampaignMapExportTest& t) { t.page.islands[0].battleID = t.page.islands[0].stage.Id = "1_x"; }, "1_x"},
        {"a linked id with ; in one item", [](CampaignMapExportTest& t) { t.page.islands[0].stage.LinkedStageIds = {"1_2;1_3"}; }, "1_2;1_3"},
        {"a path node with a quote", [](CampaignMapExportTest& t) { t.page.segments[0].node = "a\"b#1_2"; }, "a\"b#1_2"},
        {"a dot that is not a number",
         [](CampaignMapExportTest& t) { t.page.segments[0].dots[1].first = std::numeric_limits<float>::quiet_NaN(); }, "1_2001#1_2002"},
        {"an incomplete page", [](CampaignMapExportTest& t) { t.page.missingStages = {"1_7"}; }, "1_7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        {
            // Each stream is a temporary that closes at the end of its statement, so both texts
            // are on disk before the save runs.
            std::ofstream(folder.Path() / "t_campaignmap.csv") << "earlier";
            std::ofstream(folder.Path() / "T_pve.csv") << "earlier too";
        }
        c.edit(*this);
        const int before = console.Count(engine::LogKind::Error);
        EXPECT_FALSE(Save());
        // Exactly one error per refusal, which names both the offending text and the map.
        EXPECT_EQ(console.Count(engine::LogKind::Error) - before, 1);
        EXPECT_TRUE(console.Contains(c.named, engine::LogKind::Error));
        EXPECT_TRUE(console.Contains("map 102", engine::LogKind::Error));
        EXPECT_EQ(MapFile(), "earlier");
        EXPECT_EQ(PveFile(), "earlier too");
        // Still only 101 and 301: the check comes before the merge, so a refused page leaves the
        // loaded tables unchanged as well as the files.
        EXPECT_EQ(maps.GetList().size(), 2u) << "nothing merged";
    }
}

TEST_F(CampaignMapExportTest, AFileThatCannotBeWrittenStopsTheSave) {
    const CampaignMapExport exporter;
    // The parent folder does not exist and the exporter does not create it, so opening the first
    // file fails. The page has been merged into the maps by then; the save further down merges it
    // again and still gives the expected rows.
    EXPECT_FALSE(exporter.SaveInfo((folder.Path() / "missing" / "deeper").string(), page, maps, stages));
    EXPECT_TRUE(console.Contains("cannot create", engine::LogKind::Error));
    // Only the second file fails: the first is complete.
    std::filesystem::create_directory(folder.Path() / "T_pve.csv");
    // A directory under the second file's name keeps it from being opened for writing, while the
    // first file is written as usual.
    EXPECT_FALSE(Save());
    EXPECT_EQ(MapFile(), kMapHeader + kMapRows);
    EXPECT_FALSE(console.Contains("PVEInfo Explort OK"));
}

TEST(CampaignMapExportFloats, TheGeneralFormWithSevenDigits) {
    // The cases sit on both sides of the limits: 0.0001 (exponent -4) and 1234567 (exponent 6)
    // stay fixed-point, while exponents -5 and 7 switch to the E form. 12345678 has eight digits
    // and is rounded to 1.234568E+07. Trailing zeros are dropped, so 1e20 gives 1E+20.
    const std::pair<float, const char*> cases[] = {
        {40.5f, "40.5"},       {-120.0f, "-120"},          {0.0001f, "0.0001"}, {0.00001234567f, "1.234567E-05"},
        {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"}, {0.1f, "0.1"},       {1e20f, "1E+20"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(CampaignMapExport::FloatText(value), text) << value;
}

}  // namespace CampaignMapExport_test
