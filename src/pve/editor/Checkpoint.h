#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/StarSeaExpedition.h"

// One stage as the campaign-map editor holds it on its island: the columns of its t_pve row. The export
// writes the record back into that row (pos_x, pos_y and scaling come from the island itself).
struct Checkpoint {
    // The largest opening hand.
    static constexpr std::int32_t MaxOpeningHand = 9;

    std::string Id;
    std::int32_t OwnerMapId = 0;
    std::vector<std::string> LinkedStageIds;
    std::int32_t RequiredCampaignId = 0;
    bool UnlockedDirectly = false;
    std::int32_t RequiredStageCount = 0;
    std::string Name;
    std::string BaseIconName;
    std::int32_t ClearsToComplete = 0;
    std::vector<std::int32_t> DisplayedEnemyCardIds;
    std::string IconCardId;
    std::vector<std::int32_t> EnemyCardIds;
    std::vector<std::shared_ptr<BattlefieldInitialUnit>> InitialEnemyUnits;
    std::int32_t VitalityCost = 0;
    std::string FirstWinReward;
    std::string SecondWinReward;
    std::string ThirdWinReward;
    std::vector<std::int32_t> FirstWinCardIds;
    float PosX = 0;
    float PosY = 0;
    bool RandomDraw = false;
    std::vector<std::int32_t> SecondWinCardIds;
    std::vector<std::int32_t> ThirdWinCardIds;
    std::string RewardIcon;
    std::int32_t StageType = 0;
    std::int32_t TransferDungeonId = 0;
    std::string SpecialStage;
    // List cells of the stage row that do not read as the record's lists (t_pve keeps enemy_card as card and
    // count pairs), by column, as loaded: saving writes them back rather than an empty list.
    std::map<std::string, std::string> UnreadLists;

    // Links this stage to the stage `id` unless it is linked already (a line drawn twice links once).
    void LinkOnce(const std::string& id) {
        if (std::find(LinkedStageIds.begin(), LinkedStageIds.end(), id) == LinkedStageIds.end()) {
            LinkedStageIds.push_back(id);
        }
    }
};
