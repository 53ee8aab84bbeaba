/*
 * Registers the marquee module's two answers through their handlers.
 */
#include "protocol/lamp/LampMessages.h"

#include "protocol/lamp/LampHandlers.h"

void RegisterLampMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResLampHandler, ResGuildUpdatingsHandler>();
}
