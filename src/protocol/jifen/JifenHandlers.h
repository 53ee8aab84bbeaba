#pragma once

#include <cstdint>

#include "protocol/jifen/JifenMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the ladder's responses: the PvP system (PvpHook) owns the ladder; the season reset is
// written to the player data here.

// The low 32 bits of ladder points, which travel as 64 bits and are kept in 32: through the unsigned
// type, so an out-of-range value wraps as defined instead of overflowing (2^32 + 5 gives 5, -20 stays -20).
inline std::int32_t LadderPointsLow32(std::int64_t points) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(points));
}

class ResJifenScoreHandler : public SharedHandlerOf<ResJifenScoreMessage> {
public:
    void Action() override;
};

class ResJifenRewardHandler : public SharedHandlerOf<ResJifenRewardMessage> {
public:
    void Action() override;
};

// Before login (no player data) nothing changes and nothing is broadcast; otherwise sets the ladder points
// to the low 32 bits of `score` and the best tier to `maxGrade`, then broadcasts UIPVPJiFenRefresh with no
// argument. `historyScore` and `rewardTimes` are not read.
class ResJifenScoreResetHandler : public SharedHandlerOf<ResJifenScoreResetMessage> {
public:
    void Action() override;
};

class ResJifenScoreRewardInfoHandler : public SharedHandlerOf<ResJifenScoreRewardInfoMessage> {
public:
    void Action() override;
};

class ResJifenScoreRewardHandler : public SharedHandlerOf<ResJifenScoreRewardMessage> {
public:
    void Action() override;
};

class ResJifenInfoHandler : public SharedHandlerOf<ResJifenInfoMessage> {
public:
    void Action() override;
};

class ResBuyJifenFightTimesResultHandler : public SharedHandlerOf<ResBuyJifenFightTimesResultMessage> {
public:
    void Action() override;
};

// Passes only `buyTimes` to the PvP system; nothing is shown or broadcast.
class ResBuyJifenFightTimesInfoHandler : public SharedHandlerOf<ResBuyJifenFightTimesInfoMessage> {
public:
    void Action() override;
};
