#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/runtime/Boxed.h"
#include "foundation/DateTime.h"
#include "net/Handler.h"
#include "net/hooks/BattleHook.h"

// What the protocol's handlers share: the held message as a shared pointer of its own type, for owners
// that keep it past the handler, and the hook lookup that names the message id in its error line.
template <class M>
class SharedHandlerOf : public HandlerOf<M> {
protected:
    // The held message, shared; InvalidCastError as Msg() when it is none or of another type.
    std::shared_ptr<M> SharedMsg() const {
        this->Msg();
        return std::static_pointer_cast<M>(this->_message);
    }

    // The hook H, or none after one error line naming the handler, its message id and the hook.
    template <class H>
    std::shared_ptr<H> Require() const {
        return Hook<H>::Require(this->ClassName() + " (" + std::to_string(M::ID) + ")");
    }

    // One battle-log line of `parts`.
    static void BattleLog(BattleHook& battle, std::initializer_list<engine::Boxed> parts) {
        battle.Logdebug(FLogger::Args(parts.begin(), parts.size()));
    }

    // The battle-log line of the message id and the local time in ticks.
    static void BattleLogIdAndTicks(BattleHook& battle, std::string_view between = "  ===   ") {
        BattleLog(battle,
                  {engine::Boxed(M::ID), engine::Boxed(std::string(between)), engine::Boxed(DateTime::Now().Ticks())});
    }
};

// A response's handler with nothing but its action: the class `Name` over the message `M`, whose
// Action() its source file defines.
#define RESPONSE_HANDLER(Name, M)            \
    class Name : public SharedHandlerOf<M> { \
    public:                                  \
        void Action() override;              \
    }

// A handler whose whole action passes its message, shared, to `method` of the hook H; without that hook,
// Require's error line and nothing else.
template <class M, class H, auto method>
class ForwardHandlerOf : public SharedHandlerOf<M> {
public:
    void Action() override {
        if (auto hook = this->template Require<H>()) (hook.get()->*method)(this->SharedMsg());
    }
};

// The handler class `Name` of the message `M` that hands the message to `H::method`.
#define FORWARD_HANDLER(Name, M, H, method) \
    class Name : public ForwardHandlerOf<M, H, &H::method> {}
