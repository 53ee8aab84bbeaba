#pragma once

#include "foundation/EventManager.h"

// A component's event handlers written once and run both ways: `handlers` is called with one function of
// (event, handler) that registers each handler when `on` and unregisters it otherwise, so the list a
// screen starts with is the list it ends with.
template <class Handlers>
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
