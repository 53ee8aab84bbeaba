#pragma once

#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the challenge answers: each passes its message to the social system (SocialHook).

class ResChallengeHandler : public SharedHandlerOf<ResChallengeMessage> {
public:
    void Action() override;
};

class ResChallengeErrorHandler : public SharedHandlerOf<ResChallengeErrorMessage> {
public:
    void Action() override;
};

class ResChallengeResultHandler : public SharedHandlerOf<ResChallengeResultMessage> {
public:
    void Action() override;
};

class ResChallengeOverdueHandler : public SharedHandlerOf<ResChallengeOverdueMessage> {
public:
    void Action() override;
};

class ResChallengeFightResultHandler : public SharedHandlerOf<ResChallengeFightResultMessage> {
public:
    void Action() override;
};
