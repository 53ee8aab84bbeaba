/*
 * Opens and closes the notice editor by its mask object, which starts hidden; Save and Cancel both
 * hide it and empty the input, so no draft survives to the next opening.
 */
#include "guild/screens/UIUnionNoticePanel.h"

#include "engine/templates/TemplateFields.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "social/TextRules.h"

void UIUnionNoticePanel::OnCreated() {
    guildforms::OnClick(SaveButton, this, &UIUnionNoticePanel::Save);
    guildforms::OnClick(CanclButton, this, &UIUnionNoticePanel::Cancel);
    uiparts::Show(MaskObj, false);
}

void UIUnionNoticePanel::ShowNotice() { uiparts::Show(MaskObj, true); }

bool UIUnionNoticePanel::IsOpen() const { return guildforms::Shown(MaskObj); }

void UIUnionNoticePanel::Save() {
    engine::TextInput* input = NoticeInput.TryGet();
    // A missing input counts as empty text, which is still sent. Without a guild system nothing is
    // sent, yet the panel closes as usual.
    const std::string text = TextRules::ReplaceSurrogates(input != nullptr ? input->GetText() : std::string());
    if (LabourUnionSystem* system = CurrentLabourUnionSystem()) system->SendNotice(text);
    if (input != nullptr) input->SetText("");
    uiparts::Show(MaskObj, false);
}

void UIUnionNoticePanel::Cancel() {
    uiparts::Show(MaskObj, false);
    if (engine::TextInput* input = NoticeInput.TryGet()) input->SetText("");
}

void RegisterUIUnionNoticePanelTypes() {
    SCREEN_TYPE(UIUnionNoticePanel);
}
