#pragma once

#include <functional>

#include "engine/events/Signal.h"
#include "engine/events/Subscription.h"
#include "engine/runtime/Errors.h"
#include "foundation/Callback.h"

// Engine signals take the game's callbacks through their DelegateTarget entry, so a callback bound to an
// object and method can be removed by a callback built again for the same pair, and a listener whose
// target is destroyed is skipped and dropped as the signal does for its own delegates.

// Adds a single-function callback as a listener. Throws engine::InvalidOperationError for the null
// callback and for one holding several functions (add those one by one).
template <class... A>
[[nodiscard("the listener is removed when the Subscription is destroyed; Release() keeps it")]]
engine::Subscription AddListener(engine::Signal<A...>& signal, const Callback<A...>& callback) {
    if (callback.EntryCount() != 1) {
        throw engine::InvalidOperationError(callback.IsNull() ? "null callback added as a listener"
                                                              : "a multicast callback added as one listener");
    }
    return signal.AddListener(callback.Target(), std::function<void(A...)>([callback](A... args) {
                                  callback.Invoke(args...);
                              }));
}

// Removes the first code listener with the same target and function as `callback` (a single-function one).
template <class... A>
void RemoveListener(engine::Signal<A...>& signal, const Callback<A...>& callback) {
    if (callback.EntryCount() == 1) signal.RemoveListener(callback.Target());
}
