#pragma once

#include "protocol/records/HandlerSupport.h"
#include "protocol/zhousai/ZhousaiMessages.h"

// The handlers of the weekly match's responses: the weekly-match system (WeekMatchHook) owns the run.

// Passes the run to the weekly-match system.
class ResZhousaiWinTimesHandler : public SharedHandlerOf<ResZhousaiWinTimesMessage> {
public:
    void Action() override;
};

// Passes the battle's result to the weekly-match system.
class ResZhousaiRewardHandler : public SharedHandlerOf<ResZhousaiRewardMessage> {
public:
    void Action() override;
};
