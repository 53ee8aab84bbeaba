/*
 * Keeps callbacks in one list of entries by event kind and invokes the matching ones when an event
 * arrives.
 */
#include "engine/input/PointerRelay.h"

namespace engine {

PointerRelay::Entry& PointerRelay::AddEntry(PointerEventKind kind, std::function<void(PointerData&)> fn) {
    auto entry = std::make_unique<Entry>();
    entry->kind = kind;
    // An empty function still leaves an entry, so HasEntry reports the kind as taken.
    if (fn) entry->callback.AddPersistentListener(Signal<PointerData&>::Listener::FromClosure(std::move(fn)));
    triggers.push_back(std::move(entry));
    // Entries are held by pointer, so this reference survives later growth of the list.
    return *triggers.back();
}

bool PointerRelay::HasEntry(PointerEventKind kind) const {
    for (const auto& entry : triggers) {
        if (entry->kind == kind) return true;
    }
    return false;
}

void PointerRelay::Run(PointerEventKind kind, PointerData& d) {
    // By index: a listener may add entries.
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i]->kind == kind) triggers[i]->callback.Invoke(d);
    }
}

}  // namespace engine
