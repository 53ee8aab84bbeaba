/*
 * Runs the form that founds a guild, from resetting its inputs to sending the request. The join
 * buttons go through Choose, and the create button checks both texts again before it sends
 * anything. The two result flags are shared between the checks and the create handler.
 */
#include "guild/screens/UICreateGuildForm.h"

#include "config/GameDataEnums.h"
#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "foundation/EventManager.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/GuildTextChecks.h"
#include "protocol/guild/GuildMessages.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

void UICreateGuildForm::OnInit() {
    const std::weak_ptr<UICreateGuildForm> self = BindProfile(guildIconBtn);
    // An expired handle means the shared profile set-up gave no form to bind to, so the create
    // button gets no handler.
    if (!self.expired()) guildforms::OnClick(createBtn, self, &UICreateGuildForm::OnClickCreateGuildBtn);
}

void UICreateGuildForm::Refresh() {
    // Without a configured cost the icon and amount stay as they are.
    if (const auto cost = LabourUnionSystem::CreationCost()) {
        if (engine::Image* icon = material.TryGet()) icon->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(cost->kind)));
        uiparts::SetText(materialText, std::to_string(cost->amount));
    }
    // Back to join method 0, mark included. The picked icon is not reset.
    OnClickJoinAnyBtn();
    if (engine::TextInput* input = guildName.TryGet()) input->SetText("");
    if (engine::TextInput* input = guildInfoInput.TryGet()) input->SetText("");
}

void UICreateGuildForm::Choose(std::int32_t method) {
    joinMethod = method;
    joinChoices.Mark(method);
}

void UICreateGuildForm::CheckGuildName(const std::string& text) { isNameRight = guildtextchecks::CheckGuildName(text); }

void UICreateGuildForm::CheckGuildInfo(const std::string& text) { isInfoRight = guildtextchecks::CheckGuildInfo(text); }

void UICreateGuildForm::OnClickCreateGuildBtn() {
    const std::string name = guildName ? guildName->GetText() : std::string();
    const std::string introduce = guildInfoInput ? guildInfoInput->GetText() : std::string();
    // Both checks run before either result is read, so two bad texts show two boxes.
    CheckGuildName(name);
    CheckGuildInfo(introduce);
    if (!isNameRight || !isInfoRight) return;
    ReqCreateGuildMessage request;
    request.Icon(currentIcon);
    request.Introduce(introduce);
    request.JoinMethod(joinMethod);
    request.Name(name);
    LabourUnionSystem::Send(request);
}
