/*
 * Answers look-ups and totals over the campaign tree: campaigns hold pages, pages hold stages, and
 * null entries at any level are passed over. Stage look-up goes through the separate dictBattles
 * index, so a stage present in Maps is not found there unless it was indexed too. The stage total
 * is the one cached value; the other counts walk the tree again on each call.
 */
#include "pve/CampaignRecords.h"

#include <cstdint>

namespace campaignrecordsdetail {

// Sums wrap through unsigned: a table with absurd counts gives a wrong total, never undefined behaviour.
std::int32_t Wrapped(std::uint32_t sum) { return static_cast<std::int32_t>(sum); }

}  // namespace campaignrecordsdetail

std::int32_t Campaign::TotalStageCount() {
    if (TotalStageCountCache < 1) {
        std::uint32_t count = 0;
        for (const auto& page : Maps) {
            if (page) count += static_cast<std::uint32_t>(page->Stages.size());
        }
        // A total of 0 stays below 1 and is counted again next time, so a campaign filled later
        // still gets its count.
        TotalStageCountCache = campaignrecordsdetail::Wrapped(count);
    }
    return TotalStageCountCache;
}

std::int32_t Campaign::TotalChallengeCount() const {
    std::uint32_t sum = 0;
    for (const auto& page : Maps) {
        if (!page) continue;
        for (const auto& stage : page->Stages) {
            if (stage) sum += static_cast<std::uint32_t>(stage->ClearsToComplete);
        }
    }
    return campaignrecordsdetail::Wrapped(sum);
}

std::shared_ptr<CampaignStage> Campaign::GetStage(std::int32_t number) const {
    const auto found = dictBattles.find(number);
    return found == dictBattles.end() ? nullptr : found->second;
}

std::int32_t Campaign::CountOfType(std::int32_t type) const {
    std::int32_t count = 0;
    for (const auto& page : Maps) {
        if (!page) continue;
        for (const auto& stage : page->Stages) {
            if (stage && stage->StageType == type) ++count;
        }
    }
    return count;
}

std::shared_ptr<Campaign> PveDB::GetCampaign(std::int32_t id) {
    if (!AllCampaigns) return nullptr;
    for (const auto& campaign : *AllCampaigns) {
        if (campaign && campaign->Id == id) return campaign;
    }
    return nullptr;
}

std::int32_t PveDB::GetTotalCampaignStageCount() {
    if (!AllCampaigns) return 0;
    std::uint32_t sum = 0;
    for (const auto& campaign : *AllCampaigns) {
        // The wrapped int goes back to unsigned before adding, so the sum stays exact modulo 2^32
        // even if one campaign's total came out negative.
        if (campaign && campaign->IsShown) sum += static_cast<std::uint32_t>(campaign->TotalChallengeCount());
    }
    return campaignrecordsdetail::Wrapped(sum);
}
