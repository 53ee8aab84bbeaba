#include "protocol/player/PlayerMessages.h"

#include "protocol/player/PlayerHandlers.h"

void RegisterPlayerMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResPlayerBaseInfoMessage, ResPlayerBaseInfoHandler>();
    catalogue.AddResponse<ResPlayerNewbieInfoMessage, ResPlayerNewbieInfoHandler>();
    catalogue.AddResponse<ResPlayerHonorMessage, ResPlayerHonorHandler>();
    catalogue.AddResponse<ResLookOtherMessage, ResLookOtherHandler>();
    catalogue.AddRequest<ReqSetPlayerCountryMessage>();
    catalogue.AddRequest<ReqSetPlayerEmailMessage>();
    catalogue.AddRequest<ReqLoadMainFinishMessage>();
    catalogue.AddRequest<ReqNewRateMessage>();
    catalogue.AddRequest<ReqPlayerHonorMessage>();
    catalogue.AddRequest<ReqShareMessage>();
    catalogue.AddRequest<ReqUnlockRateMessage>();
    catalogue.AddRequest<ReqLookOtherMessage>();
    catalogue.AddRequest<ReqGiftsMessage>();
    // rename and push switches
    catalogue.AddResponse<ResChangePlayerNameMessage, ResChangePlayerNameHandler>();
    catalogue.AddRequest<ReqChangePlayerNameMessage>();
    catalogue.AddRequest<ReqChangeMsgPushMessage>();
}
