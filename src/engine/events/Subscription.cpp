/*
 * Ends or hands over a registration through two weak pointers that are always cleared together, so
 * a default, moved-from or released subscription is simply inactive.
 */
#include "engine/events/Subscription.h"

#include <utility>

namespace engine {

Subscription::~Subscription() {
    Unsubscribe();
}

Subscription::Subscription(Subscription&& other) noexcept
    : signal_(std::move(other.signal_)), slot_(std::move(other.slot_)) {
    other.signal_.reset();
    other.slot_.reset();
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Unsubscribe();
        signal_ = std::move(other.signal_);
        slot_ = std::move(other.slot_);
        other.signal_.reset();
        other.slot_.reset();
    }
    return *this;
}

void Subscription::Unsubscribe() {
    auto signal = signal_.lock();
    auto slot = slot_.lock();
    // Both links are cleared before Remove, so a nested or repeated call does nothing; the locked
    // copies keep signal and slot alive until it returns.
    signal_.reset();
    slot_.reset();
    if (signal && slot && !slot->removed) signal->Remove(*slot);
}

void Subscription::Release() {
    signal_.reset();
    slot_.reset();
}

bool Subscription::Active() const {
    if (signal_.expired()) return false;
    auto slot = slot_.lock();
    return slot && !slot->removed;
}

}  // namespace engine
