/*
 * Fills the guild editor from the system's nowGuildInfo record and sends the edited result back as
 * one request. Refresh copies the record into the elements and fields, Choose changes the join
 * method, and the save handler reads the fields back together with the typed text. Nothing is sent
 * before saving.
 */
#include "guild/screens/UIGuildEditorForm.h"

#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/GuildTextChecks.h"
#include "protocol/guild/GuildRecords.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/tool/TemplateParts.h"

void UIGuildEditorForm::OnInit() {
    const std::weak_ptr<UIGuildEditorForm> self = BindProfile(editIcon);
    // An expired handle means there is no form to bind to, so the save button is left alone.
    if (!self.expired()) guildforms::OnClick(saveBtn, self, &UIGuildEditorForm::OnClickSaveBtn);
}

void UIGuildEditorForm::Choose(std::int32_t method) {
    choiceMethod = method;
    joinChoices.Mark(method);
}

void UIGuildEditorForm::Refresh() {
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    if (system == nullptr || !system->nowGuildInfo) return;
    const GuildInfo& info = *system->nowGuildInfo;
    guildID = info.GuildId();
    if (engine::TextInput* input = guildInfoInput.TryGet()) input->SetText(info.Introduce());
    const auto& brief = info.GuildBriefInfo();
    if (!brief) return;
    uiparts::SetText(guildTitleText, brief->GuildName());
    // The level is looked up as it is; a level without a row leaves the frame.
    if (auto row = SrcFactory::t_unionContainer ? SrcFactory::t_unionContainer->GetBean(brief->GuildLevel()) : nullptr) {
        if (engine::Image* frame = guildIconFrame.TryGet()) frame->SetSprite(CustomResources::GetSpriteByName("UI/union/" + row->Pic_1()));
    } else {
        FLogger::LogWarning("UIGuildEditorForm: no t_union row for level " + std::to_string(brief->GuildLevel()));
    }
    ShowIcon(brief->Icon());
    choiceMethod = brief->JoinMethod();
    joinChoices.Mark(choiceMethod);
}

void UIGuildEditorForm::OnClickSaveBtn() {
    const std::string introduce = guildInfoInput ? guildInfoInput->GetText() : std::string();
    // The check runs before the request is built, and a failed one leaves the form open with the
    // typed text still in it.
    isInfoRight = guildtextchecks::CheckGuildInfo(introduce);
    if (!isInfoRight) return;
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    if (system == nullptr) return;
    ReqUpdateGuildInfoMessage request;
    request.Icon(currentIcon);
    request.GuildId(guildID);
    request.Introduce(introduce);
    request.JoinMethod(choiceMethod);
    request.Notice(system->myGuildInfo ? system->myGuildInfo->Notice() : std::string());
    request.Name(guildTitleText ? guildTitleText->GetText() : std::string());
    LabourUnionSystem::Send(request);
    // The local record takes the new join method at once, so opening the form again shows it
    // without waiting for a fresh record. The introduction and the icon are not written back here.
    if (system->nowGuildInfo && system->nowGuildInfo->GuildBriefInfo()) {
        system->nowGuildInfo->GuildBriefInfo()->JoinMethod(choiceMethod);
    }
    Hide();
}
