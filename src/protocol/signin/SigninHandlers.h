#pragma once

#include "net/hooks/SignHook.h"
#include "protocol/records/HandlerSupport.h"
#include "protocol/signin/SigninMessages.h"

// The handlers of the sign-in answers: the sign-in system (SignHook) owns the sign-in state; the stay
// reward's answer is for the sign-in screen alone.

FORWARD_HANDLER(ResSigninInfoHandler, ResSigninInfoMessage, SignHook, GetSignInfo);
FORWARD_HANDLER(ResSigninRewardHandler, ResSigninRewardMessage, SignHook, ResSignReward);

// Broadcasts UIGetPalyerStayDayAward with the message and does nothing else: only an open sign-in screen
// reports the result.
RESPONSE_HANDLER(ResGetStayRewardResultHandler, ResGetStayRewardResultMessage);
