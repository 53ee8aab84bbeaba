#pragma once

#include "net/hooks/SocialHook.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the challenge answers: each passes its message to the social system (SocialHook).

FORWARD_HANDLER(ResChallengeHandler, ResChallengeMessage, SocialHook, OnChallengeRequest);
FORWARD_HANDLER(ResChallengeErrorHandler, ResChallengeErrorMessage, SocialHook, OnChallengeError);
FORWARD_HANDLER(ResChallengeResultHandler, ResChallengeResultMessage, SocialHook, OnChallengeAccept);
FORWARD_HANDLER(ResChallengeOverdueHandler, ResChallengeOverdueMessage, SocialHook, OnChallengeTimeOut);
FORWARD_HANDLER(ResChallengeFightResultHandler, ResChallengeFightResultMessage, SocialHook, OnChallengeFightResult);

// The accept error, the refusal notice and the cancellation notice go to the social system.

FORWARD_HANDLER(ResRespondsChallengeErrorHandler, ResRespondsChallengeErrorMessage, SocialHook,
                OnRespondsChallengeError);
FORWARD_HANDLER(ResRefuseChallengeHandler, ResRefuseChallengeMessage, SocialHook, OnChallengeRefuse);
FORWARD_HANDLER(ResCancelChallengeHandler, ResCancelChallengeMessage, SocialHook, OnChallengeCancel);
