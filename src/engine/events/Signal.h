#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/console/Console.h"
#include "engine/events/Delegate.h"
#include "engine/events/DelegateTarget.h"
#include "engine/events/Subscription.h"
#include "engine/runtime/Errors.h"

namespace engine {

// An event with two sets of listeners: persistent ones, wired by the template loader from UI data, and
// code listeners added at run time. Invoke calls the persistent ones first, then the code ones in the
// order they were added, over a snapshot taken when the call starts:
// - a listener added during a call is not called in that call;
// - a listener removed during a call is skipped if it has not run yet;
// - a listener whose target is dead is skipped, and a dead code listener is dropped;
// - what a listener throws is logged and the next one runs.
// Invoke may be re-entered from a listener. Main thread only.
template <class... Args>
class Signal {
public:
    using Listener = Delegate<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    // Listeners and their subscriptions move along; the moved-from signal is empty.
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    // Throws InvalidOperationError for an unbound delegate.
    void AddPersistentListener(Listener listener) {
        Require(listener);
        EnsureState().persistent.push_back(std::make_shared<Entry>(std::move(listener)));
    }
    // The same, keeping what the listener was built from (the template loader's binding), so a copy of the
    // signal's owner can build its own listener from it.
    void AddPersistentListener(Listener listener, std::shared_ptr<const void> origin) {
        Require(listener);
        auto entry = std::make_shared<Entry>(std::move(listener));
        entry->origin = std::move(origin);
        EnsureState().persistent.push_back(std::move(entry));
    }
    std::size_t PersistentListenerCount() const { return state_ ? state_->persistent.size() : 0; }
    // One per persistent listener, in order; null for a listener added without one.
    std::vector<std::shared_ptr<const void>> PersistentOrigins() const {
        std::vector<std::shared_ptr<const void>> out;
        if (state_) {
            for (const auto& entry : state_->persistent) out.push_back(entry->origin);
        }
        return out;
    }

    // Throws InvalidOperationError for an unbound delegate. A plain callable converts to a closure
    // delegate, a function pointer to a function delegate.
    [[nodiscard("the listener is removed when the Subscription is destroyed; Release() keeps it")]]
    Subscription AddListener(Listener listener) {
        Require(listener);
        State& state = EnsureState();
        auto entry = std::make_shared<Entry>(std::move(listener));
        state.listeners.push_back(entry);
        ++state.liveListeners;
        return Subscription(std::weak_ptr<detail::SignalLink>(state_), std::weak_ptr<detail::ListenerSlot>(entry));
    }

    // The entry for callback kinds other than Delegate: `target` decides equality and liveness, `call`
    // runs the listener. RemoveListener(target) finds it again.
    [[nodiscard("the listener is removed when the Subscription is destroyed; Release() keeps it")]]
    Subscription AddListener(DelegateTarget target, std::function<void(Args...)> call) {
        return AddListener(Listener::Bind(std::move(target), std::move(call)));
    }

    // Removes the first code listener equal to the given one; a delegate built again from the same target
    // and method counts as equal. Persistent listeners are never removed.
    void RemoveListener(const Listener& listener) { RemoveListener(listener.Target()); }
    void RemoveListener(const DelegateTarget& target) {
        if (!state_) return;
        for (auto& entry : state_->listeners) {
            if (!entry->removed && entry->listener.Target() == target) {
                state_->Remove(*entry);
                return;
            }
        }
    }

    // Code listeners only; persistent ones stay.
    void RemoveAllListeners() {
        if (state_) state_->RemoveAll();
    }

    // Code listeners still on the signal, counting ones whose target died since the last Invoke.
    std::size_t ListenerCount() const { return state_ ? state_->liveListeners : 0; }

    void Invoke(Args... args) {
        if (!state_) return;
        // Held for the call, so a listener may destroy or reassign this signal.
        std::shared_ptr<State> state = state_;
        state->Dispatch(args...);
    }

private:
    struct Entry : detail::ListenerSlot {
        explicit Entry(Listener l) : listener(std::move(l)) {}
        Listener listener;
        std::shared_ptr<const void> origin;
    };

    class State final : public detail::SignalLink {
    public:
        std::vector<std::shared_ptr<Entry>> persistent;
        // May hold removed entries while a call is in progress; they are dropped when the outermost ends.
        std::vector<std::shared_ptr<Entry>> listeners;
        std::size_t liveListeners = 0;

        void Remove(detail::ListenerSlot& slot) noexcept override {
            if (slot.removed) return;
            slot.removed = true;
            --liveListeners;
            DropRemovedSoon();
        }

        void RemoveAll() noexcept {
            for (auto& entry : listeners) entry->removed = true;
            liveListeners = 0;
            DropRemovedSoon();
        }

        void Dispatch(Args&... args) {
            // A few listeners are walked from a buffer on the stack; more from one the outermost call reuses
            // (a re-entered call with many allocates its own). A signal's first call so takes no heap.
            constexpr std::size_t kInline = 8;
            Entry* inlineSnapshot[kInline];
            std::vector<Entry*> nested;
            const std::size_t total = persistent.size() + listeners.size();
            Entry** snapshot = inlineSnapshot;
            if (total > kInline) {
                std::vector<Entry*>& buffer = depth_ == 0 ? snapshot_ : nested;
                buffer.resize(total);
                snapshot = buffer.data();
            }
            std::size_t count = 0;
            for (auto& entry : persistent) snapshot[count++] = entry.get();
            const std::size_t persistentEnd = count;
            for (auto& entry : listeners) {
                if (!entry->removed) snapshot[count++] = entry.get();
            }

            // Entries are not freed while depth_ > 0, so the raw pointers stay valid for the whole walk.
            ++depth_;
            DepthGuard guard{*this};
            for (std::size_t i = 0; i < count; ++i) {
                Entry* entry = snapshot[i];
                if (entry->removed) continue;
                if (!entry->listener.IsAlive()) {
                    if (i >= persistentEnd) Remove(*entry);
                    continue;
                }
                try {
                    entry->listener.Invoke(args...);
                } catch (...) {
                    Console::Exception(std::current_exception());
                }
            }
        }

    private:
        struct DepthGuard {
            State& state;
            ~DepthGuard() {
                if (--state.depth_ != 0) return;
                state.snapshot_.clear();
                if (state.dirty_) state.DropRemoved();
            }
        };

        void DropRemovedSoon() noexcept {
            if (depth_ > 0) {
                dirty_ = true;
            } else {
                DropRemoved();
            }
        }

        // Freeing a listener runs its closure's destructor, which may remove or add listeners here. So the
        // removed entries are first moved to the back in a single pass, then freed one at a time, each after
        // the list is whole again.
        void DropRemoved() noexcept {
            dirty_ = false;
            std::size_t kept = 0;
            for (std::size_t i = 0; i < listeners.size(); ++i) {
                if (!listeners[i]->removed) {
                    if (i != kept) std::swap(listeners[kept], listeners[i]);
                    ++kept;
                }
            }
            while (!listeners.empty() && listeners.back()->removed) {
                std::shared_ptr<Entry> dead = std::move(listeners.back());
                listeners.pop_back();
            }
        }

        std::vector<Entry*> snapshot_;
        int depth_ = 0;
        bool dirty_ = false;
    };

    static void Require(const Listener& listener) {
        if (!listener) throw InvalidOperationError("unbound delegate added as a listener");
    }

    State& EnsureState() {
        if (!state_) state_ = std::make_shared<State>();
        return *state_;
    }

    // Made on first use: most signals on a scene object never get a listener.
    std::shared_ptr<State> state_;
};

}  // namespace engine
