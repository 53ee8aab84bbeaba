#pragma once

#include "engine/events/DelegateTarget.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Selectable.h"

// A click of a screen's button (or a change of its toggle) calls the screen's method while the screen
// lives; a part the template lacks is passed over. The listener goes with the screen.
template <class T>
void CallOnClick(const engine::Ref<engine::Button>& button, const engine::Ref<T>& self, void (T::*method)()) {
    engine::Button* b = button.TryGet();
    if (b == nullptr) return;
    b->onClick
        .AddListener(engine::DelegateTarget::Closure(self),
                     [self, method] {
                         if (T* screen = self.TryGet()) (screen->*method)();
                     })
        .Release();
}

template <class T>
void CallOnToggle(const engine::Ref<engine::Toggle>& toggle, const engine::Ref<T>& self, void (T::*method)(bool)) {
    engine::Toggle* t = toggle.TryGet();
    if (t == nullptr) return;
    t->onValueChanged
        .AddListener(engine::DelegateTarget::Closure(self),
                     [self, method](bool on) {
                         if (T* screen = self.TryGet()) (screen->*method)(on);
                     })
        .Release();
}
