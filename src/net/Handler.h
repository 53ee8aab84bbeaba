#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/runtime/Errors.h"
#include "engine/runtime/TypeOf.h"
#include "net/Message.h"

// Base of every response handler: holds the received message and applies it to the game in Action(). The
// handler owns its message, shared because the battle queue and replay records may keep it.
class Handler {
public:
    virtual ~Handler() = default;

    virtual void Action() = 0;

    const std::shared_ptr<Message>& message() const { return _message; }
    void message(std::shared_ptr<Message> value) { _message = std::move(value); }

    // The handler's class name ("ResErrorHandler"), for log lines.
    std::string ClassName() const;

protected:
    std::shared_ptr<Message> _message;
};

// A handler of message type M: Msg() is the held message as M (InvalidCastError when it is none or of
// another type).
template <class M>
class HandlerOf : public Handler {
protected:
    M& Msg() const {
        auto* m = dynamic_cast<M*>(_message.get());
        if (!m) throw engine::InvalidCastError("the handler holds no " + engine::detail::DemangledName(typeid(M).name()));
        return *m;
    }
};
