/*
 * Enters the player module's types in the message catalogue, responses by their handler type and
 * requests by their message type. ReqGiftsMessage is among them, although its id 114202 lies
 * outside the module's 102 range.
 */
#include "protocol/player/PlayerMessages.h"

#include "protocol/player/PlayerHandlers.h"

void RegisterPlayerMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResPlayerBaseInfoHandler, ResPlayerNewbieInfoHandler, ResPlayerHonorHandler,
                           ResLookOtherHandler>();
    catalogue.AddRequests<ReqSetPlayerCountryMessage, ReqSetPlayerEmailMessage, ReqLoadMainFinishMessage,
                          ReqNewRateMessage, ReqPlayerHonorMessage, ReqShareMessage, ReqUnlockRateMessage,
                          ReqLookOtherMessage, ReqGiftsMessage>();
    // rename and push switches
    catalogue.AddResponses<ResChangePlayerNameHandler>();
    catalogue.AddRequests<ReqChangePlayerNameMessage, ReqChangeMsgPushMessage>();
}
