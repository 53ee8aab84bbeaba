#include "protocol/mail/MailMessages.h"

#include "protocol/mail/MailHandlers.h"

void RegisterMailMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequest<ReqGetMailItemsMessage>();
    catalogue.AddRequest<ReqDeleteMailMessage>();
    catalogue.AddRequest<ReqBatchGetMailItemsMessage>();
    catalogue.AddRequest<ReqBatchDeleteMailMessage>();
    // The mail list, one new mail, the attachment and delete results, and the read notice.
    catalogue.AddResponse<ResMailsMessage, ResMailsHandler>();
    catalogue.AddResponse<ResAddMailMessage, ResAddMailHandler>();
    catalogue.AddResponse<ResGetMailItemsMessage, ResGetMailItemsHandler>();
    catalogue.AddResponse<ResBatchGetMailItemsMessage, ResBatchGetMailItemsHandler>();
    catalogue.AddResponse<ResBatchDeleteMailsMessage, ResBatchDeleteMailsHandler>();
    catalogue.AddRequest<ReqReadMailMessage>();
}
