#pragma once

#include "protocol/head/HeadMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handler of the head module's response: the head system (HeadHook) owns the heads.

// Asks the head system to mark the head as not owned.
RESPONSE_HANDLER(ResDelHeadHandler, ResDelHeadMessage);

// ---- the owned heads, a new head and a head change ----

// The shown head, then each owned head in list order; an empty list still sets the shown head.
RESPONSE_HANDLER(ResHeadInfoHandler, ResHeadInfoMessage);

RESPONSE_HANDLER(ResAddHeadHandler, ResAddHeadMessage);

// A refused change does nothing; an accepted one sets the head, refreshes the head form (which only
// warns when the form is gone) and broadcasts UIChangeHead.
RESPONSE_HANDLER(ResSetHeadResultHandler, ResSetHeadResultMessage);
