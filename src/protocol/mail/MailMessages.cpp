#include "protocol/mail/MailMessages.h"

#include "protocol/mail/MailHandlers.h"

void RegisterMailMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequests<ReqGetMailItemsMessage, ReqDeleteMailMessage, ReqBatchGetMailItemsMessage,
                          ReqBatchDeleteMailMessage>();
    // The mail list, one new mail, the attachment and delete results, and the read notice.
    catalogue.AddResponses<ResMailsHandler, ResAddMailHandler, ResGetMailItemsHandler, ResBatchGetMailItemsHandler,
                           ResBatchDeleteMailsHandler>();
    catalogue.AddRequests<ReqReadMailMessage>();
}
