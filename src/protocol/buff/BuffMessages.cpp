#include "protocol/buff/BuffMessages.h"

#include "protocol/buff/BuffHandlers.h"

void RegisterBuffMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResDelBuffMessage, ResDelBuffHandler>();
}
