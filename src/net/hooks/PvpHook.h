#pragma once

#include <cstdint>
#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResBuyJifenFightTimesResultMessage;
class ResEnterPvpMessage;
class ResJifenInfoMessage;
class ResJifenRewardMessage;
class ResJifenScoreMessage;
class ResJifenScoreRewardInfoMessage;
class ResJifenScoreRewardMessage;
class ResMatchFailedMessage;
class ResMatchMessage;
class ResMatchPvpMessage;
class ResYuleLevelRewardMessage;
class ResYuleRewardMessage;

// The PvP systems.
class PvpHook {
public:
    virtual ~PvpHook() = default;
    // PVPSystem.
    virtual void ResMatchPVP(std::shared_ptr<ResMatchPvpMessage> message) = 0;
    virtual void onResMatchFailedHandler(std::shared_ptr<ResMatchFailedMessage> message) = 0;
    virtual void onResMatchHandler(std::shared_ptr<ResMatchMessage> message) = 0;
    // Asks for the fun-match win counts (125201).
    virtual void RequestYuLeWinTimes() = 0;
    // TreasuryPVPSystem: asks for the treasury-match win counts (126201).
    virtual void RequestWinTimes() = 0;
    // PVPSystem: the points and fun matches' open state, a fun-match battle's result and a new fun-match
    // level.
    virtual void ResEnterPVP(std::shared_ptr<const ResEnterPvpMessage>) = 0;
    virtual void onResYuleRewardHandler(std::shared_ptr<const ResYuleRewardMessage>) = 0;
    virtual void onResYuleLevelRewardHandler(std::shared_ptr<const ResYuleLevelRewardMessage>) = 0;
    // PVPSystem, the ladder. Ladder points arrive as 64-bit values: the owner keeps their low 32 bits
    // through an unsigned conversion (the protocol's LadderPointsLow32). `rewards` and `luckyRaces` come
    // from the server as they are: the owner guards short lists (the first reward, the first two races)
    // before indexing them.
    virtual void onResJifenScoreHandler(std::shared_ptr<const ResJifenScoreMessage>) = 0;
    virtual void OnRewardMessage(std::shared_ptr<const ResJifenRewardMessage>) = 0;
    virtual void OnScoreRewardInfoMessage(std::shared_ptr<const ResJifenScoreRewardInfoMessage>) = 0;
    virtual void OnScoreRewardMessage(std::shared_ptr<const ResJifenScoreRewardMessage>) = 0;
    virtual void OnResJifenRace(std::shared_ptr<const ResJifenInfoMessage>) = 0;
    virtual void GetBuyPvpTimesReslut(std::shared_ptr<const ResBuyJifenFightTimesResultMessage>) = 0;
    // The extra-fight purchases made; the owner bounds it before it indexes the purchase table.
    virtual void SetBuyInfo(std::int32_t /*buyTimes*/) = 0;
};
