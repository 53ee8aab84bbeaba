#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// The timing the cooldown components share: a begin starts the clock at the frame's delta (so a running
// cooldown is never 0); each frame adds the delta, and the cooldown ends in the first frame whose sum
// reaches its length.
struct ButtonCooldownClock {
    // Normal and disabled tints of the toolkit's default colour block.
    static constexpr engine::Color kNormalTint{1, 1, 1, 1};
    static constexpr engine::Color kDisabledTint{200.0f / 255, 200.0f / 255, 200.0f / 255, 128.0f / 255};

    static float BeginValue();
    // Advances a running clock; true in the frame it ends (the clock is then 0).
    static bool Advance(float& testingTime, float deltaTime, float length);
    // The button switched on or off and its image tinted (when `tint`).
    static void Switch(engine::Button* button, bool on, bool tint);
};

// A flag that callers check: IsCDEnd() answers true while the cooldown runs (despite its name).
class UIButtonCD : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIButtonCD";
    SCREEN_FIELDS(UIButtonCD,
        (float, CDTime, 0.5f))
    float testingTime = 0;
    bool isCD = false;

    // Starts the cooldown; a begin during one restarts it.
    void OnBeginCD();
    bool IsCDEnd() const { return isCD; }
    void OnFrame(float deltaTime) override;
};

// Switches its own button off for CDTime; a begin while cooling is ignored.
class UIButtonAutoCD : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIButtonAutoCD";
    SCREEN_FIELDS(UIButtonAutoCD,
        (float, CDTime, 0.5f)
        (engine::Ref<engine::Button>, button))
    float testingTime = 0;
    bool isCD = false;

    void OnBeginCD();
    bool IsCDEnd() const { return isCD; }
    void OnStarted() override;
    void OnFrame(float deltaTime) override;
};

// Its button, clicked, is switched off and greyed for CdTime.
class UIButtonState : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIButtonState";
    SCREEN_FIELDS(UIButtonState,
        (engine::Ref<engine::Button>, button)
        (float, CdTime, 0))
    float testingTime = 0;

    // Bound to the button's click when the component starts.
    void OnClick();
    void OnStarted() override;
    void OnFrame(float deltaTime) override;
};

// A group of buttons switched off and greyed together for CdTime whenever UIBeginCD is broadcast.
class ButtonPublicCD : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "ButtonPublicCD";
    SCREEN_FIELDS(ButtonPublicCD,
        (std::vector<engine::Ref<engine::Button>>, buttonList)
        (float, CdTime, 0))
    float testingTime = 0;

    void OnBeginCD();
    void OnStarted() override;
    void OnFrame(float deltaTime) override;
    void OnDestroyed() override;
};
