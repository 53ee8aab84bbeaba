#pragma once

#include <cstdint>
#include <optional>

#include "app/hooks/AppHook.h"
#include "app/player/PlayerRulesHooks.h"
#include "config/SrcFactory.h"

namespace pointsthreshold {

// The points bar's next threshold, which the pack opening's bar and the welfare points bar both show: the
// condition of the first t_integral milestone not claimed yet, or the last one's once all are claimed; none
// without rows.
inline std::optional<std::int32_t> Next() {
    const auto& table = SrcFactory::t_integralContainer;
    if (!table || table->GetList().empty()) return std::nullopt;
    PlayerRulesHooks& rules = AppHook<PlayerRulesHooks>::Current();
    for (const auto& row : table->GetList()) {
        if (row && !rules.IsIntegralRewardClaimed(row->Id())) return row->Condition();
    }
    const auto& last = table->GetList().back();
    return last ? std::optional<std::int32_t>(last->Condition()) : std::nullopt;
}

}  // namespace pointsthreshold
