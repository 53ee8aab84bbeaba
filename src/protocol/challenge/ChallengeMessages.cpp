#include "protocol/challenge/ChallengeMessages.h"

#include "protocol/challenge/ChallengeHandlers.h"

// 132106 (ResCancelChallengeMessage) is registered with its handler by the duel replies.
void RegisterChallengeMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResChallengeMessage, ResChallengeHandler>();
    catalogue.AddResponse<ResChallengeErrorMessage, ResChallengeErrorHandler>();
    catalogue.AddResponse<ResChallengeResultMessage, ResChallengeResultHandler>();
    catalogue.AddResponse<ResChallengeOverdueMessage, ResChallengeOverdueHandler>();
    catalogue.AddResponse<ResChallengeFightResultMessage, ResChallengeFightResultHandler>();
    catalogue.AddRequest<ReqChallengeMessage>();
    catalogue.AddRequest<ReqCancelChallengeMessage>();
}
