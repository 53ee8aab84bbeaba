#pragma once

#include "net/hooks/PveHook.h"
#include "protocol/records/HandlerSupport.h"
#include "protocol/vitality/VitalityMessages.h"

// The handlers of the vitality module's responses: the PvE system (PveHook) owns the values.

// Passes a vitality change to the PvE system, which shows it for the reasons it names.
FORWARD_HANDLER(ResVitalityChangeHandler, ResVitalityChangeMessage, PveHook, OnChangeStaminaResult);

// Passes the balloon count and countdown to the PvE system.
FORWARD_HANDLER(ResVitalityBalloonHandler, ResVitalityBalloonMessage, PveHook, OnReqBalloon);

// Stores the day's purchase count in the player data first, then passes the whole state to the PvE system,
// which reads the count when it prices the next purchase.
RESPONSE_HANDLER(ResVitalityHandler, ResVitalityMessage);

// Broadcasts UIBuyVitality with `result` (an int); its listener counts a successful purchase.
RESPONSE_HANDLER(ResBuyVitalityHandler, ResBuyVitalityMessage);
