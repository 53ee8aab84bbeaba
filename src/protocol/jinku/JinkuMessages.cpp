#include "protocol/jinku/JinkuMessages.h"

void RegisterJinkuMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequest<ReqJinkuTurnTimesMessage>();
    catalogue.AddRequest<ReqJinkuGetGoldMessage>();
}
