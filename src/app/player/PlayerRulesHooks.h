#pragma once

#include <cstdint>
#include <memory>

#include "hashmap/Map.h"
#include "protocol/records/RewardRecords.h"

// What the player rules read and tell of the buff and card-point systems, which come later in the link
// order: BuffSystem.BuffMap and the claimed rewards of IntegralSystem (the card system's part is in
// CardHooks), and the lobby's steps after a level-up. The rewards layer installs its implementer at
// start-up (AppHook<PlayerRulesHooks>); tests register a recording double. Main thread only.
class PlayerRulesHooks {
public:
    virtual ~PlayerRulesHooks() = default;

    // BuffSystem.BuffMap: buff id to the buff the server reports.
    virtual const Map<std::int32_t, std::shared_ptr<BuffInfo>>& BuffMap() = 0;
    // The id is a key of IntegralSystem.IntegralRewards.
    virtual bool IsIntegralRewardClaimed(std::int32_t id) = 0;
    // The number of claimed card-point rewards (the size of IntegralSystem.IntegralRewards).
    virtual std::int32_t IntegralRewardCount() = 0;

    // The lobby (GameMain.Instance) exists and its template has set isLoadFinish.
    virtual bool IsLobbyLoadFinish() = 0;
    // GameMain.initGuide on the live lobby.
    virtual void LobbyInitGuide() = 0;
    // NewWorldMap.Refresh on the lobby's world map, when both exist.
    virtual void RefreshWorldMap() = 0;
};
