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

// The accept error, the refusal notice and the cancellation notice go to the social system.

class ResRespondsChallengeErrorHandler : public SharedHandlerOf<ResRespondsChallengeErrorMessage> {
public:
    void Action() override;
};

class ResRefuseChallengeHandler : public SharedHandlerOf<ResRefuseChallengeMessage> {
public:
    void Action() override;
};

class ResCancelChallengeHandler : public SharedHandlerOf<ResCancelChallengeMessage> {
public:
    void Action() override;
};
