#include "protocol/buff/BuffMessages.h"

#include "protocol/buff/BuffHandlers.h"

void RegisterBuffMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResDelBuffMessage, ResDelBuffHandler>();
    // one buff's new state and the buff list
    catalogue.AddResponse<ResAddBuffMessage, ResAddBuffHandler>();
    catalogue.AddResponse<ResBuffMessage, ResBuffHandler>();
}
