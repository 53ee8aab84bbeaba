#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/SrcFactory.h"
#include "config/tables/BattleTables.h"
#include "config/tables/PveTables.h"

// The table rows the campaign-map views read, each looked up one way: none before the tables are loaded,
// and none for a stage without an id.
namespace pveviewtools {

// A stage of t_pve.
inline std::shared_ptr<T_pveBean> StageRow(const std::string& id) {
    return (SrcFactory::t_pveContainer && !id.empty()) ? SrcFactory::t_pveContainer->GetBean(id) : nullptr;
}

// A map page (a campaign's land or a dungeon) of t_campaignmap.
inline std::shared_ptr<T_campaignmapBean> PageRow(std::int32_t id) {
    return SrcFactory::t_campaignmapContainer ? SrcFactory::t_campaignmapContainer->GetBean(id) : nullptr;
}

// A campaign of t_battle.
inline std::shared_ptr<T_battleResolve> CampaignRow(std::int32_t id) {
    return SrcFactory::t_battleContainer ? SrcFactory::t_battleContainer->GetBean(id) : nullptr;
}

}  // namespace pveviewtools
