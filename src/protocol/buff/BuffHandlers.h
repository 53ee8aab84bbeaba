#pragma once

#include "protocol/buff/BuffMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handler of the buff module's response: the buff system (BuffHook) owns the active buffs.

// Asks the buff system to remove each listed buff, in list order.
class ResDelBuffHandler : public SharedHandlerOf<ResDelBuffMessage> {
public:
    void Action() override;
};
