#pragma once

#include <memory>

#include "engine/runtime/Boxed.h"
#include "foundation/Callback.h"
#include "foundation/GameEventType.h"
#include "hashmap/Map.h"

// A handler of the game event bus: one argument of any type.
using DelegateEvent = Callback<engine::Boxed>;

// The game event bus: one multicast handler per key. The same handler may be registered more than once;
// handlers whose target object has been destroyed are dropped by the next broadcast of their key. Main
// thread only.
class KyrEventDispatch {
public:
    // Appends `d` to the key's entry.
    static void RegisterEvent(GameEventType event_name, const DelegateEvent& d);
    // Removes the last occurrence of `d` from the key's entry; the entry may become empty.
    static void UnregisterEvent(GameEventType event_name, const DelegateEvent& d);
    // Runs the key's handlers, first registered first, over the list as it was when the broadcast began.
    // A handler whose target is destroyed is removed from the entry instead of run. What a handler throws
    // passes to the caller; later handlers do not run in that pass.
    static void BroardcastEvent(GameEventType event_name, const engine::Boxed& ob = engine::Boxed());

    // The key's entry; null when it has none. For tests and diagnostics.
    static DelegateEvent EntryOf(GameEventType event_name);

    // Drops every entry. For the foundation's static reset.
    static void ResetStatics();

private:
    static Map<GameEventType, DelegateEvent>& Events();

    static inline std::unique_ptr<Map<GameEventType, DelegateEvent>> dictEvents;
};
