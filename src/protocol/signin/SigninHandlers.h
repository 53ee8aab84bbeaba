#pragma once

#include "protocol/records/HandlerSupport.h"
#include "protocol/signin/SigninMessages.h"

// The handlers of the sign-in answers: the sign-in system (SignHook) owns the sign-in state; the stay
// reward's answer is for the sign-in screen alone.

class ResSigninInfoHandler : public SharedHandlerOf<ResSigninInfoMessage> {
public:
    void Action() override;
};

class ResSigninRewardHandler : public SharedHandlerOf<ResSigninRewardMessage> {
public:
    void Action() override;
};

// Broadcasts UIGetPalyerStayDayAward with the message and does nothing else: only an open sign-in screen
// reports the result.
class ResGetStayRewardResultHandler : public SharedHandlerOf<ResGetStayRewardResultMessage> {
public:
    void Action() override;
};
