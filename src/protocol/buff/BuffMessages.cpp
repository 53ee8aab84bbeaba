#include "protocol/buff/BuffMessages.h"

#include "protocol/buff/BuffHandlers.h"

void RegisterBuffMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResDelBuffHandler>();
    // one buff's new state and the buff list
    catalogue.AddResponses<ResAddBuffHandler, ResBuffHandler>();
}
