#include "guild/screens/UIUnionNoticePanel.h"

#include "engine/templates/TemplateFields.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "social/TextRules.h"

void UIUnionNoticePanel::OnCreated() {
    if (engine::Button* save = SaveButton.TryGet()) save->onClick.AddPersistentListener(engine::Signal<>::Listener(this, &UIUnionNoticePanel::Save));
    if (engine::Button* cancel = CanclButton.TryGet()) {
        cancel->onClick.AddPersistentListener(engine::Signal<>::Listener(this, &UIUnionNoticePanel::Cancel));
    }
    if (engine::SceneObject* mask = MaskObj.TryGet()) mask->SetActive(false);
}

void UIUnionNoticePanel::ShowNotice() {
    if (engine::SceneObject* mask = MaskObj.TryGet()) mask->SetActive(true);
}

bool UIUnionNoticePanel::IsOpen() const {
    const engine::SceneObject* mask = MaskObj.TryGet();
    return mask != nullptr && mask->ActiveSelf();
}

void UIUnionNoticePanel::Save() {
    engine::TextInput* input = NoticeInput.TryGet();
    const std::string text = TextRules::ReplaceSurrogates(input != nullptr ? input->GetText() : std::string());
    if (LabourUnionSystem* system = CurrentLabourUnionSystem()) system->SendNotice(text);
    if (input != nullptr) input->SetText("");
    if (engine::SceneObject* mask = MaskObj.TryGet()) mask->SetActive(false);
}

void UIUnionNoticePanel::Cancel() {
    if (engine::SceneObject* mask = MaskObj.TryGet()) mask->SetActive(false);
    if (engine::TextInput* input = NoticeInput.TryGet()) input->SetText("");
}

void RegisterUIUnionNoticePanelTypes() {
    SCREEN_TYPE(UIUnionNoticePanel, NoticeInput, SaveButton, CanclButton, MaskObj);
}
