#pragma once

#include <memory>

namespace engine {

template <class... Args>
class Signal;

namespace detail {

// The part of a signal's listener that a subscription looks at. A removed listener never comes back.
struct ListenerSlot {
    bool removed = false;
};

// A signal's listener list as seen from a subscription, without its argument types.
class SignalLink {
public:
    virtual void Remove(ListenerSlot& slot) noexcept = 0;

protected:
    ~SignalLink() = default;
};

}  // namespace detail

// Keeps one code listener on a signal for as long as it lives. Move-only. Both ends are held weakly, so a
// subscription that outlives its signal (or its listener, removed some other way) just turns inactive.
// Main thread only, like the signal.
class Subscription {
public:
    Subscription() = default;
    ~Subscription();
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Removes the listener if it is still there. Idempotent.
    void Unsubscribe();
    // Forgets the listener and leaves it on the signal for good.
    void Release();
    void Detach() { Release(); }
    // The listener is still on a live signal.
    bool Active() const;

private:
    template <class... Args>
    friend class Signal;

    Subscription(std::weak_ptr<detail::SignalLink> signal, std::weak_ptr<detail::ListenerSlot> slot)
        : signal_(std::move(signal)), slot_(std::move(slot)) {}

    std::weak_ptr<detail::SignalLink> signal_;
    std::weak_ptr<detail::ListenerSlot> slot_;
};

}  // namespace engine
