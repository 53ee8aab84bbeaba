#pragma once

#include <cstdint>

#include "net/Handler.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The heartbeat response: the server's clock in whole seconds. Its handler runs on the network thread.
class ResHeartMessage : public MessageOf<ResHeartMessage, 100101> {
public:
    std::int32_t Time() const { return time; }
    void Time(std::int32_t value) { time = value; }

    template <class V>
    void Fields(V& v) {
        v.Int("time", time);
    }

    std::int32_t time = 0;
};

// Hands the server's time to the link's heartbeat; without one it logs an error line.
class ResHeartHandler : public HandlerOf<ResHeartMessage> {
public:
    void Action() override;
};

// Registers the response 100101 with its handler.
void RegisterHeartMessages(MessageCatalogue& catalogue);
