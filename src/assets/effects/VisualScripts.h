#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiForward.h"

// Blends a graphic (or, without one, a sprite renderer) back and forth between two colours.
class SpriteColorBlink : public engine::Script {
public:
    engine::Ref<engine::Graphic> SP;
    engine::Ref<engine::SpriteRenderer> SR;
    engine::Color stColor = engine::Color::white;
    engine::Color edColor = engine::Color::white;
    float delay = 0;
    float d = 0;
    bool isadd = true;

    bool On() const { return on; }
    void SetOn(bool value);
    void StartGradient(engine::Color color1, engine::Color color2, float dee);

    void OnStarted() override;
    void OnFrame(float deltaTime) override;

private:
    void Apply(engine::Color c);

    bool on = false;
};

// Shows the Chinese or the English variant of an icon, by the client language.
class SpriteChange : public engine::Script {
public:
    engine::Ref<engine::Image> Icon_CN;
    engine::Ref<engine::Image> Icon_EN;

    void OnStarted() override;
};

// A persistent banner that shows a text for a while and then fades out.
class NeonLamp : public engine::Script {
public:
    static inline engine::InstanceSlot<NeonLamp> Instance;

    engine::Ref<engine::Text> lamp;
    engine::Ref<engine::SceneObject> Root;
    engine::Ref<engine::Animator> animator;
    bool isShow = false;
    float timer = 0;

    static void TriggerNeonLamp(const std::string& text, float duration);
    void Show(const std::string& text, float duration);
    // A test entry.
    void ABC();

    void OnCreated() override;
    void OnFrame(float deltaTime) override;
};

// Draws an outline around a text by copying its glyphs in eight directions behind it.
class OutlineCircle : public engine::Shadow {
public:
    void ModifyMesh(std::vector<engine::UiVertex>& triangles) override;

private:
    // Kept across rebuilds, so a rebuild allocates nothing once it has grown.
    std::vector<engine::UiVertex> pool_;
};

// Restarts the particle system on its object whenever the object is shown.
class ParticleAct : public engine::Script {
public:
    void OnEnabled() override;
};
