#include "protocol/qq/QQMessages.h"

#include "protocol/qq/QQHandlers.h"

void RegisterQQMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResFaceBookInfoMessage, ResFaceBookInfoHandler>();
    catalogue.AddResponse<ResFaceBookBindResultMessage, ResFaceBookBindResultHandler>();
    catalogue.AddRequest<ReqBindFaceBookMessage>();
    // The QQ member state and reward, the finished share, and rewarded-video adverts.
    catalogue.AddRequest<ReqQQShareMessage>();
    catalogue.AddRequest<ReqQQVipAwardMessage>();
    catalogue.AddRequest<ReqQQInfoMessage>();
    catalogue.AddRequest<ReqReadAdvertisementMessage>();
    catalogue.AddResponse<ResQQInfoMessage, ResQQInfoHandler>();
    catalogue.AddResponse<ResQQVipAwardResultMessage, ResQQVipAwardResultHandler>();
    catalogue.AddResponse<ResAdvertisementRefreshMessage, ResAdvertisementRefreshHandler>();
    catalogue.AddResponse<ResAdvertisementInfoMessage, ResAdvertisementInfoHandler>();
    catalogue.AddResponse<ResReadADResultMessage, ResReadADResultHandler>();
}
