#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/objects/Script.h"

// The kind of an effect template.
enum class EffectVisualType : int { None = 0, Particle = 1, Skeleton = 2, Max = 3 };

// On the root of every effect template: how long it lives, whether it loops and what it draws with.
// Instances the effect manager makes have it disabled before it starts, so only template instances made
// elsewhere destroy themselves through it.
class EffectScript : public engine::Script {
public:
    float LifeTime = 2;
    bool IsLoop = false;
    EffectVisualType VfxType = EffectVisualType::None;

    void OnStarted() override;
};

// On an effect template that carries a sound source: plays the source's clip once, when the instance
// starts, through the audio player's effects channel.
class EffectSound : public engine::Script {
public:
    // Kept for code that sets it; nothing invokes it.
    static inline std::function<void(const std::string&)> SoundPlayer;

    const std::string& SoundName() const { return soundName_; }
    std::string GetSoundName() const { return soundName_; }
    void SetSoundName(std::string value) {
        if (soundName_ != value) soundName_ = std::move(value);
    }
    int TriggerType = 1;

    void OnStarted() override;

private:
    std::string soundName_ = "snd_ui_hit";
};
