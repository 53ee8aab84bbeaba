#pragma once

#include <type_traits>
#include <vector>

#include "engine/runtime/EnumValue.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"

// A component's event handlers written once and run both ways, so the list a screen starts with is the list
// it ends with. Either as a list of (event, handler) pairs, or as a function that `handlers` calls with one
// function of (event, handler); each handler is registered when `on` and unregistered otherwise.
struct EventHandle {
    engine::EnumValue type;
    Delegate action;
};

inline void ListenEvents(bool on, const std::vector<EventHandle>& handles) {
    EventManager& bus = EventManager::Instance();
    for (const EventHandle& h : handles) {
        if (on) {
            bus.RegisterEventHandle(h.type, h.action);
        } else {
            bus.UnRegisterEventHandle(h.type, h.action);
        }
    }
}

template <class Handlers>
    requires(!std::is_convertible_v<Handlers, const std::vector<EventHandle>&>)
void ListenEvents(bool on, Handlers&& handlers) {
    EventManager& bus = EventManager::Instance();
    handlers([&bus, on](const auto& eventType, const auto& handler) {
        if (on) {
            bus.RegisterEventHandle(eventType, handler);
        } else {
            bus.UnRegisterEventHandle(eventType, handler);
        }
    });
}
