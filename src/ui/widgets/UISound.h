#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"

// A named interface sound played when its control is clicked (trigger 0) or its object is shown
// (trigger 1); any other trigger never plays.
class UISound : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UISound";
    static constexpr std::int32_t kOnClick = 0;
    static constexpr std::int32_t kOnShow = 1;

    SCREEN_FIELDS(UISound,
        (std::string, soundName, "snd_ui_hit")
        (std::int32_t, triggerType, kOnClick))
    // A settable hook; not used for playing.
    static inline std::function<void(const std::string&)> soundPlayer;

    const std::string& SoundName() const { return soundName; }
    void SoundName(const std::string& value) {
        if (value != soundName) soundName = value;
    }
    std::int32_t TriggerType() const { return triggerType; }
    void TriggerType(std::int32_t value) { triggerType = value; }

    // Bound to the click of a button on the same object when the component starts.
    void OnClick();
    void OnStarted() override;
    void OnEnabled() override;

private:
    void Play(std::int32_t trigger) const;
};
