// A campaign map page refresh: the state of each of the page's 20 stage nodes, with the player's records of
// 8 campaigns of 150 stages. The game looks every node's record up with Player::GetStageRecord (a walk of
// the campaign list, then of the campaign's stage list) and walks the stage's related stages the same way
// (WarMapItem::UnLockBattleItem); the rival indexes every record by (campaign, stage) in a
// std::unordered_map once per refresh and answers all look-ups from it. Before timing, every node's record
// and state of the two are compared and a difference stops the program.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/player/SaveRecords.h"
#include "app/player/StageId.h"
#include "config/ListCell.h"
#include "config/SrcFactory.h"
#include "config/tables/PveTables.h"
#include "pve/screens/BattleItem.h"
#include "pve/screens/WarMapItem.h"

namespace {

constexpr std::int32_t kCampaigns = 8;
constexpr std::int32_t kStages = 150;
constexpr std::int32_t kNodes = 20;
// The page shown: campaign 8's stages 121 to 140, the last ones the player reached.
constexpr std::int32_t kCampaign = 8;
constexpr std::int32_t kFirstNode = 121;

struct BenchStageRow : T_pveBean {
    void Parse() { AfterRead(); }
};
struct BenchStageTable : T_pveContainer {
    void Put(const std::shared_ptr<T_pveBean>& row) { AddRow(row); }
};

std::string IdOf(std::int32_t campaign, std::int32_t stage) { return std::to_string(campaign) + "_" + std::to_string(stage); }

// Wins fall off towards the end of each campaign so that the page mixes cleared, open and closed nodes.
std::int32_t WinsOf(std::int32_t campaign, std::int32_t stage) {
    const std::int32_t reached = kStages - 3 * campaign;
    if (stage > reached) return 0;
    return (campaign + stage) % 3;
}

void FillRecordsAndStages(std::vector<std::string>& page) {
    auto data = std::make_shared<PlayerDataInfo>();
    for (std::int32_t c = 1; c <= kCampaigns; ++c) {
        auto campaign = std::make_shared<PlayerCampaignRecord>();
        campaign->CampaignId = c;
        for (std::int32_t s = 1; s <= kStages; ++s) {
            if (WinsOf(c, s) == 0 && s > kStages - 3 * c + 2) continue;  // never challenged: no record
            auto stage = std::make_shared<PlayerStageRecord>();
            stage->Number = s;
            stage->Wins = WinsOf(c, s);
            stage->Challenges = stage->Wins + 1;
            campaign->AddStageRecord(std::move(stage));
        }
        data->CampaignLogList.push_back(std::move(campaign));
    }
    Player::PlayerData = std::move(data);
    Player::curMapID = kCampaign;

    auto table = std::make_shared<BenchStageTable>();
    page.clear();
    for (std::int32_t s = kFirstNode; s < kFirstNode + kNodes; ++s) {
        auto row = std::make_shared<BenchStageRow>();
        row->SetId(IdOf(kCampaign, s));
        row->SetCampId(kCampaign * 100 + 7);
        row->SetFront_id(kCampaign);
        row->SetUnlock(s == kFirstNode ? 1 : 0);
        // Two related stages: the one before and one of the previous campaign's.
        row->SetRelation_id("[\"" + IdOf(kCampaign, s - 1) + "\",\"" + IdOf(kCampaign - 1, s) + "\"]");
        row->Parse();
        table->Put(row);
        page.push_back(row->Id());
    }
    SrcFactory::t_pveContainer = table;
}

struct NodeState {
    std::shared_ptr<PlayerStageRecord> record;
    pveview::BattleType state = pveview::BattleType::BattleUnOpen;
    bool operator==(const NodeState& o) const { return record == o.record && state == o.state; }
};

// The game's refresh of one node.
NodeState LinearNode(const std::string& id) {
    return {Player::GetStageRecord(Player::curMapID, id), pveview::WarMapItem::UnLockBattleItem(id)};
}

std::uint64_t KeyOf(std::int32_t campaign, std::int32_t stage) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(campaign)) << 32) | static_cast<std::uint32_t>(stage);
}

// The rival: every record indexed once per refresh, the same rule answered from the index.
class StageIndex {
public:
    void Build() {
        index_.clear();
        for (const auto& campaign : Player::PlayerData->CampaignLogList) {
            for (const auto& stage : campaign->StageRecords) index_.try_emplace(KeyOf(campaign->CampaignId, stage->Number), stage);
        }
    }
    std::shared_ptr<PlayerStageRecord> Lookup(std::int32_t campaign, const std::string& id) const {
        const auto parsed = ParseStageId(id);
        if (!parsed) return nullptr;
        const auto it = index_.find(KeyOf(campaign, parsed->stage));
        return it != index_.end() ? it->second : nullptr;
    }
    NodeState Node(const std::string& id) const {
        NodeState node{Lookup(Player::curMapID, id), pveview::BattleType::BattleUnOpen};
        const auto row = SrcFactory::t_pveContainer->GetBean(id);
        if (!row) return node;
        if (node.record && node.record->Wins >= 2) {
            node.state = pveview::BattleType::BattleEnd;
        } else if ((node.record && node.record->Wins == 1) || row->Unlock() == 1) {
            node.state = pveview::BattleType::BattleOPen;
        } else {
            for (const std::string& relation : SplitStageIds(row->RelationMapList())) {
                const auto related = Lookup(row->Front_id(), relation);
                if (related && related->Wins >= 1) {
                    node.state = pveview::BattleType::BattleOPen;
                    break;
                }
            }
        }
        return node;
    }

private:
    std::unordered_map<std::uint64_t, std::shared_ptr<PlayerStageRecord>> index_;
};

void CheckEqualOrExit(const std::vector<std::string>& page) {
    StageIndex index;
    index.Build();
    int states[3] = {0, 0, 0};
    for (const std::string& id : page) {
        const NodeState linear = LinearNode(id);
        if (!(linear == index.Node(id))) {
            std::fprintf(stderr, "warmap_bench: the node states of %s differ\n", id.c_str());
            std::exit(1);
        }
        ++states[static_cast<int>(linear.state)];
    }
    // The page must mix the three states, or the comparison proves little.
    if (states[0] == 0 || states[1] == 0 || states[2] == 0) {
        std::fprintf(stderr, "warmap_bench: the page does not mix the node states (%d %d %d)\n", states[0], states[1],
                     states[2]);
        std::exit(1);
    }
}

void BM_PageRefreshLinear(benchmark::State& state) {
    std::vector<std::string> page;
    FillRecordsAndStages(page);
    CheckEqualOrExit(page);
    for (auto _ : state) {
        for (const std::string& id : page) benchmark::DoNotOptimize(LinearNode(id));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(BM_PageRefreshLinear);

void BM_PageRefreshIndexed(benchmark::State& state) {
    std::vector<std::string> page;
    FillRecordsAndStages(page);
    CheckEqualOrExit(page);
    StageIndex index;
    for (auto _ : state) {
        // Rebuilt for each refresh: a battle result changes the records between two refreshes.
        index.Build();
        for (const std::string& id : page) benchmark::DoNotOptimize(index.Node(id));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(BM_PageRefreshIndexed);

}  // namespace
BENCHMARK_MAIN();
