#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The keys the game and the tests use.
enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// Polled input of the current frame: keys, the mouse and touches, in screen pixels with the origin at the
// bottom-left. Headless, everything comes from the injection calls below; what is injected between two
// frames becomes the state of the next frame (at its start), so "down" and "up" read true for exactly
// one frame.
class Input {
public:
    static bool KeyDown(KeyCode key);
    static bool Key(KeyCode key);
    static bool KeyUp(KeyCode key);
    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool MouseButtonDown(int button);
    static bool MouseButton(int button);
    static bool MouseButtonUp(int button);
    static Vector3 MousePosition();
    static Vector2 MouseScrollDelta();
    static int TouchCount();
    // Null-safe: a copy; out of range gives a default touch and a logged error.
    static engine::Touch GetTouch(int index);
    // The text typed this frame (UTF-8).
    static const std::string& InputString();

    // ---- injection (test driver and platform host) ----
    static void InjectKey(KeyCode key, bool down);
    static void InjectMouseButton(int button, bool down);
    static void InjectMousePosition(Vector2 position);
    static void InjectScroll(Vector2 delta);
    // A finger goes down, moves or lifts; the phase of the next frame follows from it.
    static void InjectTouchDown(int fingerId, Vector2 position);
    static void InjectTouchMove(int fingerId, Vector2 position);
    static void InjectTouchUp(int fingerId);
    static void InjectText(const std::string& utf8);
    // Forgets every key, button and touch (used when a runtime starts over).
    static void ResetAll();
};

}  // namespace engine
