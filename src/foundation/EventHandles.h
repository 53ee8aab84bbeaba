#pragma once

// A screen's bus handlers listed once, registered together when it is made and removed together when it
// goes, so the two directions cannot drift apart.

#include <vector>

#include "engine/runtime/EnumValue.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"

struct EventHandle {
    engine::EnumValue type;
    Delegate action;
};

inline void RegisterEventHandles(EventManager& bus, const std::vector<EventHandle>& handles) {
    for (const EventHandle& h : handles) bus.RegisterEventHandle(h.type, h.action);
}

inline void UnRegisterEventHandles(EventManager& bus, const std::vector<EventHandle>& handles) {
    for (const EventHandle& h : handles) bus.UnRegisterEventHandle(h.type, h.action);
}
