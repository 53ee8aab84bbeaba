/*
 * Enters the challenge messages in the catalogue, answers by their handler and requests by their
 * message type.
 */
#include "protocol/challenge/ChallengeMessages.h"

#include "protocol/challenge/ChallengeHandlers.h"

void RegisterChallengeMessages(MessageCatalogue& catalogue) {
    // An answer is listed by its handler class, which brings the message type with it; a new
    // answer needs its handler before it can be added.
    catalogue.AddResponses<ResChallengeHandler, ResChallengeErrorHandler, ResChallengeResultHandler,
                           ResChallengeOverdueHandler, ResChallengeFightResultHandler>();
    catalogue.AddRequests<ReqChallengeMessage, ReqCancelChallengeMessage>();
    // Accepting and refusing, the accept error, the refusal and the cancellation notices.
    catalogue.AddResponses<ResRespondsChallengeErrorHandler, ResRefuseChallengeHandler, ResCancelChallengeHandler>();
    catalogue.AddRequests<ReqRespondsChallengeMessage, ReqRefuseChallengeMessage>();
}
