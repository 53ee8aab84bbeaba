#include "engine/tween/TweenComponents.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

template <class K>
K* Reuse(SceneObject* object) {
    if (!object) throw ArgumentNullError("object");
    if (auto* k = object->GetComponent<K>()) return k;
    return object->AddComponent<K>();
}

}  // namespace

// ---- scale ----

Vector3 ScaleTweener::value() const { return GetTransform() ? GetTransform()->LocalScale() : Vector3::one; }
void ScaleTweener::SetValue(Vector3 v) {
    if (Transform* t = GetTransform()) t->SetLocalScale(v);
}
void ScaleTweener::Apply(float amount, bool) { ApplyMix(*this, amount); }
ScaleTweener* ScaleTweener::Begin(SceneObject* object, float duration, Vector3 to) {
    return RestartTo(Reuse<ScaleTweener>(object), duration, to);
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
void PositionTweener::Apply(float amount, bool) { ApplyMix(*this, amount); }
PositionTweener* PositionTweener::Begin(SceneObject* object, float duration, Vector3 to, bool worldSpace) {
    auto* k = Reuse<PositionTweener>(object);
    k->worldSpace = worldSpace;
    return RestartTo(k, duration, to);
}

// ---- rotation ----

Vector3 RotationTweener::value() const { return GetTransform() ? GetTransform()->LocalEulerAngles() : Vector3::zero; }
void RotationTweener::SetValue(Vector3 v) {
    if (Transform* t = GetTransform()) t->SetLocalEulerAngles(v);
}
void RotationTweener::Apply(float amount, bool) { ApplyMix(*this, amount); }
RotationTweener* RotationTweener::Begin(SceneObject* object, float duration, Vector3 to) {
    return RestartTo(Reuse<RotationTweener>(object), duration, to);
}

// ---- size ----

Vector2 SizeTweener::value() const {
    auto* r = dynamic_cast<UiRect*>(GetTransform());
    return r ? r->SizeDelta() : Vector2();
}
void SizeTweener::SetValue(Vector2 v) {
    if (auto* r = dynamic_cast<UiRect*>(GetTransform())) r->SetSizeDelta(v);
}
void SizeTweener::Apply(float amount, bool) { ApplyMix(*this, amount); }
SizeTweener* SizeTweener::Begin(SceneObject* object, float duration, Vector2 to) {
    return RestartTo(Reuse<SizeTweener>(object), duration, to);
}

// ---- alpha ----

float AlphaTweener::value() const {
    if (auto* g = GetComponent<FadeGroup>()) return g->alpha;
    if (auto* g = GetComponent<Graphic>()) return g->GetColor().a;
    if (auto* s = GetComponent<SpriteRenderer>()) return s->color.a;
    return 1;
}
void AlphaTweener::SetValue(float v) {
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
void AlphaTweener::Apply(float amount, bool) { ApplyMix(*this, amount); }
AlphaTweener* AlphaTweener::Begin(SceneObject* object, float duration, float to) {
    return RestartTo(Reuse<AlphaTweener>(object), duration, to);
}

// ---- colour ----

Color ColorTweener::value() const {
    if (auto* g = GetComponent<Graphic>()) return g->GetColor();
    if (auto* s = GetComponent<SpriteRenderer>()) return s->color;
    return Color::white;
}
void ColorTweener::SetValue(Color v) {
    if (auto* g = GetComponent<Graphic>()) g->SetColor(v);
    else if (auto* s = GetComponent<SpriteRenderer>()) s->color = v;
}
void ColorTweener::Apply(float amount, bool) { ApplyMix(*this, amount); }
ColorTweener* ColorTweener::Begin(SceneObject* object, float duration, Color to) {
    return RestartTo(Reuse<ColorTweener>(object), duration, to);
}

// ---- registration ----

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
    TemplateTypes::Of<TweenComponent>()
        .Field("duration", &TweenComponent::duration)
        .Field("delay", &TweenComponent::delay)
        .Field("style", &TweenComponent::style)
        .Field("curve", &TweenComponent::curve)
        .Field("ignoreTimeScale", &TweenComponent::ignoreTimeScale)
        .Field("group", &TweenComponent::group)
        .Event("onFinished", &TweenComponent::onFinished);
    TemplateTypes::Of<ScaleTweener>().Field("from", &ScaleTweener::from).Field("to", &ScaleTweener::to);
    TemplateTypes::Of<PositionTweener>()
        .Field("from", &PositionTweener::from)
        .Field("to", &PositionTweener::to)
        .Field("worldSpace", &PositionTweener::worldSpace);
    TemplateTypes::Of<RotationTweener>().Field("from", &RotationTweener::from).Field("to", &RotationTweener::to);
    TemplateTypes::Of<SizeTweener>().Field("from", &SizeTweener::from).Field("to", &SizeTweener::to);
    TemplateTypes::Of<AlphaTweener>().Field("from", &AlphaTweener::from).Field("to", &AlphaTweener::to);
    TemplateTypes::Of<ColorTweener>().Field("from", &ColorTweener::from).Field("to", &ColorTweener::to);
}

}  // namespace engine
