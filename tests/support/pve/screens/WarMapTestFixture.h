/*
 * Feeds the campaign-map view from small tables and player records, then opens it and reads back
 * what it built. Tests describe rows as StageSpec and PageSpec, whose defaults cover the columns a
 * case does not care about, and Stages and Pages turn them into loaded tables. Open comes after
 * the tables and records, since it builds the view at once and runs a frame. PageOf, NodeIds and
 * Node then look into the first page of the open view. Campaign rows gather in a static list,
 * which TearDown empties.
 */
#pragma once

// Shared by the campaign-map view tests: the PvE layer's test kit with tables of one campaign written as
// files, the player's stage records, and the view opened from its template under a canvas.

#include <memory>
#include <string>
#include <vector>

#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/player/SaveRecords.h"
#include "config/tables/BattleTables.h"
#include "config/tables/PveTables.h"
#include "engine/device/Device.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "pve/screens/BattleItem.h"
#include "pve/screens/WarMap.h"
#include "pve/screens/WarMapItem.h"
#include "support/engine/ui/UiTestSupport.h"
#include "support/pve/PveTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace warmaptest {

// One t_pve row.
struct StageSpec {
    // Tests fill this with designated initializers, which must follow the order of declaration, so
    // moving a field breaks callers that name several. For example, {.id = "1_3", .type = 3,
    // .unlock = 1, .transfer = 102} relies on type, unlock and transfer standing in this order.
    std::string id;
    // The link between stage and page is written twice: here, and in the page's `stages` text.
    // Nothing in the fixture checks that the two agree, so a stage on page 102 needs both set.
    std::int32_t page = 101;  // campId: the page row the stage sits on
    std::int32_t type = 0;
    std::int32_t unlock = 0;
    std::string relation = "[]";
    std::int32_t front = 1;
    std::int32_t clearance = 3;
    std::int32_t cost = 1;
    std::int32_t x = 900;
    std::int32_t y = 100;
    std::string enemies = "[]";
    std::string gold1 = "[[0,100]]";
    std::string cards1 = "[]";
    std::string gold2 = "[[1,40]]";
    std::string cards2 = "[]";
    std::int32_t transfer = 0;
    std::string picture = "0";
    std::string rewardIcon = "";
    std::int32_t pveNum = 0;
};

// One t_campaignmap row.
struct PageSpec {
    std::int32_t id = 0;
    std::int32_t campaign = 1;
    // A list of stage ids in the column's text form, such as ["1_1","1_2"], with the quotes
    // escaped in C++.
    std::string stages = "[]";
    std::int32_t dungeon = 0;
    std::string portal = "";
    std::int32_t tries = 3;
    std::string nodes = "[]";
    std::string points = "[]";
    std::string name = "dungeon";
};

// Campaign 1 is loaded for each test by SetUp, while stages, pages and energy rows are left for
// the test to load.
class WarMapTest : public pvetest::PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        canvas = engine::uitest::MakeCanvas("Canvas");
        engine::uitest::MakeEventSystem();
        Campaign(1, "camp1");
    }

    static void Campaign(std::int32_t id, const std::string& name, std::int32_t race = 0, std::int32_t raceMin = 0) {
        // An earlier row of the same id is dropped first, so a second call replaces a campaign
        // instead of duplicating it. The new row goes to the end: after campaigns 1 and 2, calling
        // again with 1 leaves the order 2, 1.
        campaigns.erase(std::remove_if(campaigns.begin(), campaigns.end(), [id](const T_battleBean& b) { return b.Id() == id; }),
                        campaigns.end());
        T_battleBean b;
        b.SetId(id);
        b.SetName(name);
        b.SetRace(race);
        b.SetRace_min(raceMin);
        b.SetDisplay(1);
        b.SetMap_list("[]");
        campaigns.push_back(b);
        // The whole gathered list is loaded again on each call, so campaigns added earlier stay in
        // the table.
        LoadTable(SrcFactory::t_battleContainer, campaigns);
    }

    // Unlike Campaign, this keeps nothing between calls: the rows handed to the loader are those
    // of this call alone, so a test passes its stages together.
    static void Stages(const std::vector<StageSpec>& rows) {
        LoadRows<T_pveBean>(SrcFactory::t_pveContainer, rows, [](T_pveBean& b, const StageSpec& r) {
            b.SetId(r.id);
            b.SetCampId(r.page);
            b.SetType(r.type);
            b.SetUnlock(r.unlock);
            b.SetRelation_id(r.relation);
            b.SetFront_id(r.front);
            b.SetClearance(r.clearance);
            b.SetCost(r.cost);
            b.SetPos_x(r.x);
            b.SetPos_y(r.y);
            b.SetEnemy_display(r.enemies);
            SetRewards(b, r.gold1, r.cards1, r.gold2, r.cards2);
            b.SetTransfer_id(r.transfer);
            b.SetPicture(r.picture);
            b.SetReward_icon(r.rewardIcon);
            b.SetPve_num(r.pveNum);
            // Names derive from the id, so stage 1_2 is called "stage1_2" and a test can tell
            // which row a text came from.
            b.SetName("stage" + r.id);
            b.SetIcon("isle");
        });
    }

    static void Pages(const std::vector<PageSpec>& rows) {
        LoadRows<T_campaignmapBean>(SrcFactory::t_campaignmapContainer, rows, [](T_campaignmapBean& b, const PageSpec& r) {
            SetPage(b, r.id, r.campaign, r.dungeon, r.portal, r.stages, r.nodes, r.points);
            b.SetChallengeTimes(r.tries);
            // Background and explanation are numbered by the row id: page 101 gets "page101" and
            // "explain101".
            b.SetBackgroundResource("page" + std::to_string(r.id));
            b.SetDungeonMapName(r.name);
            b.SetExplain("explain" + std::to_string(r.id));
        });
    }

    // Three vitality purchases a day: purchase n costs 10 n diamonds for 20 + n vitality.
    static void EnergyRows() {
        std::vector<T_energyBean> energy;
        for (int id = 1; id <= 3; ++id) {
            T_energyBean row;
            row.SetId(id);
            // With id 2 the price text is "[3,20]" and the energy is 22, so the amounts differ
            // from row to row and a wrong row shows up in a test.
            row.SetPrice("[3," + std::to_string(10 * id) + "]");
            row.SetEnergy(20 + id);
            energy.push_back(row);
        }
        LoadTable(SrcFactory::t_energyContainer, energy);
    }

    // The player's record of stage `number` of `campaign`, made when missing.
    static PlayerStageRecord& Record(std::int32_t campaign, std::int32_t number) {
        auto& list = Player::PlayerData->CampaignLogList;
        std::shared_ptr<PlayerCampaignRecord> record;
        for (const auto& r : list) {
            // Null entries are skipped, and the loop runs to the end, so the last record wins if a
            // campaign is listed twice.
            if (r && r->CampaignId == campaign) record = r;
        }
        if (!record) {
            record = std::make_shared<PlayerCampaignRecord>();
            record->CampaignId = campaign;
            // The new campaign record joins the player's list before the stage is looked up, so
            // new and existing campaigns share the code below.
            list.push_back(record);
        }
        // An existing stage record is returned as it is, with its earlier values, so repeated
        // calls can change one field at a time.
        if (auto stage = record->GetStageRecord(number)) return *stage;
        auto stage = std::make_shared<PlayerStageRecord>();
        stage->Number = number;
        record->AddStageRecord(stage);
        return *stage;
    }

    // The view from its template under the canvas, shown on `campaign` (built anew).
    pveview::WarMap* Open(std::int32_t campaign = 1) {
        // The player's current campaign is set before the view is created, so code that runs
        // during creation already sees it.
        Player::curMapID = campaign;
        pveview::WarMap* map = pveview::WarMap::Instance();
        // An instance that already exists is used again, so a second Open in a test shows another
        // campaign in the same view.
        if (map == nullptr) {
            engine::SceneObject* o =
                UITool::CreateObject(CustomResources::GetTemplateByName(pveview::WarMap::kTemplate), canvas->Owner()->GetTransform());
            map = o != nullptr ? o->GetComponent<pveview::WarMap>() : nullptr;
        }
        if (map == nullptr) {
            // The failure is recorded but does not stop the test, so the caller still has to check
            // for null before using the result.
            ADD_FAILURE() << "no campaign map view";
            return nullptr;
        }
        // The campaign id is set and the object made active before Create is called; the frame
        // after it lets the view update once before the test looks at it.
        map->m_mapID = campaign;
        map->Owner()->SetActive(true);
        map->Create();
        Frames(1);
        return map;
    }

    // Gives the first page in the view's list, or null when the list is empty or that page's
    // object is gone.
    static pveview::WarMapItem* PageOf(pveview::WarMap& map) {
        return map.listWarMapItems.empty() ? nullptr : map.listWarMapItems.front().TryGet();
    }
    // The stage ids of the page's nodes, in order.
    static std::vector<std::string> NodeIds(pveview::WarMap& map) {
        std::vector<std::string> ids;
        if (pveview::WarMapItem* page = PageOf(map)) {
            for (const auto& ref : page->listBattleItems) {
                // Nodes whose object is gone are left out, so the result can be shorter than the
                // page's list; with no page it is empty.
                if (pveview::BattleItem* item = ref.TryGet()) ids.push_back(item->m_battleID);
            }
        }
        return ids;
    }
    // Returns the first live node with this id, or null when there is no page or no match.
    static pveview::BattleItem* Node(pveview::WarMap& map, const std::string& id) {
        if (pveview::WarMapItem* page = PageOf(map)) {
            for (const auto& ref : page->listBattleItems) {
                if (pveview::BattleItem* item = ref.TryGet(); item != nullptr && item->m_battleID == id) return item;
            }
        }
        return nullptr;
    }

    engine::Canvas* canvas = nullptr;
    // Static because the static Campaign adds to it, so it outlives a single test object.
    static inline std::vector<T_battleBean> campaigns;

    void TearDown() override {
        // Without this, campaigns of one test would be loaded again by the next test's first call
        // to Campaign.
        campaigns.clear();
        PveTest::TearDown();
    }
};

}  // namespace warmaptest
