#pragma once

#include <cstdint>
#include <vector>

#include "app/core/LogicSystem.h"

class ResBattlesMessage;

// The player's campaign progress as the server reports it: the campaigns owned and the campaign and stage
// records of the player data. Main thread only.
class CampaignSystem : public LogicSystem {
public:
    using LogicSystem::Update;

    // Handles the progress report: the unlocked count, the owned campaigns and a record of every stage not
    // yet recorded. A stage id that t_pve lacks, or that is not "campaign_stage", is skipped with a warning.
    void OnResBattles(const ResBattlesMessage& message);

    // The campaign numbers of the last report, in message order; the world map treats these as owned.
    std::vector<std::int32_t> battleIdList;
};

// The hub's campaign system when it is this layer's; none before the hub made it.
CampaignSystem* CurrentCampaignSystem();
