/*
 * Ties the tween base to concrete properties: a kind reads its property with value() and writes it
 * with SetValue. Begin finds or adds the component, and RestartTo stores value() as `from` before
 * the run starts; after that, OnFrame reaches SetValue through Sample and Apply. Transforms,
 * graphics and renderers are looked up again at each call, so no pointer to them is kept between
 * frames. The registration at the end opens the kinds to templates.
 */
#include "engine/tween/TweenComponents.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

template <class K>
K* Reuse(SceneObject* object) {
    if (!object) throw ArgumentNullError("object");
    // Beginning the same kind again takes over the component already there, so two of them do not
    // write one property in turn.
    if (auto* k = object->GetComponent<K>()) return k;
    return object->AddComponent<K>();
}

}  // namespace

template <class K, class V>
K* ValueTweenComponent<K, V>::Begin(SceneObject* object, float duration, V to) {
    return RestartTo(Reuse<K>(object), duration, to);
}
// The body of Begin is visible only in this source, so a new kind needs its own instantiation here
// or callers elsewhere fail to link.
template class ValueTweenComponent<ScaleTweener, Vector3>;
template class ValueTweenComponent<PositionTweener, Vector3>;
template class ValueTweenComponent<RotationTweener, Vector3>;
template class ValueTweenComponent<SizeTweener, Vector2>;
template class ValueTweenComponent<AlphaTweener, float>;
template class ValueTweenComponent<ColorTweener, Color>;

// ---- scale ----

Vector3 ScaleTweener::value() const { return GetTransform() ? GetTransform()->LocalScale() : Vector3::one; }
void ScaleTweener::SetValue(Vector3 v) {
    if (Transform* t = GetTransform()) t->SetLocalScale(v);
}

// ---- position ----

Vector3 PositionTweener::value() const {
    Transform* t = GetTransform();
    if (!t) return Vector3::zero;
    return worldSpace ? t->Position() : t->LocalPosition();
}
void PositionTweener::SetValue(Vector3 v) {
    Transform* t = GetTransform();
    if (!t) return;
    if (worldSpace) t->SetPosition(v);
    else t->SetLocalPosition(v);
}
PositionTweener* PositionTweener::Begin(SceneObject* object, float duration, Vector3 to, bool worldSpace) {
    auto* k = Reuse<PositionTweener>(object);
    // Set before RestartTo, which reads value() for `from`: in the other order a world move could
    // start from the local position. It also replaces the setting a reused component had from an
    // earlier run.
    k->worldSpace = worldSpace;
    return RestartTo(k, duration, to);
}

// ---- rotation ----

Vector3 RotationTweener::value() const { return GetTransform() ? GetTransform()->LocalEulerAngles() : Vector3::zero; }
// Angles are mixed as plain numbers, so a turn from 350 to 10 passes 180 at the halfway point
// rather than crossing 360.
void RotationTweener::SetValue(Vector3 v) {
    if (Transform* t = GetTransform()) t->SetLocalEulerAngles(v);
}

// ---- size ----

Vector2 SizeTweener::value() const {
    // The cast gives null for a missing transform as well as for one that is not a UiRect.
    auto* r = dynamic_cast<UiRect*>(GetTransform());
    return r ? r->SizeDelta() : Vector2();
}
void SizeTweener::SetValue(Vector2 v) {
    if (auto* r = dynamic_cast<UiRect*>(GetTransform())) r->SetSizeDelta(v);
}

// ---- alpha ----

float AlphaTweener::value() const {
    if (auto* g = GetComponent<FadeGroup>()) return g->alpha;
    if (auto* g = GetComponent<Graphic>()) return g->GetColor().a;
    if (auto* s = GetComponent<SpriteRenderer>()) return s->color.a;
    return 1;
}
void AlphaTweener::SetValue(float v) {
    // The search order must match value(), or `from` would be read from one component and the
    // result written to another.
    if (auto* g = GetComponent<FadeGroup>()) {
        g->alpha = v;
    } else if (auto* gr = GetComponent<Graphic>()) {
        Color c = gr->GetColor();
        c.a = v;
        gr->SetColor(c);
    } else if (auto* s = GetComponent<SpriteRenderer>()) {
        s->color.a = v;
    }
}

// ---- colour ----

Color ColorTweener::value() const {
    if (auto* g = GetComponent<Graphic>()) return g->GetColor();
    if (auto* s = GetComponent<SpriteRenderer>()) return s->color;
    return Color::white;
}
void ColorTweener::SetValue(Color v) {
    // Writes the whole colour, alpha included, so on an object without a fade group it also
    // overwrites the alpha an AlphaTweener set on the same graphic.
    if (auto* g = GetComponent<Graphic>()) g->SetColor(v);
    else if (auto* s = GetComponent<SpriteRenderer>()) s->color = v;
}

// ---- registration ----

namespace {

// `from` and `to` belong to the template base of each kind and differ in type, so they are
// registered per kind, while the shared fields are registered once on TweenComponent. The builder
// is returned so that a kind can add fields, as PositionTweener does with worldSpace.
template <class K>
TemplateTypes::Builder<K> FromTo() {
    return TEMPLATE_FIELDS(TemplateTypes::Of<K>(), K, from, to);
}

}  // namespace

void RegisterTweenComponentTypes() {
    auto& types = TypeRegistry::Current();
    types.Register<TweenComponent>("TweenComponent");
    types.Register<ScaleTweener>("ScaleTweener").Base<TweenComponent>();
    types.Register<PositionTweener>("PositionTweener").Base<TweenComponent>();
    types.Register<RotationTweener>("RotationTweener").Base<TweenComponent>();
    types.Register<SizeTweener>("SizeTweener").Base<TweenComponent>();
    types.Register<AlphaTweener>("AlphaTweener").Base<TweenComponent>();
    types.Register<ColorTweener>("ColorTweener").Base<TweenComponent>();

    TemplateTypes::Enum<TweenComponent::Style>("TweenStyle", {{"Once", TweenComponent::Style::Once},
                                                              {"Loop", TweenComponent::Style::Loop},
                                                              {"PingPong", TweenComponent::Style::PingPong}});
    TEMPLATE_FIELDS(TemplateTypes::Of<TweenComponent>(), TweenComponent, duration, delay, style, curve, ignoreTimeScale,
                    group)
        .Event("onFinished", &TweenComponent::onFinished);
    FromTo<ScaleTweener>();
    FromTo<PositionTweener>().Field("worldSpace", &PositionTweener::worldSpace);
    FromTo<RotationTweener>();
    FromTo<SizeTweener>();
    FromTo<AlphaTweener>();
    FromTo<ColorTweener>();
}

}  // namespace engine
