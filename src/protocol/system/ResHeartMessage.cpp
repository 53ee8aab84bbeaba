/*
 * Feeds the time of a heartbeat response to the registered heartbeat system and adds the response
 * to the catalogue through its handler.
 */
#include "protocol/system/ResHeartMessage.h"

#include "foundation/FLogger.h"
#include "net/HeartSystem.h"
#include "net/LinkSystems.h"

void ResHeartHandler::Action() {
    // Read once into a local, so that the null test and the call below see the same pointer.
    auto heart = LinkSystems::HeartSystem();
    if (!heart) {
        FLogger::LogError("ResHeartHandler: no heartbeat system is registered");
        return;
    }
    heart->OnHearMsgReceive(Msg().Time());
}

void RegisterHeartMessages(MessageCatalogue& catalogue) { catalogue.AddResponses<ResHeartHandler>(); }
