/*
 * Plays scripted gestures by injecting raw input and then stepping the runtime, so each injection
 * is followed by a frame that can react to it. Calls that take a path first turn it into a screen
 * point and then use the point-based Press, MoveTo and Release. The last position, the held flag
 * and the finger number carry over between calls, so a press can be left open, moved in several
 * calls and released later.
 */
#include "engine/input/InputDriver.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"

namespace engine {

InputDriver::InputDriver(Runtime& runtime, double frameSeconds)
    : runtime_(runtime), dt_(frameSeconds), touch_(App::IsMobile()) {}

void InputDriver::Frame() { runtime_.Step(dt_); }

std::optional<Vector2> InputDriver::ScreenPointOf(const std::string& path) {
    SceneObject* o = SceneObject::Find(path);
    if (!o) return std::nullopt;
    UiRect* r = o->GetTransform()->AsUiRect();
    Canvas* canvas = r ? GetComponentInParentCanvas(o) : nullptr;
    if (!r || !canvas) return std::nullopt;
    Vector2 c = r->GetRect().center();
    return canvas->WorldToScreen(r->TransformPoint({c.x, c.y, 0}));
}

std::optional<Vector2> InputDriver::ScreenPointOf(const SceneObject* object, const Camera* camera) {
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    Transform* t = object->GetTransform();
    if (UiRect* r = t->AsUiRect()) {
        Canvas* canvas = GetComponentInParentCanvas(object);
        if (!canvas) return std::nullopt;
        Vector2 c = r->GetRect().center();
        return canvas->WorldToScreen(r->TransformPoint({c.x, c.y, 0}));
    }
    if (!camera) return std::nullopt;
    Vector3 world = t->Position();
    // The offset is in the object's local space, so it goes through the transform and picks up its
    // rotation and scale.
    if (const auto* box = object->GetComponent<BoxCollider2D>()) world = t->TransformPoint(Vector3(box->offset));
    Vector3 s = camera->WorldToScreenPoint(world);
    return Vector2(s.x, s.y);
}

void InputDriver::Press(Vector2 point) {
    // Ends a press that is still held, at the cost of one more frame, so downs and ups stay
    // paired.
    if (down_) Release();
    position_ = point;
    if (touch_) {
        Input::InjectTouchDown(finger_, point);
    } else {
        Input::InjectMousePosition(point);
        Input::InjectMouseButton(0, true);
    }
    down_ = true;
    Frame();
}

bool InputDriver::Press(const std::string& path) {
    auto p = ScreenPointOf(path);
    if (!p) return false;
    Press(*p);
    return true;
}

void InputDriver::MoveTo(Vector2 point, int frames) {
    // A count of zero or less becomes one, which also keeps the division below from dividing by
    // zero.
    frames = std::max(1, frames);
    Vector2 from = position_;
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        // Each step is measured from the fixed start, not from the last step, so rounding does not
        // add up. From x = 0 to 100 in 5 frames gives 20, 40, 60, 80 and 100.
        position_ = from + (point - from) * t;
        if (touch_) {
            // A lifted finger has no touch to move: only the stored position changes, though the
            // frames still run.
            if (down_) Input::InjectTouchMove(finger_, position_);
        } else {
            Input::InjectMousePosition(position_);
        }
        Frame();
    }
}

void InputDriver::Release() {
    if (!down_) return;
    if (touch_) Input::InjectTouchUp(finger_);
    else Input::InjectMouseButton(0, false);
    down_ = false;
    Frame();
    // The next touch is a new finger, as a player's next tap would be.
    if (touch_) ++finger_;
}

bool InputDriver::Tap(const std::string& path) {
    if (!Press(path)) return false;
    Release();
    return true;
}

bool InputDriver::Drag(const std::string& fromPath, const std::string& toPath, int frames) {
    // Both ends are resolved before anything is injected. The target point is fixed here, so the
    // drag does not follow an object that moves meanwhile.
    auto from = ScreenPointOf(fromPath);
    auto to = ScreenPointOf(toPath);
    if (!from || !to) return false;
    Drag(*from, *to, frames);
    return true;
}

void InputDriver::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void InputDriver::Scroll(Vector2 point, Vector2 delta) {
    position_ = point;
    Input::InjectMousePosition(point);
    Input::InjectScroll(delta);
    Frame();
}

void InputDriver::Key(KeyCode key) {
    Input::InjectKey(key, true);
    Frame();
    Input::InjectKey(key, false);
    Frame();
}

bool InputDriver::Type(const std::string& path, const std::string& text) {
    if (!Tap(path)) return false;
    // Tap has already stepped its press and release frames, so the field has had time to take
    // focus before the text arrives.
    Input::InjectText(text);
    Frame();
    return true;
}

bool InputDriver::Submit(const std::string& path) {
    // The path only has to exist; the key goes to whatever has focus, so tap the field or type
    // into it first.
    if (!SceneObject::Find(path)) return false;
    Key(KeyCode::Return);
    return true;
}

}  // namespace engine
