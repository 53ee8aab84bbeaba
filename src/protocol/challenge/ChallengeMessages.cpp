#include "protocol/challenge/ChallengeMessages.h"

#include "protocol/challenge/ChallengeHandlers.h"

void RegisterChallengeMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResChallengeMessage, ResChallengeHandler>();
    catalogue.AddResponse<ResChallengeErrorMessage, ResChallengeErrorHandler>();
    catalogue.AddResponse<ResChallengeResultMessage, ResChallengeResultHandler>();
    catalogue.AddResponse<ResChallengeOverdueMessage, ResChallengeOverdueHandler>();
    catalogue.AddResponse<ResChallengeFightResultMessage, ResChallengeFightResultHandler>();
    catalogue.AddRequest<ReqChallengeMessage>();
    catalogue.AddRequest<ReqCancelChallengeMessage>();
    // Accepting and refusing, the accept error, the refusal and the cancellation notices.
    catalogue.AddResponse<ResRespondsChallengeErrorMessage, ResRespondsChallengeErrorHandler>();
    catalogue.AddResponse<ResRefuseChallengeMessage, ResRefuseChallengeHandler>();
    catalogue.AddResponse<ResCancelChallengeMessage, ResCancelChallengeHandler>();
    catalogue.AddRequest<ReqRespondsChallengeMessage>();
    catalogue.AddRequest<ReqRefuseChallengeMessage>();
}
