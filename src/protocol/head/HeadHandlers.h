#pragma once

#include "protocol/head/HeadMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handler of the head module's response: the head system (HeadHook) owns the heads.

// Asks the head system to mark the head as not owned.
class ResDelHeadHandler : public SharedHandlerOf<ResDelHeadMessage> {
public:
    void Action() override;
};
