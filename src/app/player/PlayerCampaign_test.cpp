/*
 * Runs the campaign queries of Player against small hand-built tables and a replaceable campaign
 * log. SetUp fills the battle, stage and page tables once per test. The single test then goes
 * through a list of cases: each one installs its own log, runs a query that turns its result into
 * text, and compares that text with the expected one. Since the tables stay the same between
 * cases, a case differs from its neighbours just in its log and its query.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/player/Player.h"
#include "support/app/AppTestFixture.h"
#include "support/app/player/PlayerTestTables.h"

namespace PlayerCampaign_test {

using namespace playertest;

// A played stage in short form, which Log turns into a PlayerStageRecord. The defaults let a case
// write {1, 5} for stage 1 with 5 wins, no challenges and no island.
struct Stage {
    std::int32_t number;
    std::int32_t wins;
    std::int32_t challenges = 0;
    bool island = false;
};

struct Campaign {
    std::int32_t id;
    std::vector<Stage> stages;
};

// Joins keys with commas and no trailing one, so an empty list gives "" and {"3_1", "3_2"} gives
// "3_1,3_2".
std::string Joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const auto& key : keys) text += (text.empty() ? "" : ",") + key;
    return text;
}

// Gives "none" for a null record, which keeps a missing record apart from one with 0 wins.
std::string WinsOf(const std::shared_ptr<PlayerStageRecord>& record) {
    return record ? std::to_string(record->Wins) : "none";
}

// Queries return text so that counts, records and key lists all fit one table. They run after the
// case's log is installed, not when the table is built.
struct CampaignCase {
    const char* name;
    std::vector<Campaign> log;
    std::function<std::string()> query;
    std::string expected;
};

std::string N(std::int32_t n) { return std::to_string(n); }

class PlayerCampaignTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        auto battles = Table(SrcFactory::t_battleContainer);
        // Map 4 is the undisplayed one. Map 6, used by one case, gets no row at all, which tests
        // the other way a map can be skipped.
        for (const auto& [id, display] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 1}, std::pair{4, 0},
                                          std::pair{5, 1}}) {
            auto row = std::make_shared<T_battleResolve>();
            row->SetId(id);
            row->SetDisplay(display);
            battles->Put(row);
        }
        AddStage("1_1", 3);
        // The nonzero Transfer_id makes this stage count in GetPVEPassCount only with bosses
        // included or when its record is an island.
        AddStage("1_2", 2, 7);  // a portal
        AddStage("2_1", 1);
        AddStage("4_1", 5);
        AddStage("3_12", 9);
        // Map 3: page 301 opens from the start, 302 after "3_2", 303 after "3_3".
        AddStage("3_1", 3, 0, 1);
        AddStage("3_2", 3, 0, 0, {"3_1"});
        AddStage("3_3", 3, 0, 0, {"3_2"});
        AddStage("3_5", 3, 0, 0, {"3_3"});
        // Neither unlocked nor given a relation, so no log can open pages 501 and 502.
        // GetOpenedStages(5) then keeps 0 as its last open page and offers (0 + 1) % 100 = 1.
        AddStage("5_1", 3);
        auto pages = Table(SrcFactory::t_campaignmapContainer);
        Page(*pages, 101, 1, {"1_1", "1_2"});
        Page(*pages, 301, 3, {"3_1", "3_2"});
        // Shares map 3 and sits between 301 and 302 in the order of insertion, so a walk that
        // failed to filter dungeons would show 399 among the page ids.
        Page(*pages, 399, 3, {"3_1"}, true);  // a dungeon map: never a page
        Page(*pages, 302, 3, {"3_3"});
        Page(*pages, 303, 3, {"3_5"});
        Page(*pages, 501, 5, {"5_1"});
        Page(*pages, 502, 5, {"5_1"});
    }

    static void AddStage(const std::string& key, std::int32_t clearance, std::int32_t transfer = 0,
                         std::int32_t unlock = 0, std::vector<std::string> relations = {}) {
        auto& field = SrcFactory::t_pveContainer;
        // Adds to the test table when the field already holds one, so the rows of earlier calls
        // stay. The cast gives null for an empty field or another kind of table, and Table is
        // called then.
        auto* rows = dynamic_cast<RowsOf<T_pveContainer>*>(field.get());
        auto table = rows ? std::static_pointer_cast<RowsOf<T_pveContainer>>(field) : Table(field);
        auto row = std::make_shared<T_pveBean>();
        row->SetId(key);
        row->SetClearance(clearance);
        row->SetTransfer_id(transfer);
        row->SetUnlock(unlock);
        row->SetRelationMapList(std::move(relations));
        table->Put(row);
    }

    static void Page(RowsOf<T_campaignmapContainer>& table, std::int32_t id, std::int32_t map,
                     std::vector<std::string> stages, bool dungeon = false) {
        auto row = std::make_shared<T_campaignmapBean>();
        row->SetId(id);
        row->SetRelationBattle(map);
        row->SetIsDungeon(dungeon ? 1 : 0);
        row->SetMapList(std::move(stages));
        table.Put(row);
    }

    static void Log(const std::vector<Campaign>& log) {
        // Replaces the log instead of adding to it, so no case sees the records of the one before.
        // PlayerData must already exist here.
        Player::PlayerData->CampaignLogList.clear();
        for (const auto& campaign : log) {
            auto record = std::make_shared<PlayerCampaignRecord>();
            record->CampaignId = campaign.id;
            for (const auto& stage : campaign.stages) {
                auto played = std::make_shared<PlayerStageRecord>();
                played->Number = stage.number;
                played->Wins = stage.wins;
                played->Challenges = stage.challenges;
                played->IsIsland = stage.island;
                record->StageRecords.push_back(played);
            }
            Player::PlayerData->CampaignLogList.push_back(record);
        }
    }
};

TEST_F(PlayerCampaignTest, CampaignQueries) {
    // Totals can be traced by hand. For the wins over two maps, 5 wins count as 3, then 1 and 2
    // are added, which makes 6 although map 4 is not displayed. For the challenges, the portal's 4
    // and the 1 of stage 1 make 5, and the 8 on map 4 are left out. The case with two records for
    // campaign 3 expects "none" because stage 12 is in the second.
    const CampaignCase cases[] = {
        {"empty: clears", {}, [] { return N(Player::GetPVEPassCount(0, true)); }, "0"},
        {"empty: clears of one map", {}, [] { return N(Player::GetPVEPassCount(1, false)); }, "0"},
        {"empty: challenges", {}, [] { return N(Player::GetPVEChallengeCount(0)); }, "0"},
        {"empty: wins", {}, [] { return N(Player::GetPveWinCount()); }, "0"},
        {"empty: no record", {}, [] { return Player::GetCampaignRecord(1) ? "record" : "none"; }, "none"},
        {"empty: first page offered", {}, [] { return N(Player::GetOpenedStages(5)); }, "1"},
        {"a map without pages", {}, [] { return N(Player::GetOpenedStages(8)); }, "0"},
        {"clears up to Clearance", {{1, {{1, 5}}}}, [] { return N(Player::GetPVEPassCount(1, false)); }, "3"},
        {"wins below Clearance", {{1, {{1, 2}}}}, [] { return N(Player::GetPVEPassCount(1, false)); }, "2"},
        {"a portal without bosses", {{1, {{2, 2}}}}, [] { return N(Player::GetPVEPassCount(1, false)); }, "0"},
        {"a portal with bosses", {{1, {{2, 2}}}}, [] { return N(Player::GetPVEPassCount(1, true)); }, "2"},
        {"a portal that is an island", {{1, {{2, 2, 0, true}}}},
         [] { return N(Player::GetPVEPassCount(1, false)); }, "2"},
        {"a stage without a row", {{1, {{9, 3}}}}, [] { return N(Player::GetPVEPassCount(1, true)); }, "0"},
        {"all maps skip an undisplayed one", {{1, {{1, 1}}}, {2, {{1, 1}}}, {4, {{1, 5}}}},
         [] { return N(Player::GetPVEPassCount(0, false)); }, "2"},
        {"an undisplayed map asked for", {{4, {{1, 5}}}}, [] { return N(Player::GetPVEPassCount(4, true)); }, "0"},
        {"a map without a t_battle row", {{6, {{1, 5}}}}, [] { return N(Player::GetPVEPassCount(0, true)); }, "0"},
        {"challenges take portals and skip undisplayed maps", {{1, {{2, 0, 4}, {1, 0, 1}}}, {4, {{1, 0, 8}}}},
         [] { return N(Player::GetPVEChallengeCount(0)); }, "5"},
        {"wins count every map, up to 3 a stage", {{1, {{1, 5}, {2, 1}}}, {4, {{1, 2}}}},
         [] { return N(Player::GetPveWinCount()); }, "6"},
        {"stage key 3_12", {{1, {{12, 1}}}, {3, {{12, 7}}}},
         [] { return WinsOf(Player::GetStageRecord(3, "3_12")); }, "7"},
        {"a key without \"_\"", {{3, {{12, 7}}}}, [] { return WinsOf(Player::GetStageRecord(3, "12")); }, "7"},
        {"a key whose number does not read", {{3, {{12, 7}}}},
         [] { return WinsOf(Player::GetStageRecord(3, "3_x")); }, "none"},
        {"a key with text after the number", {{3, {{12, 7}}}},
         [] { return WinsOf(Player::GetStageRecord(3, "3_12b")); }, "none"},
        {"a key ending in \"_\"", {{3, {{12, 7}}}}, [] { return WinsOf(Player::GetStageRecord(3, "3_")); }, "none"},
        {"only the first record of a campaign", {{3, {{1, 1}}}, {3, {{12, 7}}}},
         [] { return WinsOf(Player::GetStageRecord(3, 12)); }, "none"},
        {"pages: the first open from the start", {}, [] { return N(Player::GetOpenedStages(3)); }, "2"},
        {"pages: a stage of 301 won", {{3, {{1, 2}}}}, [] { return N(Player::GetOpenedStages(3)); }, "2"},
        {"pages: a stage leading into 303 won", {{3, {{1, 2}, {3, 1}}}},
         [] { return N(Player::GetOpenedStages(3)); }, "3"},
        {"pages: a stage leading into 302 won", {{3, {{2, 1}}}}, [] { return N(Player::GetOpenedStages(3)); }, "3"},
        {"page ids", {}, [] {
             // A space follows each id, the last one too, so the expected text ends in a space.
             std::string ids;
             for (std::int32_t id : Player::GetAllStages(3)) ids += N(id) + " ";
             return ids;
         }, "301 302 303 "},
        {"current stage of index 0", {}, [] { return Joined(Player::CurrentStage(3, 0)); }, "3_1,3_2"},
        {"current stage of index 2", {}, [] { return Joined(Player::CurrentStage(3, 2)); }, "3_5"},
        {"current stage past the pages", {}, [] { return Joined(Player::CurrentStage(3, 5)); }, ""},
        {"first levels", {}, [] {
             const auto levels = Player::GetFirstThreeLevels(3);
             // Shows the number of lists before the keys of the first, so a result with further
             // pages would fail even if its first list were right.
             return N(static_cast<std::int32_t>(levels.size())) + ":" + (levels.empty() ? "" : Joined(levels[0]));
         }, "1:3_1,3_2"},
        {"first levels of a map without pages", {},
         [] { return N(static_cast<std::int32_t>(Player::GetFirstThreeLevels(8).size())); }, "0"},
    };
    for (const auto& c : cases) {
        Log(c.log);
        // The case name is attached because all cases fail at this same line.
        EXPECT_EQ(c.query(), c.expected) << c.name;
    }
}

}  // namespace PlayerCampaign_test
