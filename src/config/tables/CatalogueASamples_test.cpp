// The default content of these tables names only what exists: the first tables' rows, each other, the cards
// and star-sea stages of the default data set and the stages and tasks the local server's scripts send; and
// its cells have the shapes their readers take.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/DBtools.h"
#include "config/GameDatas.h"
#include "config/SrcFactory.h"
#include "support/TableFileWriter.h"
#include "support/config/GameDataTestFiles.h"

#if defined(CARDCLIENT_TABLEGEN) && defined(CARDCLIENT_DATAGEN) && defined(CARDCLIENT_SERVER_SCRIPTS_DIR)

namespace CatalogueASamples_test {

using engine::test::TableFolders;
using Missing = std::vector<std::string>;

// Zero and negative ids stand for an empty slot and pass; only a positive id that GetCardMod
// cannot resolve is reported. A column that must name a card therefore needs its own test for 0,
// as the t_integral entry has.
void NeedCard(std::int32_t id, const std::string& where, Missing& missing) {
    if (id > 0 && !DBtools::GetCardMod(id)) missing.push_back(where + " card " + std::to_string(id));
}

// An empty list passes, so a caller that requires at least one card tests for that itself, as the
// t_cardRecommend entry does.
void NeedCards(const std::vector<std::int32_t>& ids, const std::string& where, Missing& missing) {
    for (const std::int32_t id : ids) NeedCard(id, where, missing);
}

// Ids are turned into decimal text because t_oceanlibrary keys its rows by string. The set is
// filled from GameDatas, so it is useful only after the data set has been loaded; a null
// expedition is skipped, and the caller reports an empty result.
std::set<std::string> StarSeaStageIds() {
    std::set<std::string> ids;
    for (const auto& expedition : {GameDatas::NormalStarSeaExpedition, GameDatas::NightmareStarSeaExpedition,
                                   GameDatas::HellStarSeaExpedition}) {
        if (!expedition) continue;
        for (const auto& library : expedition->StageLibraries) {
            for (const auto& stage : library->value) ids.insert(std::to_string(stage->Id));
        }
    }
    return ids;
}

// Every value under `key`, at any depth, of the local server's scripts, with the script that sends it.
std::vector<std::pair<std::string, nlohmann::json>> ScriptValues(const std::string& key) {
    std::vector<std::pair<std::string, nlohmann::json>> out;
    // A std::function rather than a plain lambda, because the body calls itself by name to walk
    // nested nodes.
    std::function<void(const std::string&, const nlohmann::json&)> visit = [&](const std::string& file,
                                                                               const nlohmann::json& node) {
        if (node.is_object()) {
            for (const auto& [name, value] : node.items()) {
                // A matching value is recorded and then still walked, so {"taskId": {"taskId": 3}}
                // gives two entries: the inner object and 3.
                if (name == key) out.emplace_back(file, value);
                visit(file, value);
            }
        } else if (node.is_array()) {
            for (const auto& value : node) visit(file, value);
        }
    };
    // Looks at this one folder only, without its subfolders. The iteration order is unspecified,
    // so callers must not depend on the order of the entries.
    for (const auto& entry : std::filesystem::directory_iterator(CARDCLIENT_SERVER_SCRIPTS_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // A script that is not valid JSON throws here, which fails the test instead of leaving the
        // script out of the checks.
        visit(entry.path().filename().string(), nlohmann::json::parse(in));
    }
    return out;
}

// A cost list of at least two [kind, amount] pairs: the currency, then the vitality.
void NeedTwoPairs(const std::vector<std::vector<std::int32_t>>& pairs, const std::string& where, Missing& missing) {
    if (pairs.size() < 2) missing.push_back(where + " has " + std::to_string(pairs.size()) + " cost pairs");
    // Each pair is checked, also beyond the second and when the count is already wrong: [[1]]
    // yields two entries, one for the single pair and one for the pair without an amount.
    for (const auto& pair : pairs) {
        if (pair.size() < 2) missing.push_back(where + " has a pair without its amount");
    }
}

// A task's steps, each paid by a t_taskreward row; nothing for no task.
void NeedTaskRewards(const T_taskBean* task, Missing& missing) {
    // Callers report an absent task themselves and pass task.get() on regardless, so one absent
    // task gives one entry and not two.
    if (!task) return;
    const std::string where = "task " + std::to_string(task->Id());
    // Steps and rewards are parallel lists: three steps need exactly three rewards. A task with no
    // steps is reported as well, even when its reward list is empty too.
    if (task->TaskTimesList().empty() || task->TaskRewardList().size() != task->TaskTimesList().size())
        missing.push_back(where + " has not one reward per step");
    for (const std::int32_t reward : task->TaskRewardList()) {
        if (!SrcFactory::t_taskrewardContainer->GetBean(reward))
            missing.push_back(where + " reward " + std::to_string(reward));
    }
}

// One rule about the content: `what` heads the failure message, and `missing` returns one text for
// each breach, so an empty vector means the rule holds.
struct Reference {
    const char* what;
    std::function<Missing()> missing;
};

// This array is built during static initialisation, before the test has loaded a table. The
// lambdas capture nothing and read the containers when they are called, which is why the rules can
// be declared here. A new rule needs only a new entry; the test loops over them all.
const Reference kReferences[] = {
    {"t_pve ids are <t_battle id>_<n>",
     [] {
         Missing m;
         for (const auto& s : SrcFactory::t_pveContainer->GetList()) {
             const auto cut = s->Id().find('_');
             // atoi stops at the underscore, so "12_3" looks up campaign 12. The part after the
             // underscore is not examined.
             if (cut == std::string::npos || !SrcFactory::t_battleContainer->GetBean(std::atoi(s->Id().c_str())))
                 m.push_back(s->Id());
         }
         return m;
     }},
    {"t_pve.campId and transfer_id are t_campaignmap rows",
     [] {
         Missing m;
         for (const auto& s : SrcFactory::t_pveContainer->GetList()) {
             if (!SrcFactory::t_campaignmapContainer->GetBean(s->CampId())) m.push_back(s->Id() + " campId");
             // A transfer_id of 0 means the stage leads to no other map, while campId has no such
             // exemption and must resolve for each stage.
             if (s->Transfer_id() != 0 && !SrcFactory::t_campaignmapContainer->GetBean(s->Transfer_id()))
                 m.push_back(s->Id() + " transfer_id");
         }
         return m;
     }},
    {"t_pve.front_id is a t_battle row",
     [] {
         Missing m;
         for (const auto& s : SrcFactory::t_pveContainer->GetList()) {
             // There is no exemption for 0 here: a stage whose front_id is 0 passes only if
             // t_battle has a row 0.
             if (!SrcFactory::t_battleContainer->GetBean(s->Front_id())) m.push_back(s->Id());
         }
         return m;
     }},
    {"t_pve enemies and card rewards are cards",
     [] {
         Missing m;
         for (const auto& s : SrcFactory::t_pveContainer->GetList()) {
             NeedCards(s->Enemy_displayList(), s->Id(), m);
             NeedCards(s->Card_reward1List(), s->Id(), m);
             NeedCards(s->Card_reward2List(), s->Id(), m);
         }
         return m;
     }},
    {"t_campaignmap.relationBattle is a t_battle row and map_list names t_pve stages",
     [] {
         Missing m;
         for (const auto& p : SrcFactory::t_campaignmapContainer->GetList()) {
             const std::string page = std::to_string(p->Id());
             if (!SrcFactory::t_battleContainer->GetBean(p->RelationBattle())) m.push_back(page + " relationBattle");
             // Integer division drops the page part: page 103 gives 1 and must have relationBattle
             // 1. A campaign's pages thus lie between campaign * 100 and campaign * 100 + 99.
             if (p->Id() / 100 != p->RelationBattle()) m.push_back(page + " is not map * 100 + page");
             for (const auto& stage : p->MapList()) {
                 if (!SrcFactory::t_pveContainer->GetBean(stage)) m.push_back(page + " map_list " + stage);
             }
             // Only a dungeon page has to name an existing stage as its barrier; on other pages
             // the cell is not checked.
             if (p->IsDungeon() == 1 && !SrcFactory::t_pveContainer->GetBean(p->RelationBarrier()))
                 m.push_back(page + " relationBarrier");
         }
         return m;
     }},
    {"t_oceanlibrary ids are star-sea stages of the data set",
     [] {
         Missing m;
         const auto stages = StarSeaStageIds();
         // Puts the cause ahead of the row entries that follow from it, and makes the rule fail
         // even if t_oceanlibrary has no rows.
         if (stages.empty()) m.push_back("no star-sea stages loaded");
         for (const auto& s : SrcFactory::t_oceanlibraryContainer->GetList()) {
             if (!stages.count(s->Id())) m.push_back(s->Id());
         }
         return m;
     }},
    {"t_oceanlibrary.library_id is a t_ocean library",
     [] {
         Missing m;
         std::set<std::int32_t> libraries;
         // Several t_ocean rows may share a library, so the distinct numbers are gathered once and
         // each stage is looked up among them.
         for (const auto& o : SrcFactory::t_oceanContainer->GetList()) libraries.insert(o->Library());
         for (const auto& s : SrcFactory::t_oceanlibraryContainer->GetList()) {
             if (!libraries.count(s->Library_id())) m.push_back(s->Id());
             NeedCards(s->PictureList(), "t_oceanlibrary " + s->Id(), m);
         }
         return m;
     }},
    {"t_cardDateRate rows are cards",
     [] {
         Missing m;
         // The row's own id is the card id; the table has no separate card column to check.
         for (const auto& r : SrcFactory::t_cardDateRateContainer->GetList()) NeedCard(r->Id(), "t_cardDateRate", m);
         return m;
     }},
    {"t_cardshow rows and their cards are cards",
     [] {
         Missing m;
         for (const auto& r : SrcFactory::t_cardshowContainer->GetList()) {
             const std::string where = "t_cardshow " + std::to_string(r->Id());
             NeedCards({r->Id(), r->One(), r->Two(), r->Three()}, where, m);
             // The card id is the first number of each inner list. An empty inner list becomes 0,
             // which NeedCard lets pass.
             for (const auto& entry : r->TypecardList()) NeedCard(entry.empty() ? 0 : entry[0], where, m);
         }
         return m;
     }},
    {"t_cardRecommend.content names cards",
     [] {
         Missing m;
         for (const auto& r : SrcFactory::T_cardRecommendContainer->GetList()) {
             if (r->CardIDList().empty()) m.push_back(std::to_string(r->Id()) + " has no cards");
             NeedCards(r->CardIDList(), "t_cardRecommend " + std::to_string(r->Id()), m);
         }
         return m;
     }},
    {"the stage ids the server scripts send are t_pve rows",
     [] {
         Missing m;
         for (const char* key : {"barrierId", "portalId", "transpointId"}) {
             for (const auto& [file, id] : ScriptValues(key)) {
                 // The type test must come first, since get<std::string>() throws on a value that
                 // is not a string. dump() can print a value of any type, so a number or null sent
                 // by a script shows up in the message.
                 if (!id.is_string() || !SrcFactory::t_pveContainer->GetBean(id.get<std::string>()))
                     m.push_back(file + " " + key + " " + id.dump());
             }
         }
         return m;
     }},
    {"the task ids the server scripts send are t_task rows with their rewards",
     [] {
         Missing m;
         for (const auto& [file, id] : ScriptValues("taskId")) {
             // An id that is not an integer gives a null task, so it is reported the same way as
             // an integer without a row.
             const auto task =
                 id.is_number_integer() ? SrcFactory::t_taskContainer->GetBean(id.get<std::int32_t>()) : nullptr;
             if (!task) m.push_back(file + " taskId " + id.dump());
             NeedTaskRewards(task.get(), m);
         }
         return m;
     }},
    {"each campaign's journey is the t_task row campaign + 5, with its rewards",
     [] {
         Missing m;
         for (const auto& b : SrcFactory::t_battleContainer->GetList()) {
             // Campaign 1 therefore needs task 6, campaign 2 task 7.
             const auto task = SrcFactory::t_taskContainer->GetBean(b->Id() + 5);
             if (!task) m.push_back("campaign " + std::to_string(b->Id()) + " has no journey task");
             NeedTaskRewards(task.get(), m);
         }
         return m;
     }},
    {"t_global row 32 is a list of [type, num, lifeValue] price steps",
     [] {
         Missing m;
         const auto row = SrcFactory::t_globalContainer->GetBean(32);
         // With exceptions turned off, malformed text gives a discarded value, and an absent row
         // gives a null one. Neither is an array, so both end up as "no steps".
         const auto steps = row ? nlohmann::json::parse(row->StringValue(), nullptr, false) : nlohmann::json();
         if (!steps.is_array() || steps.empty()) m.push_back("no steps");
         // A value that is not an array has been reported above; an empty array takes its place so
         // that its contents are not checked as steps.
         for (const auto& step : steps.is_array() ? steps : nlohmann::json::array()) {
             if (!step.is_array() || step.size() != 3) m.push_back(step.dump());
         }
         return m;
     }},
    {"the magic box's entry fees and multiplier costs hold two pairs",
     [] {
         Missing m;
         const auto entry = SrcFactory::t_boxMatchContainer->GetBean(1);
         // Without the row there are no fee lists to look at, so this rule ends here with a single
         // entry.
         if (!entry) return Missing{"no t_boxMatch row 1"};
         NeedTwoPairs(entry->Enter1List(), "enter1", m);
         NeedTwoPairs(entry->Enter2List(), "enter2", m);
         for (const auto& r : SrcFactory::t_boxMatchRandomTimesContainer->GetList()) {
             NeedTwoPairs(r->CostList(), "t_boxMatchRandomTimes " + std::to_string(r->Id()), m);
         }
         return m;
     }},
    {"the magic box opens at ascending UTC hours",
     [] {
         const auto* run = GameDatas::clientGameData ? GameDatas::clientGameData->MeteorBoutSettings.get() : nullptr;
         if (!run || !run->OpenUtcHours || run->OpenUtcHours->empty()) return Missing{"no opening hours"};
         Missing m;
         // Starting at -1 lets midnight, hour 0, be the first opening hour while a negative hour
         // is still reported.
         std::int32_t last = -1;
         for (const std::int32_t hour : *run->OpenUtcHours) {
             if (hour <= last || hour > 23) m.push_back(std::to_string(hour));
             // Updated after a bad hour too, so each hour is compared with its direct neighbour:
             // 9, 5, 7 reports 5 only, as 7 is above 5.
             last = hour;
         }
         return m;
     }},
    {"t_integral first rewards name a card",
     [] {
         Missing m;
         for (const auto& r : SrcFactory::t_integralContainer->GetList()) {
             const std::string where = "t_integral " + std::to_string(r->Id());
             const auto& rewards = r->RewardList();
             // The card id is the third number of the first reward. It must be above 0, which is
             // tested here because NeedCard would let 0 pass. The size tests come first to keep
             // front() and [2] within bounds.
             if (rewards.empty() || rewards.front().size() < 3 || rewards.front()[2] <= 0) {
                 m.push_back(where + " names no card");
             } else {
                 NeedCard(rewards.front()[2], where, m);
             }
         }
         return m;
     }},
    {"t_guideStage hands and decks name cards",
     [] {
         Missing m;
         for (const auto& r : SrcFactory::t_guideStageContainer->GetList()) {
             const std::string where = "t_guideStage " + r->Id();
             // These cells are held as JSON text, so they are parsed here before their ids can be
             // checked.
             NeedCards(BeanExcel::ParseJsonList(r->Initial_hand()), where, m);
             NeedCards(BeanExcel::ParseJsonList(r->Initial_hand_enemy()), where, m);
             NeedCards(BeanExcel::ParseJsonList(r->Our_card()), where, m);
             for (const auto& unit : BeanExcel::ParseJsonLists(r->Initial_hand_our())) {
                 // Only the first number of a unit is taken as a card id, and an empty unit passes
                 // as 0.
                 NeedCard(unit.empty() ? 0 : unit[0], where, m);
             }
         }
         return m;
     }},
};

// Generates both data sets into temporary folders, loads them and then runs each rule. The order
// matters: the rules read GameDatas, DBtools and the SrcFactory containers together, so everything
// must be loaded before the first rule runs. The setup steps use ASSERT, because after a failed
// load the rules would only report follow-on errors.
TEST(CatalogueASamplesTest, DefaultContentNamesOnlyWhatExists) {
    TableFolders folders;
    // Two levels up from the table folder, so this depends on the folder layout that TableFolders
    // creates.
    const std::filesystem::path streaming = folders.StreamingDatas().parent_path().parent_path();
    const auto run = [](const std::string& tool, const std::string& in, const std::filesystem::path& out) {
        // The quotes keep a path with spaces together as one argument. The tool's output is
        // dropped, so a failure shows only as a non-zero status; run the tool by hand to see its
        // message.
        return std::system(("'" + tool + "' '" + in + "' '" + out.string() + "' > /dev/null 2>&1").c_str());
    };
    ASSERT_EQ(run(CARDCLIENT_TABLEGEN, CARDCLIENT_TABLE_SAMPLES, folders.StreamingDatas()), 0);
    ASSERT_EQ(run(CARDCLIENT_DATAGEN, CARDCLIENT_GAMEDATA_SAMPLES, streaming / "Datas"), 0);
    // A named local, so that it lives through the loading and all the checks below.
    gamedatatest::ScopedBuiltinBuffs builtins(gamedatatest::kNoBuiltins);
    ASSERT_EQ(GameDatas::LoadConfig(), 0);
    GameDatas::Init();
    ASSERT_TRUE(SrcFactory::Instance().Load("/StreamingAssets/Datas/", ".bytes").empty());
    for (const Reference& r : kReferences) {
        const Missing missing = r.missing();
        // EXPECT rather than ASSERT, so one broken rule does not hide the others, and the message
        // lists all the breaches of a rule at once.
        EXPECT_TRUE(missing.empty()) << r.what << ": " << ::testing::PrintToString(missing);
    }
}

}  // namespace CatalogueASamples_test

#endif
