// The campaign progress message's look-ups: each of its stages is looked up among the player's campaign
// records, 8 campaigns of 150 recorded stages. The game walks the campaign list, then the campaign's stage
// list (Player::GetStageRecord after parsing "campaign_stage"); the rival builds an index by (campaign,
// stage) in a std::unordered_map once per message and looks each stage up there. Before timing, every
// look-up of the two is compared and a difference stops the program.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/player/SaveRecords.h"
#include "app/player/StageId.h"

namespace {

constexpr std::int32_t kCampaigns = 8;
constexpr std::int32_t kStages = 150;

// A progress message's (campaign, stage id) pairs, in the order the server lists them.
using Progress = std::vector<std::pair<std::int32_t, std::string>>;

void FillRecords() {
    auto data = std::make_shared<PlayerDataInfo>();
    for (std::int32_t c = 1; c <= kCampaigns; ++c) {
        auto campaign = std::make_shared<PlayerCampaignRecord>();
        campaign->CampaignId = c;
        campaign->Entered = true;
        for (std::int32_t s = 1; s <= kStages; ++s) {
            auto stage = std::make_shared<PlayerStageRecord>();
            stage->Number = s;
            stage->Wins = (c * s) % 4;
            stage->Challenges = stage->Wins + 1;
            campaign->AddStageRecord(std::move(stage));
        }
        data->CampaignLogList.push_back(std::move(campaign));
    }
    Player::PlayerData = std::move(data);
}

Progress MakeProgress() {
    Progress progress;
    for (std::int32_t c = 1; c <= kCampaigns; ++c) {
        for (std::int32_t s = 1; s <= kStages; ++s) progress.emplace_back(c, std::to_string(c) + "_" + std::to_string(s));
    }
    return progress;
}

// The game's look-up of one stage, as the progress handler makes it.
std::shared_ptr<PlayerStageRecord> LinearLookup(std::int32_t campaign, const std::string& id) {
    const auto parsed = ParseStageId(id);
    return parsed ? Player::GetStageRecord(campaign, parsed->stage) : nullptr;
}

std::uint64_t KeyOf(std::int32_t campaign, std::int32_t stage) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(campaign)) << 32) | static_cast<std::uint32_t>(stage);
}

// The rival: every record indexed once per message.
class StageIndex {
public:
    void Build() {
        index_.clear();
        for (const auto& campaign : Player::PlayerData->CampaignLogList) {
            for (const auto& stage : campaign->StageRecords) {
                // The first record of a number wins, as the walk finds it.
                index_.try_emplace(KeyOf(campaign->CampaignId, stage->Number), stage);
            }
        }
    }
    std::shared_ptr<PlayerStageRecord> Lookup(std::int32_t campaign, const std::string& id) const {
        const auto parsed = ParseStageId(id);
        if (!parsed) return nullptr;
        const auto it = index_.find(KeyOf(campaign, parsed->stage));
        return it != index_.end() ? it->second : nullptr;
    }

private:
    std::unordered_map<std::uint64_t, std::shared_ptr<PlayerStageRecord>> index_;
};

void CheckEqualOrExit(const Progress& progress) {
    StageIndex index;
    index.Build();
    for (const auto& [campaign, id] : progress) {
        const auto linear = LinearLookup(campaign, id);
        if (linear == nullptr || linear != index.Lookup(campaign, id)) {
            std::fprintf(stderr, "campaign_bench: the look-ups of %d %s differ\n", campaign, id.c_str());
            std::exit(1);
        }
    }
}

void BM_LinearRecordLookup(benchmark::State& state) {
    FillRecords();
    const Progress progress = MakeProgress();
    CheckEqualOrExit(progress);
    for (auto _ : state) {
        for (const auto& [campaign, id] : progress) benchmark::DoNotOptimize(LinearLookup(campaign, id).get());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(progress.size()));
}
BENCHMARK(BM_LinearRecordLookup);

void BM_IndexedRecordLookup(benchmark::State& state) {
    FillRecords();
    const Progress progress = MakeProgress();
    CheckEqualOrExit(progress);
    StageIndex index;
    for (auto _ : state) {
        // The index is rebuilt for each message: the records change between messages.
        index.Build();
        for (const auto& [campaign, id] : progress) benchmark::DoNotOptimize(index.Lookup(campaign, id).get());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(progress.size()));
}
BENCHMARK(BM_IndexedRecordLookup);

}  // namespace
BENCHMARK_MAIN();
