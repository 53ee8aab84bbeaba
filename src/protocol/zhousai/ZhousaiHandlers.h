#pragma once

#include "net/hooks/WeekMatchHook.h"
#include "protocol/records/HandlerSupport.h"
#include "protocol/zhousai/ZhousaiMessages.h"

// The handlers of the weekly match's responses: the weekly-match system (WeekMatchHook) owns the run.

// Passes the run to the weekly-match system.
FORWARD_HANDLER(ResZhousaiWinTimesHandler, ResZhousaiWinTimesMessage, WeekMatchHook, onResZhousaiWinTimesHandler);

// Passes the battle's result to the weekly-match system.
FORWARD_HANDLER(ResZhousaiRewardHandler, ResZhousaiRewardMessage, WeekMatchHook, onResZhousaiRewardHandler);
