#pragma once

#include "net/hooks/OceanStarHook.h"
#include "net/hooks/PurchaseHook.h"
#include "protocol/records/HandlerSupport.h"
#include "protocol/xinghai/XinghaiMessages.h"

// The handlers of the star-sea module's responses: the star-sea system (OceanStarHook), the tournament
// scene (TournamentHook) and its ticket panel (PurchaseHook) act on them.

// Passes the challenge's answer to the star-sea system.
FORWARD_HANDLER(ResChallengeXinghaiBarrierHandler, ResChallengeXinghaiBarrierMessage, OceanStarHook,
                onResChallengeXinghaiBarrierHandler);

// Passes the stage battle's end to the star-sea system.
FORWARD_HANDLER(ResChallengeXinghaiBarrierResultHandler, ResChallengeXinghaiBarrierResultMessage, OceanStarHook,
                onResChallengeXinghaiBarrierResultHandler);

// Passes the run to the star-sea system.
FORWARD_HANDLER(ResXinghaiBarriersHandler, ResXinghaiBarriersMessage, OceanStarHook, onResXinghaiBarriersHandler);

// Passes the entry information to the ticket panel.
FORWARD_HANDLER(ResXinghaiEnterInfoHandler, ResXinghaiEnterInfoMessage, PurchaseHook, SetPurchaseInfo);

// The answer to a ticket purchase: 0 enters the star sea through the tournament scene; 1 shows the
// not-enough box of the panel's currency (gold 0, dust 1, diamonds 13; any other currency shows nothing);
// 2 shows that no entry is left this week; any other value does nothing. A missing scene or panel is
// written as one warning line and nothing is done.
RESPONSE_HANDLER(ResXinghaiEnterResultHandler, ResXinghaiEnterResultMessage);
