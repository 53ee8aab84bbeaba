#pragma once

#include <cstdint>
#include <memory>

#include "app/hooks/AppHook.h"
#include "app/player/PlayerRulesHooks.h"

// The buff and card-point state as a test sets it, and the lobby's steps counted: no lobby unless a test
// says its load finished.
class RecordingPlayerRules : public PlayerRulesHooks {
public:
    const Map<std::int32_t, std::shared_ptr<BuffInfo>>& BuffMap() override { return buffMap; }
    bool IsIntegralRewardClaimed(std::int32_t id) override { return integralRewards.ContainsKey(id); }
    std::int32_t IntegralRewardCount() override { return integralRewards.Count(); }
    bool IsLobbyLoadFinish() override { return lobbyLoadFinish; }
    void LobbyInitGuide() override { ++initGuides; }
    void RefreshWorldMap() override { ++worldMapRefreshes; }

    Map<std::int32_t, std::shared_ptr<BuffInfo>> buffMap;
    Map<std::int32_t, std::int32_t> integralRewards;
    bool lobbyLoadFinish = false;
    std::int32_t initGuides = 0;
    std::int32_t worldMapRefreshes = 0;
};

// The test's player rules: the double the slot holds, or a fresh one installed.
inline RecordingPlayerRules& TestPlayerRules() {
    if (auto* installed = dynamic_cast<RecordingPlayerRules*>(AppHook<PlayerRulesHooks>::Installed())) return *installed;
    auto rules = std::make_shared<RecordingPlayerRules>();
    AppHook<PlayerRulesHooks>::Set(rules);
    return *rules;
}
