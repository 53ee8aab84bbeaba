/*
 * Turns the server's progress report into the player's campaign data. A report first replaces the
 * list of owned campaigns, then each stage is checked against t_pve and its id parsed before a
 * record is made. Records are added once and not updated by later reports, while the two PVE
 * totals grow with every report. Player data must exist before a report arrives for anything
 * beyond the owned list to be kept.
 */
#include "pve/CampaignSystem.h"

#include <memory>
#include <string>

#include "app/core/GameCenter.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/player/StageId.h"
#include "config/SrcFactory.h"
#include "foundation/FLogger.h"
#include "protocol/pve/PveMessages.h"
#include "protocol/pve/PveRecords.h"

CampaignSystem* CurrentCampaignSystem() { return GameCenter::System<CampaignSystem>(GameCenter::campaignSystem); }

namespace campaignsystemdetail {

// Totals grow with every report and wrap like the server's counters.
void AddWrapped(std::int32_t& total, std::int32_t amount) {
    total = static_cast<std::int32_t>(static_cast<std::uint32_t>(total) + static_cast<std::uint32_t>(amount));
}

}  // namespace campaignsystemdetail

void CampaignSystem::OnResBattles(const ResBattlesMessage& message) {
    using campaignsystemdetail::AddWrapped;
    PlayerDataInfo* data = Player::PlayerData.get();
    const auto& battles = message.Battles();
    // Counts the message's entries as they come, null ones included, whereas battleIdList below
    // leaves nulls out.
    if (data) data->PVEUnLockNum = static_cast<std::int32_t>(battles.size());
    battleIdList.clear();
    for (const auto& campaign : battles) {
        if (campaign) battleIdList.push_back(campaign->BattleId());
    }
    // Checked after battleIdList is filled, so the owned campaigns are known even when the records
    // cannot be stored.
    if (!data) {
        FLogger::LogWarning("CampaignSystem: campaign progress before the player data, not recorded");
        return;
    }
    const auto& table = SrcFactory::t_pveContainer;
    // The battle rules read PVE_TotalNum, so the totals stay as they always were: counted up to and including
    // the first stage t_pve lacks, and not after it. The records of later stages are still kept.
    bool counting = true;
    for (const auto& campaign : battles) {
        if (!campaign) continue;
        for (const auto& stage : campaign->Barriers()) {
            if (!stage) continue;
            if (counting) {
                // Added before the table look-up, which is why the first unknown stage still
                // counts. The sums are not reset per report, so the same stage reported twice is
                // added twice.
                AddWrapped(data->PVE_TotalNum, stage->ChallengeTimes());
                AddWrapped(data->PVE_SuccessNum, stage->Success());
            }
            const std::string& id = stage->BarrierId();
            // An absent table or an empty id is treated like a missing row: the stage is skipped
            // and the counting stops.
            const auto row = table && !id.empty() ? table->GetBean(id) : nullptr;
            if (!row) {
                FLogger::LogWarning("CampaignSystem: stage \"" + id + "\" is not in t_pve, its record is skipped");
                counting = false;
                continue;
            }
            const auto parsed = ParseStageId(id);
            if (!parsed) {
                FLogger::LogWarning("CampaignSystem: stage id \"" + id + "\" is not campaign_stage, skipped");
                continue;
            }
            // The first record wins: a stage recorded with 3 wins keeps them when a later report
            // says 9, though the totals above have taken the 9.
            if (Player::GetStageRecord(campaign->BattleId(), parsed->stage)) continue;
            auto record = std::make_shared<PlayerStageRecord>();
            record->Wins = stage->Success();
            record->Challenges = stage->ChallengeTimes();
            record->Failures = stage->TransPointFallTimes();
            record->StageType = stage->BarrierType();
            record->Number = parsed->stage;
            // The island flag comes from the t_pve row, while StageType above comes from the
            // message; the two can differ.
            record->IsIsland = row->Type() == 0;
            // Looked up for each stage, so the second stage of a new campaign finds the record its
            // first stage made. A campaign without a kept stage gets no record here, although
            // battleIdList lists it.
            if (auto owner = Player::GetCampaignRecord(campaign->BattleId())) {
                owner->AddStageRecord(std::move(record));
            } else {
                auto fresh = std::make_shared<PlayerCampaignRecord>();
                fresh->Entered = true;
                fresh->CampaignId = campaign->BattleId();
                fresh->AddStageRecord(std::move(record));
                data->CampaignLogList.push_back(std::move(fresh));
            }
        }
    }
}
