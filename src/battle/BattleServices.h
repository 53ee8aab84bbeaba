#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hashmap/Map.h"

struct CardStatsData;

// The tutorial's in-battle controller, as the rules see it. Absent outside the tutorial.
class BattleGuideController {
public:
    virtual ~BattleGuideController() = default;

    // The scripted tutorial battle is running.
    virtual bool IsBattleGuide() const = 0;
    // Mana offset of the tutorial rounds.
    virtual std::int32_t ManaInitValue() const = 0;
    // Card id of the unit whose hit pauses the tutorial.
    virtual std::int32_t AttackID() const = 0;
    virtual void SetSuspend(bool suspend) = 0;
};

// What the battle rules read of the app around them: the signed-in player, the saved card statistics,
// the skeletal-animation mode, the local clock and the tutorial. The app core and the tutorial register
// the real one at start-up; until then (and in tests) a default answers with no player, no statistics
// and the engine clock.
class BattleServices {
public:
    using CardStatisticsMap = Map<std::int32_t, std::shared_ptr<CardStatsData>>;

    virtual ~BattleServices() = default;

    // Player.PlayerData.PlayerId and Player.Name.
    virtual std::int64_t PlayerId() const { return 0; }
    virtual std::string PlayerName() const { return {}; }
    // Player.SaveData.CardStatistics: the signed-in player's records by card id, or none.
    virtual CardStatisticsMap* CardStatistics() const { return nullptr; }
    // GameCenter.IsSkeletonAnimation.
    virtual bool IsSkeletonAnimation() const { return false; }
    // The millisecond part (0-999) of the local clock's current time.
    virtual std::int32_t LocalMilliseconds() const;
    // The tutorial controller, or none.
    virtual BattleGuideController* GuideController() const { return nullptr; }

    // The registered services, else the default.
    static BattleServices& Current();
    // Registers the services of the app (none puts the default back); returns the one replaced.
    static std::shared_ptr<BattleServices> Register(std::shared_ptr<BattleServices> services);
};

// Registers the battle rules' start-up hooks (the built-in buffs for the game data) and the reset of their
// static state with engine::StaticResets ("battle.rules"). Idempotent; returns true so it can initialise a
// static.
bool RegisterBattleStatics();
