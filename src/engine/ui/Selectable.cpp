/*
 * Drives a control's tint from its pointer and interactable state, and builds clicks, toggles and
 * exclusive groups on that. Pointer events flip two flags, then Refresh works out the state and
 * starts the colour fade. A toggle changes through Set, which asks its group before going off and
 * tells it after going on; the group answers by calling SetIsOn(false) on the others. Toggles
 * belong to the group's list only while enabled.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && FadeGroup::InteractableOf(Owner()); }

void Selectable::SetInteractable(bool on) {
    if (interactable == on) return;
    interactable = on;
    Refresh();
}

Selectable::State Selectable::CurrentState() const {
    // The order is the priority: a control that is not interactable shows Disabled even when held,
    // and a held one shows Pressed even when hovered.
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Selectable::Refresh(bool instant) {
    Graphic* g = targetGraphic.TryGet();
    if (transition != Transition::ColorTint || !g) return;
    Color c = colors.normalColor;
    switch (CurrentState()) {
        case State::Normal: c = colors.normalColor; break;
        case State::Highlighted: c = colors.highlightedColor; break;
        case State::Pressed: c = colors.pressedColor; break;
        case State::Disabled: c = colors.disabledColor; break;
    }
    c = c * colors.colorMultiplier;
    g->CrossFadeColor(c, instant ? 0 : colors.fadeDuration, true, true);
}

void Selectable::OnPointerEnter(PointerData&) {
    hovered_ = true;
    Refresh();
}
void Selectable::OnPointerExit(PointerData&) {
    hovered_ = false;
    Refresh();
}
void Selectable::OnPointerDown(PointerData& d) {
    if (d.button != 0) return;
    pressed_ = true;
    Refresh();
}
void Selectable::OnPointerUp(PointerData& d) {
    if (d.button != 0) return;
    pressed_ = false;
    Refresh();
}
void Selectable::OnDisabled() {
    // OnEnabled tints from these flags, so a control disabled in mid-press would come back looking
    // pressed if they were kept.
    hovered_ = pressed_ = false;
    Refresh(true);
}

Image* Button::image() const { return dynamic_cast<Image*>(targetGraphic.TryGet()); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerData& d) {
    if (d.button != 0) return;
    Press();
}

// ---- ToggleGroup ----

void ToggleGroup::Register(Toggle* t) {
    for (auto& r : toggles_) {
        if (r.TryGet() == t) return;
    }
    toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Also drops entries whose toggle no longer exists; until then the loops over the list skip
    // them.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&](const Ref<Toggle>& r) { return !r.TryGet() || r.TryGet() == t; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* t) {
    // Works on a copy, because SetIsOn runs listeners that may enable, disable or regroup toggles
    // and so change toggles_ during the loop.
    auto list = toggles_;
    for (auto& r : list) {
        Toggle* o = r.TryGet();
        if (o && o != t && o->isOn) o->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_) {
        if (Toggle* t = r.TryGet(); t && t->isOn) out.push_back(t);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    bool old = allowSwitchOff;
    // Without this the last toggle still on would refuse to go off. Listeners called in the loop
    // see the flag as true.
    allowSwitchOff = true;
    auto list = toggles_;
    for (auto& r : list) {
        if (Toggle* t = r.TryGet()) t->SetIsOn(false);
    }
    allowSwitchOff = old;
}

// ---- Toggle ----

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn == on) return;
    ToggleGroup* g = group.TryGet();
    if (!on && g && g->IsActiveAndEnabled() && !g->allowSwitchOff && IsActiveAndEnabled()) {
        // The last one on in a group that may not be empty stays on.
        auto active = g->ActiveToggles();
        if (active.size() == 1 && active[0] == this) return;
    }
    // Must be set before the group is told. With A on and B turning on, ActiveToggles then holds
    // both, so A may go off; set later, A would be the only one and would stay on. A's listeners
    // hear false before B's hear true.
    isOn = on;
    if (on && g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) g->NotifyToggleOn(this);
    ShowGraphic(false);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group.TryGet()) old->Unregister(this);
    group = Ref<ToggleGroup>(g);
    // A disabled toggle is not registered here; OnEnabled does it later.
    if (g && IsActiveAndEnabled()) {
        g->Register(this);
        if (isOn) g->NotifyToggleOn(this);
    }
}

void Toggle::ShowGraphic(bool instant) {
    if (Graphic* gr = graphic.TryGet()) gr->CrossFadeAlpha(isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerData& d) {
    if (d.button != 0 || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    if (ToggleGroup* g = group.TryGet()) g->Register(this);
    ShowGraphic(true);
}

void Toggle::OnDisabled() {
    Selectable::OnDisabled();
    // Leaving the list keeps a disabled toggle from counting as the group's active one.
    if (ToggleGroup* g = group.TryGet()) g->Unregister(this);
}

}  // namespace engine
