#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "foundation/DateTime.h"
#include "foundation/FLogger.h"
#include "net/Handler.h"
#include "net/LinkSystems.h"
#include "net/hooks/BattleHook.h"
#include "net/hooks/Hook.h"

// The hooks Hs for `user`, looked up in this order: all of them, or none after the error line of the first
// one missing (the later ones are not looked up, so a handler logs one line, as with one lookup each).
template <class... Hs>
std::optional<std::tuple<std::shared_ptr<Hs>...>> RequireHooks(std::string_view user) {
    std::tuple<std::shared_ptr<Hs>...> hooks;
    const bool all = std::apply(
        [user](auto&... hook) {
            return ((hook = Hook<typename std::decay_t<decltype(hook)>::element_type>::Require(user)) && ...);
        },
        hooks);
    if (!all) return std::nullopt;
    return hooks;
}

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

    // The handler's name and its message id, as its error lines begin.
    std::string Who() const { return this->ClassName() + " (" + std::to_string(M::ID) + ")"; }

    // The hook H, or none after one error line naming the handler, its message id and the hook.
    template <class H>
    std::shared_ptr<H> Require() const {
        return Hook<H>::Require(Who());
    }

    // The hooks Hs, looked up in this order: all of them, or none after Require's error line for the first
    // one missing.
    template <class... Hs>
    std::optional<std::tuple<std::shared_ptr<Hs>...>> RequireAll() const {
        return RequireHooks<Hs...>(Who());
    }

    // Passes the held message, shared, to `method` of the hook H; without that hook, Require's error line
    // and nothing else.
    template <class H, class Method>
    void Forward(Method method) const {
        if (auto hook = Require<H>()) (hook.get()->*method)(SharedMsg());
    }

    // Passes `entry`, when there is one, to `method` of the hook H.
    template <class H, class T, class Method>
    void PassPresent(const std::shared_ptr<T>& entry, Method method) const {
        if (!entry) return;
        if (auto hook = Require<H>()) (hook.get()->*method)(entry);
    }

    // Passes each present entry of `entries` to `method` of the hook H; an empty list needs no hook.
    template <class H, class T, class Method>
    void PassPresent(const std::vector<std::shared_ptr<T>>& entries, Method method) const {
        if (entries.empty()) return;
        auto hook = Require<H>();
        if (!hook) return;
        for (const auto& entry : entries) {
            if (entry) (hook.get()->*method)(entry);
        }
    }

    // The reconnect system, or none after one error line naming the handler and its message id.
    std::shared_ptr<LinkReconnect> RequireReconnect() const {
        auto reconnect = LinkSystems::ReconnectSystem();
        if (!reconnect) FLogger::LogError(Who() + ": no reconnect system is registered");
        return reconnect;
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
    void Action() override { this->template Forward<H>(method); }
};

// The handler class `Name` of the message `M` that hands the message to `H::method`.
#define FORWARD_HANDLER(Name, M, H, method) \
    class Name : public ForwardHandlerOf<M, H, &H::method> {}

// The handler class `Name` of a response `M` the client decodes and takes no action on.
#define IGNORED_HANDLER(Name, M)             \
    class Name : public SharedHandlerOf<M> { \
    public:                                  \
        void Action() override {}            \
    }
