#pragma once

// Shared by the PvE layer's tests: the modes' kit with the PvE layer installed, the hub holding the real
// campaign, PvE and star-sea systems, the PvP tests' recording loading overlay, and builders of the tables and answers
// the systems read.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/tables/PlayerTables.h"
#include "config/tables/PveTables.h"
#include "net/hooks/LoadingTipHook.h"
#include "protocol/pve/PveMessages.h"
#include "protocol/pve/PveRecords.h"
#include "pve/CampaignSystem.h"
#include "pve/OceanStarSystem.h"
#include "pve/PVESystem.h"
#include "pve/PveSetup.h"
#include "support/modes/ModesTestKit.h"
#include "support/pvp/PvpTestFixture.h"

namespace pvetest {

// One t_pve row: its id, type and the first- and second-win rewards.
struct StageRow {
    std::string id;
    std::int32_t type = 0;
    std::string gold1 = "[[1,100]]";
    std::string cards1 = "[501,502]";
    std::string gold2 = "[[2,40]]";
    std::string cards2 = "[]";
};

// One t_campaignmap row.
struct PageRow {
    std::int32_t id = 0;
    std::int32_t campaign = 0;
    std::int32_t dungeon = 0;
    std::string portal;
    std::string mapList = "[]";
};

inline std::shared_ptr<BarrierInfo> Stage(const std::string& id, std::int32_t wins, std::int32_t challenges,
                                          std::int32_t type = 0, std::int32_t portalFailures = 0) {
    auto b = std::make_shared<BarrierInfo>();
    b->BarrierId(id);
    b->Success(wins);
    b->ChallengeTimes(challenges);
    b->BarrierType(type);
    b->TransPointFallTimes(portalFailures);
    return b;
}

inline std::shared_ptr<BattleInfo> CampaignOf(std::int32_t id, std::vector<std::shared_ptr<BarrierInfo>> stages) {
    auto c = std::make_shared<BattleInfo>();
    c->BattleId(id);
    c->Enter(1);
    c->Barriers(std::move(stages));
    return c;
}

inline std::string WinsOf(std::int32_t campaign, std::int32_t stage) {
    auto record = Player::GetStageRecord(campaign, stage);
    return record ? std::to_string(record->Wins) : "none";
}

class PveTest : public modestest::ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        InstallPve();
        overlay = std::make_shared<pvptest::RecordingOverlay>();
        Hook<LoadingTipHook>::Set(overlay);
        GameCenter::campaignSystem = std::make_unique<CampaignSystem>();
        GameCenter::pveSystem = std::make_unique<PVESystem>();
        GameCenter::oceanStarSystem = std::make_unique<OceanStarSystem>();
    }

    CampaignSystem& Campaigns() { return *CurrentCampaignSystem(); }
    PVESystem& Pve() { return *CurrentPveSystem(); }
    OceanStarSystem& Ocean() { return *CurrentOceanStarSystem(); }
    PlayerDataInfo& Data() { return *Player::PlayerData; }

    // A table of one row per entry, each filled by `fill`, written as a file and read by the table's reader.
    template <class Bean, class C, class Entry, class Fill>
    static std::shared_ptr<C> LoadRows(std::shared_ptr<C>& field, const std::vector<Entry>& entries, Fill fill) {
        std::vector<Bean> rows;
        for (const Entry& entry : entries) {
            Bean row;
            fill(row, entry);
            rows.push_back(std::move(row));
        }
        return LoadTable(field, std::move(rows));
    }

    // The reward columns of a t_pve row: the first and second wins' gold and cards; the third win gives none.
    static void SetRewards(T_pveBean& b, const std::string& gold1, const std::string& cards1, const std::string& gold2,
                           const std::string& cards2) {
        b.SetGold_reward1(gold1);
        b.SetCard_reward1(cards1);
        b.SetGold_reward2(gold2);
        b.SetCard_reward2(cards2);
        b.SetGold_reward3("[]");
        b.SetCard_reward3("[]");
    }

    // The columns that place a t_campaignmap row: its campaign, whether it is a dungeon, the portal stage
    // that opens it, its stages and its path.
    static void SetPage(T_campaignmapBean& b, std::int32_t id, std::int32_t campaign, std::int32_t dungeon,
                        const std::string& portal, const std::string& stages, const std::string& nodes,
                        const std::string& points) {
        b.SetId(id);
        b.SetRelationBattle(campaign);
        b.SetIsDungeon(dungeon);
        b.SetRelationBarrier(portal);
        b.SetMap_list(stages);
        b.SetPathNode(nodes);
        b.SetPathPoint(points);
    }

    static void StageTable(const std::vector<StageRow>& rows) {
        LoadRows<T_pveBean>(SrcFactory::t_pveContainer, rows, [](T_pveBean& b, const StageRow& r) {
            b.SetId(r.id);
            b.SetType(r.type);
            SetRewards(b, r.gold1, r.cards1, r.gold2, r.cards2);
            b.SetRelation_id("[]");
            b.SetEnemy_display("[]");
        });
    }

    static void PageTable(const std::vector<PageRow>& rows) {
        LoadRows<T_campaignmapBean>(SrcFactory::t_campaignmapContainer, rows, [](T_campaignmapBean& b, const PageRow& r) {
            SetPage(b, r.id, r.campaign, r.dungeon, r.portal, r.mapList, "[]", "[]");
        });
    }

    static void GlobalRows(const std::vector<std::pair<std::int32_t, std::string>>& texts,
                           const std::vector<std::pair<std::int32_t, std::int32_t>>& ints = {}) {
        std::vector<T_globalBean> beans;
        for (const auto& [id, text] : texts) {
            T_globalBean b;
            b.SetId(id);
            b.SetStringValue(text);
            beans.push_back(b);
        }
        for (const auto& [id, value] : ints) {
            T_globalBean b;
            b.SetId(id);
            b.SetIntValue(value);
            beans.push_back(b);
        }
        LoadTable(SrcFactory::t_globalContainer, beans);
    }

    // The top button box after the next frame: none when `text` is empty, else an OK-only box with that title
    // and text, which is then closed.
    void ExpectOkBoxThenClose(const std::string& title, const std::string& text) {
        Frames(1);
        const modestest::BoxView box = LastBox();
        if (text.empty()) {
            EXPECT_FALSE(box) << box.text;
            return;
        }
        ASSERT_TRUE(box) << text;
        EXPECT_EQ(box.title, title);
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.mode, 1);
        box.PressOk();
        Frames(1);
    }

    static bool Has(const std::string& entry) {
        const auto& log = CallLog::Entries();
        return std::find(log.begin(), log.end(), entry) != log.end();
    }

    std::shared_ptr<pvptest::RecordingOverlay> overlay;
};

}  // namespace pvetest
