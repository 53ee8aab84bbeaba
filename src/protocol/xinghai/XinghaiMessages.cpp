/*
 * Puts the star-sea messages into the catalogue: responses are listed by handler type, requests by
 * message type, as they have no handler here.
 */
#include "protocol/xinghai/XinghaiMessages.h"

#include "protocol/xinghai/XinghaiHandlers.h"

void RegisterXinghaiMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResChallengeXinghaiBarrierHandler, ResChallengeXinghaiBarrierResultHandler,
                           ResXinghaiBarriersHandler, ResXinghaiEnterInfoHandler, ResXinghaiEnterResultHandler>();
    catalogue.AddRequests<ReqChallengeXinghaiBarrierMessage, ReqEnterXinghaiMessage, ReqBuyXinghaiTicketMessage,
                          ReqXinghaiEnterInfoMessage>();
}
