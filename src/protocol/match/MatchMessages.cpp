/*
 * Enters the match module's types in the message catalogue: responses by their handler type,
 * requests by their message type, including the handlers that ignore their message.
 */
#include "protocol/match/MatchMessages.h"

#include "protocol/match/MatchHandlers.h"

void RegisterMatchMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResMatchPvpHandler, ResMatchFailedHandler, ResMatchHandler, ResJoinFailedHandler>();
    catalogue.AddRequests<ReqMatchPvpMessage>();
    // the modes' open state and the match cancel
    catalogue.AddResponses<ResEnterPvpTimeHandler, ResEnterPvpHandler, ResCancelMatchPvpHandler>();
    catalogue.AddRequests<ReqEnterPvpMessage, ReqCancelMatchPvpMessage>();
}
