#pragma once

#include "protocol/buff/BuffMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handler of the buff module's response: the buff system (BuffHook) owns the active buffs.

// Asks the buff system to remove each listed buff, in list order.
RESPONSE_HANDLER(ResDelBuffHandler, ResDelBuffMessage);

// ---- one buff's new state and the buff list ----

RESPONSE_HANDLER(ResAddBuffHandler, ResAddBuffMessage);

// Each buff in list order; an empty list makes no call, so the bonuses are not summed again.
RESPONSE_HANDLER(ResBuffHandler, ResBuffMessage);
