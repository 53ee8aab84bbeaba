#include "protocol/rank/RankMessages.h"

#include "protocol/rank/RankHandlers.h"

void RegisterRankMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResRanksMessage, ResRanksHandler>();
    catalogue.AddResponse<ResRecordsMessage, ResRecordsHandler>();
    catalogue.AddRequest<ReqRanksMessage>();
    catalogue.AddRequest<ReqRecordsMessage>();
}
