#pragma once

#include <cstdint>

#include "foundation/FieldList.h"
#include "net/Handler.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The heartbeat response: the server's clock in whole seconds. Its handler runs on the network thread.
RECORD_MESSAGE(ResHeartMessage, 100101, (Int, std::int32_t, time, Time));

// Hands the server's time to the link's heartbeat; without one it logs an error line.
class ResHeartHandler : public HandlerOf<ResHeartMessage> {
public:
    void Action() override;
};

// Registers the response 100101 with its handler.
void RegisterHeartMessages(MessageCatalogue& catalogue);
