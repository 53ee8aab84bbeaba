/*
 * Catalogues the leaderboard messages: answers by handler type, requests by message type.
 */
#include "protocol/rank/RankMessages.h"

#include "protocol/rank/RankHandlers.h"

void RegisterRankMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResRanksHandler, ResRecordsHandler>();
    catalogue.AddRequests<ReqRanksMessage, ReqRecordsMessage>();
}
