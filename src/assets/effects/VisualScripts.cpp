/*
 * Small visual scripts that each react to an engine callback: a colour blink, a language-dependent
 * icon, a timed banner, a text outline and a particle restart. Most keep their state in their own
 * fields and look up or test their targets before use, so a missing component is skipped. The
 * banner is also reachable through a static instance slot.
 */
#include "assets/effects/VisualScripts.h"

#include "app/core/ClientSetting.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/math/Vector2.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void SpriteColorBlink::OnStarted() {
    SP = GetComponent<engine::Graphic>();
    if (!SP) SR = GetComponent<engine::SpriteRenderer>();
}

// The early return makes the clearing happen only on a real change from on to off. A sprite
// renderer keeps its last colour.
void SpriteColorBlink::SetOn(bool value) {
    if (on == value) return;
    if (!value) {
        if (engine::Graphic* g = SP.TryGet()) g->SetColor(engine::Color(0, 0, 0, 0));
    }
    on = value;
}

void SpriteColorBlink::StartGradient(engine::Color color1, engine::Color color2, float dee) {
    // A zero or negative length keeps the previous one.
    if (dee > 0) delay = dee;
    SetEnabled(true);
    isadd = true;
    d = 0;
    SetOn(true);
    stColor = color1;
    edColor = color2;
}

void SpriteColorBlink::Apply(engine::Color c) {
    if (engine::Graphic* g = SP.TryGet()) g->SetColor(c);
    else if (engine::SpriteRenderer* r = SR.TryGet()) r->color = c;
}

void SpriteColorBlink::OnFrame(float deltaTime) {
    if (!on) return;
    // Without a sweep length there is nothing to blend: the start colour holds (0 / 0 would paint NaN).
    if (delay <= 0) {
        d = 0;
        Apply(stColor);
        return;
    }
    // The position runs up to delay and back down to 0, clipped at both ends. With delay 0.5 and
    // steps of 0.3 it goes 0.3, 0.5, 0.2, 0. Landing exactly on an end does not turn it; the next
    // step does.
    d += isadd ? deltaTime : -deltaTime;
    if (d > delay) {
        isadd = !isadd;
        d = delay;
    } else if (d < 0) {
        isadd = !isadd;
        d = 0;
    }
    Apply(engine::Color::Lerp(stColor, edColor, d / delay));
}

void SpriteChange::OnStarted() {
    // Every language other than Language_CN gets the English icon.
    const bool chinese = ClientSetting::Language == LanguageEnum::Language_CN;
    if (engine::Image* cn = Icon_CN.TryGet()) cn->SetEnabled(chinese);
    if (engine::Image* en = Icon_EN.TryGet()) en->SetEnabled(!chinese);
}

void NeonLamp::OnCreated() {
    Instance.Set(this);
    // Marks the topmost object of the hierarchy, so the lamp's parents survive a scene load with
    // it.
    GetTransform()->Root()->Owner()->KeepAcrossLoads();
    if (engine::SceneObject* root = Root.TryGet()) root->SetActive(isShow);
}

void NeonLamp::TriggerNeonLamp(const std::string& text, float duration) {
    if (NeonLamp* lampInstance = Instance.Get()) lampInstance->Show(text, duration);
}

// A call during a running banner replaces the text and restarts the time.
void NeonLamp::Show(const std::string& text, float duration) {
    timer = duration;
    if (engine::Text* t = lamp.TryGet()) t->SetText(text);
    if (engine::Animator* a = animator.TryGet()) a->SetTrigger("Show");
    isShow = true;
    if (engine::SceneObject* root = Root.TryGet()) root->SetActive(true);
}

void NeonLamp::ABC() { TriggerNeonLamp("abc", 3); }

void NeonLamp::OnFrame(float deltaTime) {
    if (!isShow) return;
    timer -= deltaTime;
    if (timer <= 0) {
        // Clearing the flag stops the countdown, so FadeOut is sent once per showing.
        isShow = false;
        // The banner stays active; the fade-out animation hides it.
        if (engine::Animator* a = animator.TryGet()) a->SetTrigger("FadeOut");
    }
}

// Turns n vertices into 9n: eight shifted copies first, the untouched glyphs last, so that they
// are drawn on top.
void OutlineCircle::ModifyMesh(std::vector<engine::UiVertex>& triangles) {
    if (!IsActiveAndEnabled()) return;
    constexpr float kDiagonal = 0.707f;
    constexpr int kSteps = 8;
    const float dx = effectDistance.x;
    const float dy = effectDistance.y;
    const engine::Vector2 offsets[kSteps] = {
        {-kDiagonal * dx, -kDiagonal * dy}, {-kDiagonal * dx, kDiagonal * dy}, {kDiagonal * dx, -kDiagonal * dy},
        {kDiagonal * dx, kDiagonal * dy},   {-dx, 0},                         {dx, 0},
        {0, -dy},                           {0, dy}};
    const std::size_t n = triangles.size();
    pool_.clear();
    pool_.reserve(n * (kSteps + 1));
    pool_.insert(pool_.end(), triangles.begin(), triangles.end());
    for (const engine::Vector2& offset : offsets) {
        // The block of the last n vertices is copied on unchanged, then becomes this step's shadow.
        const std::size_t start = pool_.size() - n;
        for (std::size_t i = 0; i < n; ++i) pool_.push_back(pool_[start + i]);
        for (std::size_t i = start; i < start + n; ++i) {
            engine::UiVertex& v = pool_[i];
            v.position.x += offset.x;
            v.position.y += offset.y;
            engine::Color c = effectColor;
            // The vertex still has its glyph colour here, so this must come before the overwrite.
            // A glyph alpha of 0.5 and an effect alpha of 0.5 give 0.25.
            if (useGraphicAlpha) c.a *= v.color.a;
            v.color = c;
        }
    }
    triangles.clear();
    triangles.insert(triangles.end(), pool_.begin(), pool_.end());
    pool_.clear();
}

void ParticleAct::OnEnabled() {
    if (engine::Particles* ps = GetComponent<engine::Particles>()) ps->Play();
}
