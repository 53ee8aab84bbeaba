/*
 * Maps a response id to factories and uses them to turn a received body into a message and run its
 * handler. Registration fills three maps under the same id, and the lookups rely on their
 * agreeing: the name maps answer whether an id is known, the factory map builds the objects.
 */
#include "net/MessagePool.h"

#include "engine/runtime/Boxed.h"
#include "foundation/FLogger.h"

void NetMessagePool::Register(std::int32_t id, const std::string& messageClass, const std::string& handlerClass,
                              MessageFactory makeMessage, HandlerFactory makeHandler) {
    messages.Add(id, messageClass);
    handlers.Add(id, handlerClass);
    factories.Add(id, Factories{makeMessage, makeHandler});
}

void NetMessagePool::LogMissing(std::int32_t id) {
    FLogger::LogErrorFormat("Message Does Not Exist  MessageID = {0}", {engine::Boxed(id)});
}

std::shared_ptr<Message> NetMessagePool::GetMessage(std::int32_t id) const {
    Factories f;
    if (!factories.TryGetValue(id, f)) {
        LogMissing(id);
        return nullptr;
    }
    // A known id may have a null factory, which gives null without the log line.
    return f.makeMessage ? f.makeMessage() : nullptr;
}

std::optional<std::string> NetMessagePool::GetGetHandlerClassName(std::int32_t id) const {
    std::string name;
    if (!handlers.TryGetValue(id, name)) {
        LogMissing(id);
        return std::nullopt;
    }
    return name;
}

std::unique_ptr<Handler> NetMessagePool::GetHandler(std::int32_t id) const {
    // Called for its check and its error line only; the name itself is dropped. Past this point
    // the id is known.
    if (!GetGetHandlerClassName(id)) return nullptr;
    Factories f;
    factories.TryGetValue(id, f);
    return f.makeHandler ? f.makeHandler() : nullptr;
}

void NetMessagePool::MessageDistribute(ByteBuffer& buff) const {
    const std::int32_t id = buff.GetInt();
    std::shared_ptr<Message> message = GetMessage(id);
    if (!message) {
        FLogger::LogError("Message does not exist......!!");
        return;
    }
    // GetInt has already consumed the id, so the fields start here. They must be read before the
    // handler gets the message, as Action runs at once.
    message->ReadBuff(buff);
    std::unique_ptr<Handler> handler = GetHandler(id);
    if (!handler) {
        FLogger::LogError("Handler does not exist......!!");
        return;
    }
    handler->message(std::move(message));
    handler->Action();
}

MessagePool::MessagePool() : MessagePool(MessageCatalogue::Instance()) {}

// Register is virtual, but during construction the call cannot reach an override in a class
// derived from this one.
MessagePool::MessagePool(const MessageCatalogue& catalogue) {
    for (const ResponseEntry* e : catalogue.Responses()) {
        Register(e->id, e->messageClass, e->handlerClass, e->makeMessage, e->makeHandler);
    }
}
