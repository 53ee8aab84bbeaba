#pragma once

#include <cstdint>

#include "net/hooks/PvpHook.h"
#include "protocol/jifen/JifenMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the ladder's responses: the PvP system (PvpHook) owns the ladder; the season reset is
// written to the player data here.

// The low 32 bits of ladder points, which travel as 64 bits and are kept in 32: through the unsigned
// type, so an out-of-range value wraps as defined instead of overflowing (2^32 + 5 gives 5, -20 stays -20).
inline std::int32_t LadderPointsLow32(std::int64_t points) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(points));
}

FORWARD_HANDLER(ResJifenScoreHandler, ResJifenScoreMessage, PvpHook, onResJifenScoreHandler);
FORWARD_HANDLER(ResJifenRewardHandler, ResJifenRewardMessage, PvpHook, OnRewardMessage);

// Before login (no player data) nothing changes and nothing is broadcast; otherwise sets the ladder points
// to the low 32 bits of `score` and the best tier to `maxGrade`, then broadcasts UIPVPJiFenRefresh with no
// argument. `historyScore` and `rewardTimes` are not read.
RESPONSE_HANDLER(ResJifenScoreResetHandler, ResJifenScoreResetMessage);

FORWARD_HANDLER(ResJifenScoreRewardInfoHandler, ResJifenScoreRewardInfoMessage, PvpHook, OnScoreRewardInfoMessage);
FORWARD_HANDLER(ResJifenScoreRewardHandler, ResJifenScoreRewardMessage, PvpHook, OnScoreRewardMessage);
FORWARD_HANDLER(ResJifenInfoHandler, ResJifenInfoMessage, PvpHook, OnResJifenRace);
FORWARD_HANDLER(ResBuyJifenFightTimesResultHandler, ResBuyJifenFightTimesResultMessage, PvpHook, GetBuyPvpTimesReslut);

// Passes only `buyTimes` to the PvP system; nothing is shown or broadcast.
RESPONSE_HANDLER(ResBuyJifenFightTimesInfoHandler, ResBuyJifenFightTimesInfoMessage);
