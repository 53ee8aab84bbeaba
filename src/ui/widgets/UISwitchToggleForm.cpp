/*
 * Connects a toggle to its picture and two labels and keeps them in line with its value. OnCreated
 * finds the parts and subscribes to onValueChanged, after which each change goes through
 * ChangeStaus. OnStarted sets the labels for the initial value but leaves the picture alone until
 * the first change.
 */
#include "ui/widgets/UISwitchToggleForm.h"

#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/ChildComponent.h"

namespace switch_toggle_detail {

engine::Text* ChildText(const engine::SceneObject* owner, const char* name) {
    return uiparts::ChildComponent<engine::Text>(owner, name);
}

void Show(engine::Text* text, bool shown) {
    // Null is accepted, so a switch without one of the labels still works.
    if (text) text->SetEnabled(shown);
}

}  // namespace switch_toggle_detail

void UISwitchToggleForm::OnCreated() {
    engine::Toggle::OnCreated();
    switchIcon = GetComponent<engine::Image>();
    switchOnSp = CustomResources::GetSpriteByName(std::string(kOnSprite));
    switchOffSp = CustomResources::GetSpriteByName(std::string(kOffSprite));
    OnText = switch_toggle_detail::ChildText(Owner(), "OnText");
    OffText = switch_toggle_detail::ChildText(Owner(), "OffText");
    // The listener holds a Ref instead of this and checks it on each change, so a call that finds
    // no component does nothing.
    engine::Ref<UISwitchToggleForm> self(this);
    onValueChanged
        .AddListener([self](bool on) {
            if (UISwitchToggleForm* form = self.TryGet()) form->ChangeStaus(on);
        })
        .Release();
}

void UISwitchToggleForm::OnStarted() {
    engine::Toggle::OnStarted();
    // isOn can be set before start without a change being signalled, so the labels are matched to
    // it here.
    switch_toggle_detail::Show(OnText, isOn);
    switch_toggle_detail::Show(OffText, !isOn);
    // Which texts the labels carry is not settled: both take the text of the empty key, which is empty.
    const std::string label = LanguageTool::GetTextByKey("");
    if (OnText) OnText->SetText(label);
    if (OffText) OffText->SetText(label);
}

void UISwitchToggleForm::ChangeStaus(bool on) {
    if (switchIcon) switchIcon->SetSprite(on ? switchOnSp : switchOffSp);
    switch_toggle_detail::Show(OnText, on);
    switch_toggle_detail::Show(OffText, !on);
}
