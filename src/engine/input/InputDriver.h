#pragma once

#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Runtime;
class SceneObject;

// Drives a runtime as a player's finger (on mobile platforms) or the mouse would: every call injects input
// and steps the frames it takes. Paths are object paths as SceneObject::Find reads them; a call on a
// path that finds nothing returns false and injects nothing.
class InputDriver {
public:
    explicit InputDriver(Runtime& runtime, double frameSeconds = 1.0 / 30.0);

    bool Tap(const std::string& path);
    bool Press(const std::string& path);
    void Press(Vector2 point);
    // Moves in equal steps over the frames (at least one).
    void MoveTo(Vector2 point, int frames = 1);
    void Release();
    bool Drag(const std::string& fromPath, const std::string& toPath, int frames = 5);
    void Drag(Vector2 from, Vector2 to, int frames = 5);
    void Scroll(Vector2 point, Vector2 delta);
    void Back() { Key(KeyCode::Escape); }
    // Down for one frame, then up.
    void Key(KeyCode key);
    // Taps the field to focus it and types the text in one frame.
    bool Type(const std::string& path, const std::string& text);
    // Return on the focused field.
    bool Submit(const std::string& path);

    // The screen point of the centre of the object's rect; none when it is missing or not a UI rect.
    static std::optional<Vector2> ScreenPointOf(const std::string& path);
    // The same for an object, or, for one that is not a UI rect, the centre of its 2D collider (else its
    // position) seen through `camera`; none when it is missing, inactive or cannot be seen so.
    static std::optional<Vector2> ScreenPointOf(const SceneObject* object, const Camera* camera = nullptr);
    Vector2 Position() const { return position_; }
    bool IsDown() const { return down_; }

private:
    void Frame();

    Runtime& runtime_;
    double dt_;
    bool touch_;
    bool down_ = false;
    int finger_ = 0;
    Vector2 position_;
};

}  // namespace engine
