#include "protocol/qq/QQMessages.h"

#include "protocol/qq/QQHandlers.h"

void RegisterQQMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResFaceBookInfoMessage, ResFaceBookInfoHandler>();
    catalogue.AddResponse<ResFaceBookBindResultMessage, ResFaceBookBindResultHandler>();
    catalogue.AddRequest<ReqBindFaceBookMessage>();
}
