#pragma once

#include "protocol/rank/RankMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the leaderboard responses: the leaderboard system (RankListHook) stores each list under
// its kind and counts down to a record list's refresh.

class ResRanksHandler : public SharedHandlerOf<ResRanksMessage> {
public:
    void Action() override;
};

class ResRecordsHandler : public SharedHandlerOf<ResRecordsMessage> {
public:
    void Action() override;
};
