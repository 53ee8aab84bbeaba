#pragma once

#include <cstdint>
#include <string>

#include "battle/BattleScreenHook.h"
#include "battle/BattleServices.h"
#include "battle/RandomFactory.h"

// A moment of the battle the computer opponent may chat about.
enum class AIState : std::int32_t {
    None = 0,
    FirstRoundBegin = 1,
    AIBeInjured = 2,
    PlayerInjured = 3,
    AIWin = 4,
    PlayerWin = 5,
    SendIcon = 6,
    SendWords = 7,
    OverTime = 8,
};

// The part of the battle session that the rules reach: the round's generator, the local player's index and
// the battle screen. The session (BattleSystem) derives from it; the rules never see more of it. Each
// BattleState draws from its core's current generator at the moment of the draw, so a reseed (a new
// generator assigned to randomFactory) takes effect at the next draw, and two cores run two independent
// battles.
class BattleSystemCore {
public:
    explicit BattleSystemCore(BattleServices& services = BattleServices::Current()) : services_(&services) {}
    virtual ~BattleSystemCore() = default;
    BattleSystemCore(const BattleSystemCore&) = delete;
    BattleSystemCore& operator=(const BattleSystemCore&) = delete;

    BattleServices& Services() const { return *services_; }

    // A moment of the battle for the computer opponent's chatter; `content` is the player's chat text
    // where there is one. The session gives it a body.
    virtual void TriggerAIState(AIState /*state*/, const std::string& /*content*/) {}

    RandomFactory randomFactory;
    std::int32_t LocalPlayerIndex = 0;
    // The battle screen, or none while it is not open.
    BattleScreenHook* uiSys = nullptr;

private:
    BattleServices* services_;
};
