#pragma once

#include "protocol/records/HandlerSupport.h"
#include "protocol/vitality/VitalityMessages.h"

// The handlers of the vitality module's responses: the PvE system (PveHook) owns the values.

// Passes a vitality change to the PvE system, which shows it for the reasons it names.
class ResVitalityChangeHandler : public SharedHandlerOf<ResVitalityChangeMessage> {
public:
    void Action() override;
};

// Passes the balloon count and countdown to the PvE system.
class ResVitalityBalloonHandler : public SharedHandlerOf<ResVitalityBalloonMessage> {
public:
    void Action() override;
};

// Stores the day's purchase count in the player data first, then passes the whole state to the PvE system,
// which reads the count when it prices the next purchase.
class ResVitalityHandler : public SharedHandlerOf<ResVitalityMessage> {
public:
    void Action() override;
};

// Broadcasts UIBuyVitality with `result` (an int); its listener counts a successful purchase.
class ResBuyVitalityHandler : public SharedHandlerOf<ResBuyVitalityMessage> {
public:
    void Action() override;
};
