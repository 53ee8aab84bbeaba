/*
 * Collects injected input and turns it into the state of one frame. The Inject methods write to
 * queues and pending values in the InputState attached to the runtime; a hook at frame start runs
 * Apply, which converts them into the held, down, up and touch fields that the query methods read.
 * Injected input is therefore invisible to queries until the next frame start. State() is the way
 * to this data and requires a running runtime.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "engine/console/Console.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

// One runtime's input: what was injected since the last frame start, and the state of this frame.
struct InputState {
    struct Finger {
        int id = 0;
        // The position at the last frame start. Deltas are measured from it, so several moves
        // between two frames are reported as one.
        Vector2 position, previous;
        bool down = false;      // went down since the last frame start
        bool up = false;        // lifted since the last frame start
        bool ended = false;     // reported Ended this frame; dropped at the next frame start
        int tapCount = 1;
    };
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    struct ButtonEvent {
        int button;
        bool down;
    };

    InputState() {
        Runtime* rt = Runtime::Current();
        // The hook keeps this pointer, so the state must stay at the same address for as long as
        // the runtime can call it.
        if (rt) rt->AddStageHook(FrameStage::FrameStart, [this] { Apply(); });
    }

    void Apply() {
        keyDown.reset();
        keyUp.reset();
        // Events are replayed in order, and an edge is set only when the held state changes. A
        // press and release between two frames sets both down and up and leaves held false; a
        // second press of a held key sets no new down.
        for (auto& e : keyEvents) {
            auto i = static_cast<std::size_t>(e.key);
            if (e.down) {
                if (!keyHeld[i]) keyDown[i] = true;
                keyHeld[i] = true;
            } else {
                if (keyHeld[i]) keyUp[i] = true;
                keyHeld[i] = false;
            }
        }
        keyEvents.clear();

        buttonDown.fill(false);
        buttonUp.fill(false);
        // Indexing needs no check here because InjectMouseButton queues only buttons 0 to 2.
        for (auto& e : buttonEvents) {
            if (e.down) {
                if (!buttonHeld[e.button]) buttonDown[e.button] = true;
                buttonHeld[e.button] = true;
            } else {
                if (buttonHeld[e.button]) buttonUp[e.button] = true;
                buttonHeld[e.button] = false;
            }
        }
        buttonEvents.clear();
        mousePosition = pendingMouse;
        scroll = pendingScroll;
        // Scroll is an amount per frame and starts again from zero, while the pending mouse
        // position is kept and holds until another is injected.
        pendingScroll = {};
        typed = std::move(pendingText);
        // A moved-from string has unspecified content, so it is emptied before more text is
        // appended.
        pendingText.clear();

        // Must come before the touches are rebuilt, so that a finger is reported as Ended in one
        // frame only.
        fingers.erase(std::remove_if(fingers.begin(), fingers.end(), [](const Finger& f) { return f.ended; }),
                      fingers.end());
        touches.clear();
        for (auto& f : fingers) {
            engine::Touch t;
            t.fingerId = f.id;
            t.position = f.position;
            t.tapCount = f.tapCount;
            // The order of these tests matters: down comes before up, and up before movement. A
            // finger put down at x = 0 and moved to x = 5 before the frame begins at 5, and since
            // previous then catches up, that move is not reported later.
            if (f.down) {
                // A finger that went down and up between two frames begins now and ends in the next frame.
                t.phase = TouchPhase::Began;
                f.down = false;
            } else if (f.up) {
                t.phase = TouchPhase::Ended;
                // A move made just before the lift has no Moved frame of its own; its distance is
                // reported here.
                t.deltaPosition = f.position - f.previous;
                f.up = false;
                f.ended = true;
            } else if (f.position.x != f.previous.x || f.position.y != f.previous.y) {
                t.phase = TouchPhase::Moved;
                t.deltaPosition = f.position - f.previous;
            } else {
                t.phase = TouchPhase::Stationary;
            }
            f.previous = f.position;
            touches.push_back(t);
        }
    }

    // Drops everything without reporting it: held keys get no up and fingers get no Ended touch.
    void Clear() {
        keyEvents.clear();
        buttonEvents.clear();
        keyHeld.reset();
        keyDown.reset();
        keyUp.reset();
        buttonHeld.fill(false);
        buttonDown.fill(false);
        buttonUp.fill(false);
        pendingMouse = pendingScroll = scroll = {};
        mousePosition = {};
        pendingText.clear();
        typed.clear();
        fingers.clear();
        touches.clear();
    }

    Finger* FindFinger(int id) {
        for (auto& f : fingers) {
            // An ended finger is passed over, so its id can go down again during the frame that
            // reports the end. The returned pointer is valid only until the vector changes.
            if (f.id == id && !f.ended) return &f;
        }
        return nullptr;
    }

    std::vector<KeyEvent> keyEvents;
    std::vector<ButtonEvent> buttonEvents;
    std::bitset<kKeys> keyHeld, keyDown, keyUp;
    std::array<bool, 3> buttonHeld{}, buttonDown{}, buttonUp{};
    Vector2 pendingMouse, pendingScroll, scroll;
    Vector3 mousePosition;
    std::string pendingText, typed;
    std::vector<Finger> fingers;
    std::vector<engine::Touch> touches;
};

InputState& State() {
    return Runtime::Require("input needs a running engine runtime").Extension<InputState>();
}

std::size_t KeyIndex(KeyCode key) {
    auto i = static_cast<std::size_t>(key);
    // Values outside the range share index 0, which is KeyCode::None. InjectKey ignores that key,
    // so such queries read false.
    return i < kKeys ? i : 0;
}

bool ValidButton(int button) { return button >= 0 && button < 3; }

}  // namespace

bool Input::KeyDown(KeyCode key) { return State().keyDown[KeyIndex(key)]; }
bool Input::Key(KeyCode key) { return State().keyHeld[KeyIndex(key)]; }
bool Input::KeyUp(KeyCode key) { return State().keyUp[KeyIndex(key)]; }
// The range check comes first, so a bad button gives false without indexing the array.
bool Input::MouseButtonDown(int button) { return ValidButton(button) && State().buttonDown[button]; }
bool Input::MouseButton(int button) { return ValidButton(button) && State().buttonHeld[button]; }
bool Input::MouseButtonUp(int button) { return ValidButton(button) && State().buttonUp[button]; }
Vector3 Input::MousePosition() { return State().mousePosition; }
Vector2 Input::MouseScrollDelta() { return State().scroll; }
int Input::TouchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    auto& s = State();
    if (index < 0 || index >= static_cast<int>(s.touches.size())) {
        Console::Error("Input.GetTouch: index " + std::to_string(index) + " is out of range");
        return {};
    }
    return s.touches[static_cast<std::size_t>(index)];
}

// The reference is to live state whose text is replaced at the next frame start; copy it to keep
// it longer.
const std::string& Input::InputString() { return State().typed; }

void Input::InjectKey(KeyCode key, bool down) {
    if (key == KeyCode::None || key == KeyCode::Count) return;
    State().keyEvents.push_back({key, down});
}

void Input::InjectMouseButton(int button, bool down) {
    if (!ValidButton(button)) {
        Console::Error("Input: mouse button " + std::to_string(button) + " does not exist");
        return;
    }
    State().buttonEvents.push_back({button, down});
}

void Input::InjectMousePosition(Vector2 position) { State().pendingMouse = position; }
// Scroll adds up between frames, so 1 and then 2 arrive as 3, whereas the last mouse position
// wins.
void Input::InjectScroll(Vector2 delta) { State().pendingScroll += delta; }

void Input::InjectTouchDown(int fingerId, Vector2 position) {
    auto& s = State();
    // A lifted finger whose end has not been reported yet still counts as down, so its id is
    // refused until then.
    if (s.FindFinger(fingerId)) {
        Console::Warning("Input: finger " + std::to_string(fingerId) + " is already down");
        return;
    }
    InputState::Finger f;
    f.id = fingerId;
    f.position = f.previous = position;
    f.down = true;
    s.fingers.push_back(f);
}

void Input::InjectTouchMove(int fingerId, Vector2 position) {
    if (auto* f = State().FindFinger(fingerId)) f->position = position;
}

void Input::InjectTouchUp(int fingerId) {
    // Only marks the finger; it stays in the list until Apply has reported the end. Unknown ids
    // are ignored.
    if (auto* f = State().FindFinger(fingerId)) f->up = true;
}

void Input::InjectText(const std::string& utf8) { State().pendingText += utf8; }

void Input::ResetAll() {
    State().Clear();
}

}  // namespace engine
