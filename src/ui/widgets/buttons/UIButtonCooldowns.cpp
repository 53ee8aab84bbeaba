/*
 * Runs button cooldowns on one shared clock, where a testingTime of 0 means idle and a positive
 * value means running. A begin sets the clock and, in the components that own buttons, switches
 * them off; each frame then advances it, and the frame that ends it undoes the begin. The group
 * variant begins on a broadcast event, so it has to register and unregister its handler.
 */
#include "ui/widgets/buttons/UIButtonCooldowns.h"

#include <algorithm>
#include <limits>

#include "engine/objects/SceneObject.h"
#include "engine/runtime/EnumValue.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "ui/tool/ScreenClicks.h"

float ButtonCooldownClock::BeginValue() {
    // Before the first frame the delta is 0, which would read as "no cooldown" and never end it.
    return std::max(engine::Time::Delta(), std::numeric_limits<float>::min());
}

// Starting at 0.2 with a length of 0.5 and deltas of 0.2, the sum is 0.4 (still running), then
// 0.6: it returns true once and the excess 0.1 is dropped. A length of 0 ends on the first call
// after a begin.
bool ButtonCooldownClock::Advance(float& testingTime, float deltaTime, float length) {
    if (testingTime <= 0) return false;
    testingTime += deltaTime;
    if (testingTime < length) return false;
    testingTime = 0;
    return true;
}

void ButtonCooldownClock::Switch(engine::Button* button, bool on, bool tint) {
    // Callers pass TryGet() straight in, so a reference that yields null is skipped here.
    if (!button) return;
    if (tint) {
        if (engine::Image* image = button->image()) image->SetColor(on ? kNormalTint : kDisabledTint);
    }
    button->SetEnabled(on);
}

void UIButtonCD::OnBeginCD() {
    testingTime = ButtonCooldownClock::BeginValue();
    isCD = true;
}

void UIButtonCD::OnFrame(float deltaTime) {
    if (ButtonCooldownClock::Advance(testingTime, deltaTime, CDTime)) isCD = false;
}

void UIButtonAutoCD::OnStarted() {
    if (!button.TryGet()) button = Owner()->GetComponent<engine::Button>();
}

void UIButtonAutoCD::OnBeginCD() {
    // Without this return a repeated begin would set the clock back and keep the button off for
    // longer.
    if (isCD) return;
    testingTime = ButtonCooldownClock::BeginValue();
    isCD = true;
    ButtonCooldownClock::Switch(button.TryGet(), false, false);
}

void UIButtonAutoCD::OnFrame(float deltaTime) {
    if (!ButtonCooldownClock::Advance(testingTime, deltaTime, CDTime)) return;
    isCD = false;
    ButtonCooldownClock::Switch(button.TryGet(), true, false);
}

void UIButtonState::OnStarted() { CallOnClick(button, engine::Ref<UIButtonState>(this), &UIButtonState::OnClick); }

void UIButtonState::OnClick() {
    testingTime = ButtonCooldownClock::BeginValue();
    ButtonCooldownClock::Switch(button.TryGet(), false, true);
}

void UIButtonState::OnFrame(float deltaTime) {
    if (ButtonCooldownClock::Advance(testingTime, deltaTime, CdTime)) {
        ButtonCooldownClock::Switch(button.TryGet(), true, true);
    }
}

void ButtonPublicCD::OnStarted() {
    EventManager::Instance().RegisterEventHandle(engine::EnumValue(UIEventDefine::UIBeginCD),
                                                 Callback<>(engine::Ref<ButtonPublicCD>(this), &ButtonPublicCD::OnBeginCD));
}

void ButtonPublicCD::OnDestroyed() {
    // Asked first so that teardown does not call Instance() when there is no manager. The callback
    // below is built anew from the same object and method as the registered one, and the two must
    // stay in step for the handler to be found.
    if (!EventManager::HasInstance()) return;
    EventManager::Instance().UnRegisterEventHandle(engine::EnumValue(UIEventDefine::UIBeginCD),
                                                   Callback<>(engine::Ref<ButtonPublicCD>(this), &ButtonPublicCD::OnBeginCD));
}

void ButtonPublicCD::OnBeginCD() {
    testingTime = ButtonCooldownClock::BeginValue();
    for (const auto& b : buttonList) ButtonCooldownClock::Switch(b.TryGet(), false, true);
}

void ButtonPublicCD::OnFrame(float deltaTime) {
    if (!ButtonCooldownClock::Advance(testingTime, deltaTime, CdTime)) return;
    for (const auto& b : buttonList) ButtonCooldownClock::Switch(b.TryGet(), true, true);
}
