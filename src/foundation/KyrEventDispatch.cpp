#include "foundation/KyrEventDispatch.h"

#include "foundation/StaticState.h"

namespace {

[[maybe_unused]] const bool kKyrEventDispatchRegistered = RegisterFoundationStatics();

}  // namespace

Map<GameEventType, DelegateEvent>& KyrEventDispatch::Events() {
    if (!dictEvents) dictEvents = std::make_unique<Map<GameEventType, DelegateEvent>>();
    return *dictEvents;
}

void KyrEventDispatch::RegisterEvent(GameEventType event_name, const DelegateEvent& d) {
    Map<GameEventType, DelegateEvent>& events = Events();
    DelegateEvent entry;
    if (events.TryGetValue(event_name, entry)) {
        events.SetItem(event_name, entry + d);
    } else {
        events.SetItem(event_name, d);
    }
}

void KyrEventDispatch::UnregisterEvent(GameEventType event_name, const DelegateEvent& d) {
    Map<GameEventType, DelegateEvent>& events = Events();
    DelegateEvent entry;
    if (events.TryGetValue(event_name, entry)) events.SetItem(event_name, entry - d);
}

void KyrEventDispatch::BroardcastEvent(GameEventType event_name, const engine::Boxed& ob) {
    DelegateEvent entry;
    if (!Events().TryGetValue(event_name, entry) || !entry) return;
    for (const DelegateEvent& handler : entry.GetInvocationList()) {
        if (handler.IsTargetDestroyed()) {
            // Reads the stored entry again: an earlier handler may have changed it.
            DelegateEvent stored;
            if (Events().TryGetValue(event_name, stored)) Events().SetItem(event_name, stored - handler);
            continue;
        }
        handler.Invoke(ob);
    }
}

DelegateEvent KyrEventDispatch::EntryOf(GameEventType event_name) {
    DelegateEvent entry;
    Events().TryGetValue(event_name, entry);
    return entry;
}

void KyrEventDispatch::ResetStatics() { dictEvents.reset(); }
