#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "hashmap/Map.h"
#include "protocol/records/RewardRecords.h"

// What the player rules read and tell of the buff and card-point systems, which come later in the link
// order: BuffSystem.BuffMap and the claimed rewards of IntegralSystem (the card system's part is in
// CardHooks). Each owner replaces the default (AppHook<PlayerRulesHooks>); the default keeps the values
// in plain fields that a system (or a test) fills, and reaches the lobby through GameMain.Instance. Main
// thread only.
class PlayerRulesHooks {
public:
    virtual ~PlayerRulesHooks() = default;

    // BuffSystem.BuffMap: buff id to the buff the server reports.
    virtual const Map<std::int32_t, std::shared_ptr<BuffInfo>>& BuffMap() { return buffMap; }
    // The id is a key of IntegralSystem.IntegralRewards.
    virtual bool IsIntegralRewardClaimed(std::int32_t id) { return integralRewards.ContainsKey(id); }
    // The number of claimed card-point rewards (the size of IntegralSystem.IntegralRewards).
    virtual std::int32_t IntegralRewardCount() { return integralRewards.Count(); }

    // The lobby (GameMain.Instance) exists and its template has set isLoadFinish.
    virtual bool IsLobbyLoadFinish();
    // GameMain.initGuide on the live lobby.
    virtual void LobbyInitGuide();
    // NewWorldMap.Refresh on the lobby's world map, when both exist.
    virtual void RefreshWorldMap();

    Map<std::int32_t, std::shared_ptr<BuffInfo>> buffMap;
    Map<std::int32_t, std::int32_t> integralRewards;

};
