#pragma once

// The one pointer a drag follows: the first touch on a phone, the left mouse button elsewhere.

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/App.h"

namespace engine {

inline bool PrimaryPointerHeld() {
    if (App::IsMobile()) return Input::TouchCount() > 0;
    return Input::MouseButton(0);
}

// Where it is on the screen; the mouse position when no finger is down.
inline Vector3 PrimaryPointerScreen() {
    if (App::IsMobile() && Input::TouchCount() > 0) {
        const Vector2 p = Input::GetTouch(0).position;
        return {p.x, p.y, 0};
    }
    return Input::MousePosition();
}

}  // namespace engine
