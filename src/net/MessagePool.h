#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/ByteBuffer.h"
#include "hashmap/Map.h"
#include "net/Handler.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The registry of one connection: response id → message class and handler class, with their factories.
// Filled once when made; afterwards only read, by the receive thread of its connection.
class NetMessagePool {
public:
    virtual ~NetMessagePool() = default;

    // Adds the id to both maps. Null factories mark a known id whose frames are dropped silently.
    virtual void Register(std::int32_t id, const std::string& messageClass, const std::string& handlerClass,
                          MessageFactory makeMessage, HandlerFactory makeHandler);

    bool IsRegistered(std::int32_t id) const { return messages.ContainsKey(id); }

    // A new message of the id's class. An unregistered id logs "Message Does Not Exist  MessageID = {id}" as
    // an error and gives none; a known id without classes gives none silently.
    std::shared_ptr<Message> GetMessage(std::int32_t id) const;
    // The handler class name; an unregistered id logs the same error line and gives none.
    std::optional<std::string> GetGetHandlerClassName(std::int32_t id) const;
    // A new handler of the id's class, or none as GetMessage.
    std::unique_ptr<Handler> GetHandler(std::int32_t id) const;
    // Reads one body (id, then fields) and runs its handler at once. A synchronous form of dispatch.
    void MessageDistribute(ByteBuffer& buff) const;

protected:
    struct Factories {
        MessageFactory makeMessage = nullptr;
        HandlerFactory makeHandler = nullptr;
    };

    static void LogMissing(std::int32_t id);

    Map<std::int32_t, std::string> messages;
    Map<std::int32_t, std::string> handlers;
    Map<std::int32_t, Factories> factories;
};

// The registry made for every connection from the catalogue's response entries.
class MessagePool : public NetMessagePool {
public:
    MessagePool();
    explicit MessagePool(const MessageCatalogue& catalogue);
};
