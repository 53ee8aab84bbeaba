#include "protocol/match/MatchMessages.h"

#include "protocol/match/MatchHandlers.h"

void RegisterMatchMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResMatchPvpMessage, ResMatchPvpHandler>();
    catalogue.AddResponse<ResMatchFailedMessage, ResMatchFailedHandler>();
    catalogue.AddResponse<ResMatchMessage, ResMatchHandler>();
    catalogue.AddResponse<ResJoinFailedMessage, ResJoinFailedHandler>();
    catalogue.AddRequest<ReqMatchPvpMessage>();
    // the modes' open state and the match cancel
    catalogue.AddResponse<ResEnterPvpTimeMessage, ResEnterPvpTimeHandler>();
    catalogue.AddResponse<ResEnterPvpMessage, ResEnterPvpHandler>();
    catalogue.AddResponse<ResCancelMatchPvpMessage, ResCancelMatchPvpHandler>();
    catalogue.AddRequest<ReqEnterPvpMessage>();
    catalogue.AddRequest<ReqCancelMatchPvpMessage>();
}
