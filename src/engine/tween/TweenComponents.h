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

// What every kind shares: `from` and `to` of its value type, shown by the kind's SetValue as their
// straight mix, and Begin.
template <class K, class V>
class ValueTweenComponent : public TweenComponent {
public:
    V from;
    V to;
    static K* Begin(SceneObject* object, float duration, V to);

protected:
    explicit ValueTweenComponent(V rest = V{}) : from(rest), to(rest) {}
    void Apply(float amount, bool) override { static_cast<K&>(*this).SetValue(from + (to - from) * amount); }
};

// The local scale.
class ScaleTweener : public ValueTweenComponent<ScaleTweener, Vector3> {
public:
    ScaleTweener() : ValueTweenComponent(Vector3::one) {}
    Vector3 value() const;
    void SetValue(Vector3 v);
};

// The local position, or the world position with worldSpace.
class PositionTweener : public ValueTweenComponent<PositionTweener, Vector3> {
public:
    bool worldSpace = false;
    Vector3 value() const;
    void SetValue(Vector3 v);
    static PositionTweener* Begin(SceneObject* object, float duration, Vector3 to, bool worldSpace = false);
};

// The local rotation, as Euler angles in degrees moved straight from `from` to `to` (so 0 to 360 turns
// once round).
class RotationTweener : public ValueTweenComponent<RotationTweener, Vector3> {
public:
    Vector3 value() const;
    void SetValue(Vector3 v);
};

// The size delta of a UI rect; nothing on an object without one.
class SizeTweener : public ValueTweenComponent<SizeTweener, Vector2> {
public:
    SizeTweener() : ValueTweenComponent(Vector2{100, 100}) {}
    Vector2 value() const;
    void SetValue(Vector2 v);
};

// The alpha of the object's fade group, else of its graphic, else of its sprite renderer.
class AlphaTweener : public ValueTweenComponent<AlphaTweener, float> {
public:
    AlphaTweener() : ValueTweenComponent(1.0f) {}
    float value() const;
    void SetValue(float v);
};

// The colour of the object's graphic, else of its sprite renderer.
class ColorTweener : public ValueTweenComponent<ColorTweener, Color> {
public:
    ColorTweener() : ValueTweenComponent(Color::white) {}
    Color value() const;
    void SetValue(Color v);
};

extern template class ValueTweenComponent<ScaleTweener, Vector3>;
extern template class ValueTweenComponent<PositionTweener, Vector3>;
extern template class ValueTweenComponent<RotationTweener, Vector3>;
extern template class ValueTweenComponent<SizeTweener, Vector2>;
extern template class ValueTweenComponent<AlphaTweener, float>;
extern template class ValueTweenComponent<ColorTweener, Color>;

// Registers the tween components with the type registry and the template tables of the current runtime,
// with their fields and the onFinished event.
void RegisterTweenComponentTypes();

}  // namespace engine
