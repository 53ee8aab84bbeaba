#pragma once

#include <optional>
#include <string>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/App.h"

namespace cardclient {

// A player's finger for the walks: a press at an object's screen point, moves a frame apart, the release a
// frame later. A walk runs inside a frame, so it injects the input the next frame's event system reads (a
// touch on a phone, the left mouse button elsewhere) instead of stepping frames as the input driver's own
// taps and drags do.
class WalkFinger {
public:
    // The object's screen point when it is on the screen and the object is the front hit there (or holds
    // it); else none, with what is in front or why there is no point in `why`.
    static std::optional<engine::Vector2> Reach(const engine::SceneObject* target, std::string& why) {
        const std::optional<engine::Vector2> at = engine::InputDriver::ScreenPointOf(target);
        const engine::UiInput* events = engine::UiInput::Current();
        if (!at || events == nullptr) {
            if (events == nullptr) why = "no event system";
            else if (target == nullptr || !target->ActiveInHierarchy()) why = "it is not shown";
            else why = "it is on no canvas";
            return std::nullopt;
        }
        if (at->x < 0 || at->y < 0 || at->x >= static_cast<float>(engine::Screen::Width()) ||
            at->y >= static_cast<float>(engine::Screen::Height())) {
            why = "its point is outside the screen";
            return std::nullopt;
        }
        const engine::SceneObject* top = events->HitTestTop(*at).Object();
        for (const engine::Transform* t = top != nullptr ? top->GetTransform() : nullptr; t; t = t->Parent()) {
            if (t->Owner() == target) return at;
        }
        why = (top != nullptr ? top->Name() : std::string("nothing")) + " is in front";
        return std::nullopt;
    }

    void Down(engine::Vector2 at) {
        at_ = at;
        if (engine::App::IsMobile()) {
            engine::Input::InjectTouchDown(id_, at);
        } else {
            engine::Input::InjectMousePosition(at);
            engine::Input::InjectMouseButton(0, true);
        }
    }

    // While down: the finger is at `at` for the next frame.
    void MoveTo(engine::Vector2 at) {
        at_ = at;
        if (engine::App::IsMobile()) {
            engine::Input::InjectTouchMove(id_, at);
        } else {
            engine::Input::InjectMousePosition(at);
        }
    }

    void Up() {
        if (engine::App::IsMobile()) {
            engine::Input::InjectTouchUp(id_++);
        } else {
            engine::Input::InjectMouseButton(0, false);
        }
    }

    engine::Vector2 At() const { return at_; }

    std::string Where() const {
        return "(" + std::to_string(static_cast<int>(at_.x)) + ", " + std::to_string(static_cast<int>(at_.y)) + ")";
    }

private:
    engine::Vector2 at_;
    int id_ = 0;
};

}  // namespace cardclient
