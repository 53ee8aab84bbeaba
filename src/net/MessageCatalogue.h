#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/runtime/TypeOf.h"
#include "foundation/Singleton.h"
#include "net/Handler.h"
#include "net/Message.h"

// The message type M a handler H takes, from its base HandlerOf<M>.
template <class M>
std::type_identity<M> MessageTakenBy(const HandlerOf<M>*);
template <class H>
using MessageOfHandler = typename decltype(MessageTakenBy(static_cast<const H*>(nullptr)))::type;

using MessageFactory = std::shared_ptr<Message> (*)();
using HandlerFactory = std::unique_ptr<Handler> (*)();

// One response id: its message and handler classes. An entry without factories is a known id whose
// frames are dropped without a log line (a class the client does not define).
struct ResponseEntry {
    std::int32_t id = 0;
    std::string messageClass;
    std::string handlerClass;
    MessageFactory makeMessage = nullptr;
    HandlerFactory makeHandler = nullptr;
};

// One request id; only the local game server and tests look requests up.
struct RequestEntry {
    std::int32_t id = 0;
    std::string className;
    MessageFactory makeMessage = nullptr;
};

// Every message class of the protocol by id. Each protocol module registers its ids in one function beside
// its classes (RegisterSystemMessages(MessageCatalogue&)); protocol::RegisterAll() fills Instance(). An id
// is registered once: a second registration is an engine::ArgumentError. Filled at start-up, read-only
// afterwards.
class MessageCatalogue : public Singleton<MessageCatalogue> {
public:
    MessageCatalogue() = default;

    template <class M, class H>
    void AddResponse() {
        AddResponse(ResponseEntry{M::ID, ClassNameOf<M>(), ClassNameOf<H>(),
                                  [] { return std::shared_ptr<Message>(std::make_shared<M>()); },
                                  [] { return std::unique_ptr<Handler>(std::make_unique<H>()); }});
    }
    void AddResponse(ResponseEntry entry);
    // The response of each handler Hs, with the message the handler takes.
    template <class... Hs>
    void AddResponses() {
        (AddResponse<MessageOfHandler<Hs>, Hs>(), ...);
    }
    // A known response id whose classes are not defined: its frames are dropped silently.
    void AddSilentResponse(std::int32_t id, std::string messageClass, std::string handlerClass);

    template <class M>
    void AddRequest() {
        AddRequest(RequestEntry{M::ID, ClassNameOf<M>(), [] { return std::shared_ptr<Message>(std::make_shared<M>()); }});
    }
    void AddRequest(RequestEntry entry);
    template <class... Ms>
    void AddRequests() {
        (AddRequest<Ms>(), ...);
    }

    const ResponseEntry* FindResponse(std::int32_t id) const;
    const RequestEntry* FindRequest(std::int32_t id) const;
    // A new, empty request of the id's class; none for an unknown id.
    std::shared_ptr<Message> CreateRequest(std::int32_t id) const;

    // In id order.
    std::vector<const ResponseEntry*> Responses() const;
    std::vector<const RequestEntry*> Requests() const;
    bool Empty() const { return responses_.empty() && requests_.empty(); }

    template <class T>
    static std::string ClassNameOf() {
        return engine::detail::DemangledName(typeid(T).name());
    }

private:
    std::map<std::int32_t, ResponseEntry> responses_;
    std::map<std::int32_t, RequestEntry> requests_;
};
