#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/core/LogicSystem.h"
#include "hashmap/Map.h"
#include "net/hooks/IntegralHook.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "protocol/records/RewardRecords.h"

// The card-point milestones the player has claimed (GameCenter.integralSystem): `t_integral` row id to the
// option chosen with the claim (the position of the chosen card for a card-choice reward). A milestone is
// claimed exactly when its id is a key. Handles the server's list of claims and its answer to one claim.
// Fed by the main link's handlers through IntegralHook. Main thread only.
class IntegralSystem : public LogicSystem, public IntegralHook {
public:
    // ---- lifecycle ----
    void Initialization() override {}
    void Update() override {}
    void Update(float) override {}
    void UnInitialization() override;

    // ---- the server's messages ----
    // Sets each entry by key: the list comes again after a reconnect, and an id already held keeps one
    // entry (with the list's option) instead of ending the list.
    void SetIntegralRewards(std::vector<std::shared_ptr<CardPointRewardInfo>> rewards) override;
    // The answer to a claim: on success records the option, shows the rewards (their OK shows the
    // over-limit notice), refreshes the lobby's welfare red dot and tells the screens (UIIntegral_Refresh);
    // results 1 to 4 show their refusal.
    void ResIntegralRewards(std::shared_ptr<ResCardPointRewardMessage> message) override;

    // The notice of rewarded cards that turned into dust because the player holds their maximum; nothing
    // when no reward has a positive changeNumber.
    static void CardShowTips(const std::vector<std::shared_ptr<Reward>>& results);

    const Map<std::int32_t, std::int32_t>& IntegralRewards() const { return integralRewards; }

private:
    Map<std::int32_t, std::int32_t> integralRewards;
};
