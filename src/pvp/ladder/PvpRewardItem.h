#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// One row of the ladder's reward table: the tiers of one group. It draws the icon and name of the group's
// first tier; the rewards of the group are drawn by the PvP lobby's screens.
class PvpRewardItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "PvpRewardItem";

    void Refresh(std::vector<std::int32_t> ids);

    std::vector<std::int32_t> tierIds;
    SCREEN_FIELDS(PvpRewardItem,
        (engine::Ref<engine::Image>, RankIcon)
        (engine::Ref<engine::Text>, RankName))
};

void RegisterPvpRewardItemType();
