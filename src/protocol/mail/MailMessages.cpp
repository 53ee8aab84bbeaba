#include "protocol/mail/MailMessages.h"

void RegisterMailMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequest<ReqGetMailItemsMessage>();
    catalogue.AddRequest<ReqDeleteMailMessage>();
    catalogue.AddRequest<ReqBatchGetMailItemsMessage>();
    catalogue.AddRequest<ReqBatchDeleteMailMessage>();
}
