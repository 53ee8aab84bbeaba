#include "protocol/qq/QQMessages.h"

#include "protocol/qq/QQHandlers.h"

void RegisterQQMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResFaceBookInfoHandler, ResFaceBookBindResultHandler>();
    catalogue.AddRequests<ReqBindFaceBookMessage>();
    // The QQ member state and reward, the finished share, and rewarded-video adverts.
    catalogue.AddRequests<ReqQQShareMessage, ReqQQVipAwardMessage, ReqQQInfoMessage, ReqReadAdvertisementMessage>();
    catalogue.AddResponses<ResQQInfoHandler, ResQQVipAwardResultHandler, ResAdvertisementRefreshHandler,
                           ResAdvertisementInfoHandler, ResReadADResultHandler>();
}
