#pragma once

#include <vector>

#include "engine/events/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"

namespace engine {

class Graphic;
class Image;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

// The base of the controls: interactable state and the colour-tint transition of the target graphic
// (normal, highlighted while hovered, pressed, disabled), faded on unscaled time.
class Selectable : public Script,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    // Interactable, and every fade group above allows it.
    bool IsInteractable() const;
    void SetInteractable(bool on);
    State CurrentState() const;
    // Re-applies the transition for the current state.
    void Refresh(bool instant = false);

    void OnPointerEnter(PointerData&) override;
    void OnPointerExit(PointerData&) override;
    void OnPointerDown(PointerData& d) override;
    void OnPointerUp(PointerData& d) override;
    void OnEnabled() override { Refresh(true); }
    void OnDisabled() override;

protected:
    bool hovered_ = false;
    bool pressed_ = false;
};

class Button : public Selectable, public PointerClickHandler {
public:
    Signal<> onClick;

    Image* image() const;
    // What a click does: the listeners, persistent ones first, when the button is live and interactable.
    void Press();
    void OnPointerClick(PointerData& d) override;
};

class Toggle;

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup : public Script {
public:
    bool allowSwitchOff = false;

    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyToggleOn(Toggle* t);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    std::vector<Ref<Toggle>> toggles_;
};

class Toggle : public Selectable, public PointerClickHandler {
public:
    bool isOn = true;
    Ref<Graphic> graphic;  // shown while on
    Ref<ToggleGroup> group;
    Signal<bool> onValueChanged;

    // Setting the same value again does nothing; a change notifies the listeners.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerData& d) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic(bool instant);
};

}  // namespace engine
