#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenComponent.h"

namespace engine {

class SceneObject;

// The tween components by the value they move. Each Begin starts (or restarts) the kind on an object from
// its present value to `to`, reusing the component already there or adding one, as a Once tween with a
// straight curve; a duration of 0 or less shows the end at once.

// The local scale.
class ScaleTweener : public TweenComponent {
public:
    Vector3 from = Vector3::one;
    Vector3 to = Vector3::one;
    Vector3 value() const;
    void SetValue(Vector3 v);
    static ScaleTweener* Begin(SceneObject* object, float duration, Vector3 to);

protected:
    void Apply(float amount, bool finished) override;
};

// The local position, or the world position with worldSpace.
class PositionTweener : public TweenComponent {
public:
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;
    Vector3 value() const;
    void SetValue(Vector3 v);
    static PositionTweener* Begin(SceneObject* object, float duration, Vector3 to, bool worldSpace = false);

protected:
    void Apply(float amount, bool finished) override;
};

// The local rotation, as Euler angles in degrees moved straight from `from` to `to` (so 0 to 360 turns
// once round).
class RotationTweener : public TweenComponent {
public:
    Vector3 from;
    Vector3 to;
    Vector3 value() const;
    void SetValue(Vector3 v);
    static RotationTweener* Begin(SceneObject* object, float duration, Vector3 to);

protected:
    void Apply(float amount, bool finished) override;
};

// The size delta of a UI rect; nothing on an object without one.
class SizeTweener : public TweenComponent {
public:
    Vector2 from = {100, 100};
    Vector2 to = {100, 100};
    Vector2 value() const;
    void SetValue(Vector2 v);
    static SizeTweener* Begin(SceneObject* object, float duration, Vector2 to);

protected:
    void Apply(float amount, bool finished) override;
};

// The alpha of the object's fade group, else of its graphic, else of its sprite renderer.
class AlphaTweener : public TweenComponent {
public:
    float from = 1;
    float to = 1;
    float value() const;
    void SetValue(float v);
    static AlphaTweener* Begin(SceneObject* object, float duration, float to);

protected:
    void Apply(float amount, bool finished) override;
};

// The colour of the object's graphic, else of its sprite renderer.
class ColorTweener : public TweenComponent {
public:
    Color from = Color::white;
    Color to = Color::white;
    Color value() const;
    void SetValue(Color v);
    static ColorTweener* Begin(SceneObject* object, float duration, Color to);

protected:
    void Apply(float amount, bool finished) override;
};

// Registers the tween components with the type registry and the template tables of the current runtime,
// with their fields and the onFinished event.
void RegisterTweenComponentTypes();

}  // namespace engine
