#pragma once

#include "net/hooks/RankListHook.h"
#include "protocol/rank/RankMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the leaderboard responses: the leaderboard system (RankListHook) stores each list under
// its kind and counts down to a record list's refresh.

FORWARD_HANDLER(ResRanksHandler, ResRanksMessage, RankListHook, RefreshRank);
FORWARD_HANDLER(ResRecordsHandler, ResRecordsMessage, RankListHook, RefreshRecordList);
