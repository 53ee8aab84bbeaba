// Player's campaign progress queries over PlayerData.CampaignLogList and the campaign tables.

#include <algorithm>
#include <string>
#include <string_view>

#include "app/player/Player.h"
#include "app/player/StageId.h"
#include "config/SrcFactory.h"
#include "foundation/FLogger.h"

namespace {

const std::vector<std::shared_ptr<PlayerCampaignRecord>>* CampaignLog() {
    return Player::PlayerData ? &Player::PlayerData->CampaignLogList : nullptr;
}

std::shared_ptr<T_pveBean> StageRow(const std::string& key) {
    const auto& table = SrcFactory::t_pveContainer;
    return table && !key.empty() ? table->GetBean(key) : nullptr;
}

// Calls visit(stage record, t_pve row) for each stage record of the displayed maps (`mapID`, or all for 0)
// that has a t_pve row.
template <class Visit>
void ForCountedStages(std::int32_t mapID, Visit visit) {
    // Needs both the player's log and the t_battle table; with either absent nothing is visited,
    // so the sums built on this walk stay 0.
    const auto* log = CampaignLog();
    const auto& battles = SrcFactory::t_battleContainer;
    if (!log || !battles) return;
    for (const auto& campaign : *log) {
        if (!campaign) continue;
        const auto battle = battles->GetBean(campaign->CampaignId);
        // Runs before the map filter, so an undisplayed map is skipped even when it is asked for
        // by id.
        if (!battle || battle->Display() == 0) continue;
        if (mapID != 0 && campaign->CampaignId != mapID) continue;
        for (const auto& stage : campaign->StageRecords) {
            if (!stage) continue;
            // t_pve keys join the t_battle id and the stage number, so stage 2 of map 1 is looked
            // up as "1_2". A recorded stage without such a row is passed over.
            const auto row = StageRow(std::to_string(battle->Id()) + "_" + std::to_string(stage->Number));
            if (row) visit(*stage, *row);
        }
    }
}

// Calls visit(page row) for each non-dungeon page of map `mapID`, in table order.
template <class Visit>
void ForPages(std::int32_t mapID, Visit visit) {
    const auto& table = SrcFactory::t_campaignmapContainer;
    if (!table) return;
    for (const auto& page : table->GetList()) {
        if (page && page->IsDungeon() == 0 && page->RelationBattle() == mapID) {
            // The visitor returns true to go on to the next page and false to end the walk, which
            // lets a caller take just the first match.
            if (!visit(*page)) return;
        }
    }
}

}  // namespace

std::shared_ptr<PlayerCampaignRecord> Player::GetCampaignRecord(std::int32_t campaignId) {
    const auto* log = CampaignLog();
    if (!log) return nullptr;
    for (const auto& campaign : *log) {
        // The first record with the id wins. A later record with the same CampaignId is not merged
        // in, so stages found only there are not seen by GetStageRecord.
        if (campaign && campaign->CampaignId == campaignId) return campaign;
    }
    return nullptr;
}

std::shared_ptr<PlayerStageRecord> Player::GetStageRecord(std::int32_t campaignId, std::int32_t number) {
    const auto campaign = GetCampaignRecord(campaignId);
    return campaign ? campaign->GetStageRecord(number) : nullptr;
}

std::shared_ptr<PlayerStageRecord> Player::GetStageRecord(std::int32_t campaignId, const std::string& stageKey) {
    // The number comes from the key alone and the map from campaignId, so the map part of the key
    // does not choose the campaign. An unreadable number gives a warning and null.
    const auto number = ParseStageNumber(stageKey);
    if (!number) {
        FLogger::LogWarning("GetStageRecord: the stage key \"" + stageKey + "\" carries no stage number");
        return nullptr;
    }
    return GetStageRecord(campaignId, *number);
}

std::int32_t Player::GetPVEPassCount(std::int32_t mapID, bool isAddBoss) {
    std::int64_t sum = 0;
    ForCountedStages(mapID, [&](const PlayerStageRecord& stage, const T_pveBean& row) {
        // A row with a nonzero Transfer_id counts only when isAddBoss is set or the stage is an
        // island. Wins count up to Clearance: 5 wins against a Clearance of 3 add 3, and 2 wins
        // add 2.
        if (stage.IsIsland || isAddBoss || row.Transfer_id() == 0) sum += std::min(stage.Wins, row.Clearance());
    });
    // The sum is kept in 64 bits and its low 32 bits are returned, so a huge total wraps instead
    // of overflowing while it is added up.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(sum));
}

std::int32_t Player::GetPVEChallengeCount(std::int32_t mapID) {
    std::int64_t sum = 0;
    ForCountedStages(mapID, [&](const PlayerStageRecord& stage, const T_pveBean&) { sum += stage.Challenges; });
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(sum));
}

// Walks the log directly, not through ForCountedStages, so undisplayed maps and stages without a
// t_pve row count here too.
std::int32_t Player::GetPveWinCount() {
    const auto* log = CampaignLog();
    if (!log) return 0;
    std::int64_t sum = 0;
    for (const auto& campaign : *log) {
        if (campaign) sum += campaign->CampaignWinCount();
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(sum));
}

std::vector<std::int32_t> Player::GetAllStages(std::int32_t mapID) {
    std::vector<std::int32_t> pages;
    ForPages(mapID, [&](const T_campaignmapBean& page) {
        pages.push_back(page.Id());
        return true;
    });
    return pages;
}

// Walks the pages in table order and carries in `last` the id of the latest page found open. A
// page opens when one of its stages has Unlock 1, or when a stage named in its RelationMapList has
// a win in this map.
std::int32_t Player::GetOpenedStages(std::int32_t mapID) {
    std::int32_t last = 0;
    ForPages(mapID, [&](const T_campaignmapBean& page) {
        for (const std::string& key : page.MapList()) {
            const auto stage = StageRow(key);
            if (!stage) continue;
            // A stage that opens nothing keeps the earlier value, so a locked page leaves `last`
            // as it was.
            std::int32_t candidate = stage->Unlock() == 1 ? page.Id() : last;
            for (const std::string& relation : stage->RelationMapList()) {
                const auto record = GetStageRecord(mapID, relation);
                if (record && record->Wins > 0) candidate = page.Id();
            }
            last = candidate;
        }
        return true;
    });
    const std::vector<std::int32_t> pages = GetAllStages(mapID);
    // Offers the page after the last open one, unless that is already the final page. With pages
    // 301 to 303 and only 301 open, 302 % 100 gives 2; with 303 open the result is 3. A map
    // without pages leaves `last` at 0 and returns 0.
    if (!pages.empty() && last < pages.back()) return (last + 1) % 100;
    return last % 100;
}

std::vector<std::vector<std::string>> Player::GetFirstThreeLevels(std::int32_t mapID) {
    std::vector<std::vector<std::string>> levels;
    ForPages(mapID, [&](const T_campaignmapBean& page) {
        levels.push_back(page.MapList());
        // Stops at the first page, so the result holds one list of stage keys, or none for a map
        // without pages.
        return false;
    });
    return levels;
}

std::vector<std::string> Player::CurrentStage(std::int32_t mapID, std::int32_t index) {
    std::vector<std::string> keys;
    ForPages(mapID, [&](const T_campaignmapBean& page) {
        // `index` counts from 0 while the last two digits of page ids count from 1: index 2 on map
        // 3 picks page 303. No match leaves the result empty.
        if (page.Id() % 100 != index + 1) return true;
        keys = page.MapList();
        return false;
    });
    return keys;
}
