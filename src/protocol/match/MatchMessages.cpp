#include "protocol/match/MatchMessages.h"

#include "protocol/match/MatchHandlers.h"

void RegisterMatchMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResMatchPvpMessage, ResMatchPvpHandler>();
    catalogue.AddResponse<ResMatchFailedMessage, ResMatchFailedHandler>();
    catalogue.AddResponse<ResMatchMessage, ResMatchHandler>();
    catalogue.AddResponse<ResJoinFailedMessage, ResJoinFailedHandler>();
    catalogue.AddRequest<ReqMatchPvpMessage>();
}
