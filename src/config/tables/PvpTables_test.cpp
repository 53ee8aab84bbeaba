/*
 * Loads sample rows and checks what reading and resolving leave in the ladder, match, reward and
 * fee containers: the lists parsed from the cells, the texts kept or dropped beside them, and the
 * warnings written on the way. EdgeCases takes the entries of kCases in turn, resetting
 * SrcFactory, loading one table, comparing warnings and then running the entry's check. Warning
 * counts are exact, so a misshapen cell parsed both for the row and for its resolved form would
 * show as a second warning. Cells that are not valid JSON are tested apart, because they must fail
 * the load.
 */
#include "config/tables/PvpTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/GameDataEnums.h"
#include "config/SrcFactory.h"
#include "support/ConsoleCapture.h"
#include "support/TableFileWriter.h"

namespace PvpTables_test {

using engine::LogKind;
using engine::test::ConsoleCapture;
using engine::test::TableFolders;
using nlohmann::json;
using Ints = std::vector<std::int32_t>;

// The numbers in the sample cells stand for these types: 0 is Gold, 1 is Dust, 2 is Card and 13 is
// Diamond.
constexpr std::int32_t Gold = static_cast<std::int32_t>(RewardType::Gold);
constexpr std::int32_t Dust = static_cast<std::int32_t>(RewardType::Dust);
constexpr std::int32_t Card = static_cast<std::int32_t>(RewardType::Card);
constexpr std::int32_t Diamond = static_cast<std::int32_t>(RewardType::Diamond);

// One table file (its rows as sample JSON), the warnings its load writes, and what the loaded table holds.
struct PvpCase {
    const char* name;
    const char* table;
    // A JSON array as text; EdgeCases parses it and puts it under "rows" in the table document.
    const char* rows;
    int warnings;
    const char* warningAt;  // the site the one warning names, when there is one
    std::function<void()> check;
};

const PvpCase kCases[] = {
    {"arenaRank entries split into types and counts", "t_arenaRank",
     R"([{"id": 1, "reward": [[0,100],[13,5]]}, {"id": 2, "reward": [[0]]}, {"id": 3, "reward": []},
         {"id": 4, "reward": ""}])",
     0, nullptr,
     [] {
         const auto& t = *SrcFactory::t_arenaRankContainer;
         // Entry i fills slot i of both lists: [[0,100],[13,5]] gives types 0 and 13 here and
         // counts 100 and 5 below.
         EXPECT_EQ(t.GetBean(1)->RewardType(), (Ints{Gold, Diamond}));
         EXPECT_EQ(t.GetBean(1)->RewardNum(), (Ints{100, 5}));
         EXPECT_EQ(t.GetBean(2)->RewardType(), (Ints{Gold}));
         // The entry [0] has no count, so 0 is stored in its place and the two lists stay equally
         // long.
         EXPECT_EQ(t.GetBean(2)->RewardNum(), (Ints{0}));
         // An empty array and an empty text both mean no rewards, and neither adds a warning.
         for (int id : {3, 4}) {
             EXPECT_TRUE(t.GetBean(id)->RewardType().empty()) << id;
             EXPECT_TRUE(t.GetBean(id)->RewardNum().empty()) << id;
         }
         // Resolving takes every column but reward, so the text is empty here even though the file
         // had one.
         EXPECT_EQ(t.GetBean(1)->Reward(), "");
     }},
    {"arenaRank entry that is not an array keeps its place", "t_arenaRank", R"([{"id": 1, "reward": [[0,100],7]}])", 1,
     "t_arenaRank row 1 column reward",
     [] {
         const auto row = SrcFactory::t_arenaRankContainer->GetBean(1);
         // The bare 7 is not skipped: it fills slot 1 with type 0 and count 0, which keeps types
         // and counts aligned by index.
         EXPECT_EQ(row->RewardType(), (Ints{Gold, 0}));
         EXPECT_EQ(row->RewardNum(), (Ints{100, 0}));
     }},
    {"arenaRank copies every other column", "t_arenaRank",
     R"([{"id": 3, "rank": "gold", "icon": "rank_gold", "exp": 30, "deduct": 5, "reward": [[0,1]], "max_exp": 200,
          "ranktype": 2, "star": 1, "star_max": 4, "expcharge": 7, "protect": 1, "mailTitle": "mt",
          "mailContent": "mc", "mailPeople": "mp"}])",
     0, nullptr,
     [] {
         const auto r = SrcFactory::t_arenaRankContainer->GetBean(3);
         // The resolved row reuses the bean's column list, and only reward is held back, so these
         // values must arrive unchanged.
         EXPECT_EQ(r->Rank(), "gold");
         EXPECT_EQ(r->Icon(), "rank_gold");
         EXPECT_EQ(r->Exp(), 30);
         EXPECT_EQ(r->Deduct(), 5);
         EXPECT_EQ(r->Max_exp(), 200);
         EXPECT_EQ(r->Ranktype(), 2);
         EXPECT_EQ(r->Star(), 1);
         EXPECT_EQ(r->Star_max(), 4);
         EXPECT_EQ(r->Expcharge(), 7);
         EXPECT_EQ(r->Protect(), 1);
         EXPECT_EQ(r->MailTitle(), "mt");
         EXPECT_EQ(r->MailContent(), "mc");
         EXPECT_EQ(r->MailPeople(), "mp");
     }},
    {"boxMatch fee is element 0 of its cell", "t_boxMatch",
     R"([{"id": 1, "enter1": [[[0,500],[13,20]],[[1,1]]], "enter2": [[[13,50]]], "win_1": "[3]", "purpule_2": 2}])", 0,
     nullptr,
     [] {
         const auto r = SrcFactory::t_boxMatchContainer->GetBean(1);
         // Only element 0, [[0,500],[13,20]], is the fee; the second element, [[1,1]], is not read
         // and causes no warning.
         EXPECT_EQ(r->Enter1List(), (IntLists{{Gold, 500}, {Diamond, 20}}));
         // The whole text survives, second element included, because Take parses the fees first
         // and then moves the columns across.
         EXPECT_EQ(r->Enter1(), "[[[0,500],[13,20]],[[1,1]]]");
         EXPECT_EQ(r->Enter2List(), (IntLists{{Diamond, 50}}));
         EXPECT_EQ(r->Enter2(), "[[[13,50]]]");
         EXPECT_EQ(r->Win_1(), "[3]");
         EXPECT_EQ(r->Purpule_2(), 2);
     }},
    {"boxMatch fee whose element 0 is not an array", "t_boxMatch", R"([{"id": 1, "enter1": [5]}])", 1,
     "t_boxMatch row 1 column enter1",
     [] {
         const auto r = SrcFactory::t_boxMatchContainer->GetBean(1);
         // The 5 is no list of entries, so the fee comes from the tree reader, which warns and
         // returns an empty list.
         EXPECT_TRUE(r->Enter1List().empty());
         // The sample has no enter2, which gives an empty fee silently; the one warning belongs to
         // enter1.
         EXPECT_TRUE(r->Enter2List().empty());
         EXPECT_EQ(r->Enter1(), "[5]");
     }},
    {"boxMatch fee with no element 0", "t_boxMatch", R"([{"id": 1, "enter2": []}])", 1,
     "t_boxMatch row 1 column enter2",
     [] { EXPECT_TRUE(SrcFactory::t_boxMatchContainer->GetBean(1)->Enter2List().empty()); }},
    {"boxcost entries keep their own lengths on any row", "t_boxcost",
     R"([{"id": 1, "cost": [[0,1]]}, {"id": 2, "cost": ""}, {"id": 3, "cost": [[0,100,5],[13,50]]}])", 0, nullptr,
     [] {
         const auto& t = *SrcFactory::t_boxcostContainer;
         // Entries are not padded or cut to a common length: the first keeps three numbers and the
         // second two.
         EXPECT_EQ(t.GetBean(3)->CostList(), (IntLists{{Gold, 100, 5}, {Diamond, 50}}));
         EXPECT_EQ(t.GetBean(3)->Cost(), "");
         EXPECT_TRUE(t.GetBean(2)->CostList().empty());
         EXPECT_EQ(t.GetList().size(), 3u);
     }},
    {"goldMatchReward with no extra rewards loads", "t_goldMatchReward",
     R"([{"id": 1, "reward": [[0,50]], "addition": [], "times": "1"}, {"id": 2, "reward": [[0,80]],
         "addition": [[13,2],[2,1,1001]], "times": "2"}])",
     0, nullptr,
     [] {
         const auto& t = *SrcFactory::t_goldMatchRewardContainer;
         ASSERT_EQ(t.GetList().size(), 2u);
         // An empty addition array is a win without extra rewards, not a misshapen cell.
         EXPECT_TRUE(t.GetBean(1)->AdditionList().empty());
         // The row parsed this list in AfterRead, and Take moves it into the resolved row instead
         // of parsing the cell again.
         EXPECT_EQ(t.GetBean(1)->RewardList(), (IntLists{{Gold, 50}}));
         EXPECT_EQ(t.GetBean(2)->AdditionList(), (IntLists{{Diamond, 2}, {Card, 1, 1001}}));
         EXPECT_EQ(t.GetBean(2)->Times(), "2");
         // Take carries over only the id, the times and the two lists, so both reward texts are
         // empty on the resolved row.
         EXPECT_EQ(t.GetBean(2)->Reward(), "");
         EXPECT_EQ(t.GetBean(2)->Addition(), "");
     }},
    {"goldMatchReward cell of the wrong shape warns once", "t_goldMatchReward", R"([{"id": 1, "reward": {"a": 1}}])", 1,
     "t_goldMatchReward row 1 column reward",
     [] { EXPECT_TRUE(SrcFactory::t_goldMatchRewardContainer->GetBean(1)->RewardList().empty()); }},
    {"weekMatchReward parses reward while the row is read", "t_weekMatchReward",
     R"([{"id": 1, "rank": 3, "reward": [[0,600],[1,60],[13,6]], "mailTitle": "t"}, {"id": 2, "rank": 10,
         "reward": ""}])",
     0, nullptr,
     [] {
         const auto& t = *SrcFactory::t_weekMatchRewardContainer;
         EXPECT_EQ(t.GetBean(1)->ListReward(), (IntLists{{Gold, 600}, {Dust, 60}, {Diamond, 6}}));
         // This table has no resolved form: the container holds the row as read, so the text stays
         // beside the list.
         EXPECT_EQ(t.GetBean(1)->Reward(), "[[0,600],[1,60],[13,6]]");
         EXPECT_EQ(t.GetBean(1)->Rank(), 3);
         EXPECT_TRUE(t.GetBean(2)->ListReward().empty());
     }},
    {"funMatch rewards with a card id", "t_funMatch",
     R"([{"id": 1, "name": "lv1", "picture": 301, "fighting": 800, "upgrade": 5, "reward": [[2,1,1001]],
          "aiLV": "[1]"}])",
     0, nullptr,
     [] {
         const auto r = SrcFactory::t_funMatchContainer->GetBean(1);
         // The third number of a Card entry is the card id, and it stays in the inner list after
         // type and count.
         EXPECT_EQ(r->RewardLists(), (IntLists{{Card, 1, 1001}}));
         EXPECT_EQ(r->Reward(), "");
         EXPECT_EQ(r->Upgrade(), 5);
         EXPECT_EQ(r->Fighting(), 800);
         EXPECT_EQ(r->Picture(), 301);
         EXPECT_EQ(r->AiLV(), "[1]");
     }},
    {"match without the asked row", "t_match",
     R"([{"id": 5, "rewardLimit": 10, "rewardType": "[0]"}, {"id": 9, "matchingTime": 60}])", 0, nullptr,
     [] {
         const auto& t = *SrcFactory::t_matchContainer;
         // An id between two existing ones, 5 and 9, gives null, so callers must test the result
         // before using it.
         EXPECT_EQ(t.GetBean(7), nullptr);
         EXPECT_EQ(t.GetBean(5)->RewardLimit(), 10);
         // In this table the column is plain text, unlike the ladder's list of the same name, and
         // "[0]" stays unparsed.
         EXPECT_EQ(t.GetBean(5)->RewardType(), "[0]");
         EXPECT_EQ(t.GetBean(9)->MatchingTime(), 60);
     }},
    {"goldMatchRace is only carried", "t_goldMatchRace", R"([{"id": 1, "reward": "[[0,100]]"}])", 0, nullptr,
     [] { EXPECT_EQ(SrcFactory::t_goldMatchRaceContainer->GetBean(1)->Reward(), "[[0,100]]"); }},
};

TEST(PvpTablesTest, EdgeCases) {
    for (const PvpCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous entry loaded; several entries use row 1 of the same table and
        // would otherwise depend on their order.
        SrcFactory::Reset();
        TableFolders folders;
        // Has to be in place before LoadSample, since parsing and resolving write their warnings
        // during that call.
        ConsoleCapture capture;
        ASSERT_EQ(folders.LoadSample(c.table, json{{"version", 1}, {"rows", json::parse(c.rows)}}), "");
        EXPECT_EQ(capture.Count(LogKind::Warning), c.warnings);
        if (c.warningAt) {
            EXPECT_TRUE(capture.Contains(c.warningAt, LogKind::Warning));
        }
        c.check();
    }
}

TEST(PvpTablesTest, InvalidJsonFailsTheTable) {
    TableFolders folders;
    // The table document itself is valid; the broken JSON is inside the cell's text. Here it is
    // met when the row is resolved, while the weekly table below parses its cell in AfterRead.
    // Both paths must return a failure text, where a cell that is valid JSON of the wrong shape
    // gives only a warning.
    EXPECT_NE(folders.LoadSample("t_arenaRank", json::parse(R"({"rows": [{"id": 1, "reward": "[[0,"}]})")), "");
    EXPECT_NE(folders.LoadSample("t_weekMatchReward", json::parse(R"({"rows": [{"id": 1, "reward": "x"}]})")), "");
}

}  // namespace PvpTables_test
