#pragma once

#include "protocol/buff/BuffMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handler of the buff module's response: the buff system (BuffHook) owns the active buffs.

// Asks the buff system to remove each listed buff, in list order.
class ResDelBuffHandler : public SharedHandlerOf<ResDelBuffMessage> {
public:
    void Action() override;
};

// ---- one buff's new state and the buff list ----

class ResAddBuffHandler : public SharedHandlerOf<ResAddBuffMessage> {
public:
    void Action() override;
};

// Each buff in list order; an empty list makes no call, so the bonuses are not summed again.
class ResBuffHandler : public SharedHandlerOf<ResBuffMessage> {
public:
    void Action() override;
};
