/*
 * Enters the magic-box run's types in the message catalogue, responses by their handler type and
 * requests by their message type.
 */
#include "protocol/mohe/MoheMessages.h"

#include "protocol/mohe/MoheHandlers.h"

void RegisterMoheMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResMoheWinTimesHandler, ResMoheRewardHandler, ResMoheCompleteVictoryRewardHandler,
                           ResOpenMoheFailHandler, ResDrawMoheFailHandler, ResSaveMoheFailHandler>();
    catalogue.AddRequests<ReqMoheWinTimesMessage, ReqMoheOpenMessage, ReqMoheDrawMessage, ReqMoheSaveMessage>();
}
