#include "guild/screens/UICreateGuildForm.h"

#include "config/GameDataEnums.h"
#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "engine/math/Vector3.h"
#include "foundation/EventManager.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/GuildTextChecks.h"
#include "protocol/guild/GuildMessages.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace guildcreateform_detail {

constexpr const char* kChoices[3] = {"joinAny", "joinManager", "joinBoss"};

}  // namespace guildcreateform_detail

void GuildJoinChoices::Find(const engine::SceneObject* root, const std::string& list) {
    for (int i = 0; i < 3; ++i) {
        const std::string at = list + guildcreateform_detail::kChoices[i];
        buttons[i] = guildforms::Element<engine::Button>(root, at);
        marks[i] = guildforms::Node(root, at + "/" + guildcreateform_detail::kChoices[i] + "OnImage");
    }
}

void GuildJoinChoices::Mark(std::int32_t method) const {
    if (method < 0 || method > 2) return;
    for (int i = 0; i < 3; ++i) {
        const float scale = i == method ? 1.0f : 0.0f;
        if (engine::SceneObject* mark = marks[i].TryGet()) mark->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    }
}

void UICreateGuildForm::InitEntity() {
    using namespace guildforms;
    const engine::SceneObject* root = CurrentEntity();
    closeBtn = Element<engine::Button>(root, "BG/closeBtn");
    guildName = Element<engine::TextInput>(root, "BG/up/nameInputBG/guildName");
    guildInfoInput = Element<engine::TextInput>(root, "BG/up/guildInfoBG/guildInfoInput");
    guildIcon = Element<engine::Image>(root, "BG/up/guildIcon");
    guildIconBtn = Element<engine::Button>(root, "BG/up/guildIconBtn");
    joinChoices.Find(root, "BG/down/joinList/");
    createBtn = Element<engine::Button>(root, "BG/down/createBtn");
    material = Element<engine::Image>(root, "BG/down/createBtn/material");
    materialText = Element<engine::Text>(root, "BG/down/createBtn/material/materialText");
    picker = Node(root, "BG/ChoseGuildIcon");
}

void UICreateGuildForm::OnInit() {
    engine::SceneObject* root = CurrentEntity();
    if (root == nullptr) return;
    ment = guildforms::Management(root);
    const std::weak_ptr<UICreateGuildForm> self = std::static_pointer_cast<UICreateGuildForm>(shared_from_this());
    guildforms::OnClick(createBtn, self, &UICreateGuildForm::OnClickCreateGuildBtn);
    guildforms::OnClick(closeBtn, self, &UIBase::Hide);
    guildforms::OnClick(joinChoices.buttons[0], self, &UICreateGuildForm::OnClickJoinAnyBtn);
    guildforms::OnClick(joinChoices.buttons[1], self, &UICreateGuildForm::OnClickJoinManagerBtn);
    guildforms::OnClick(joinChoices.buttons[2], self, &UICreateGuildForm::OnClickJoinBossBtn);
    if (engine::Button* b = guildIconBtn.TryGet()) {
        const engine::Ref<engine::SceneObject> shown = picker;
        b->onClick.AddPersistentListener(engine::Signal<>::Listener([shown] { uiparts::Show(shown, true); }));
    }
    Refresh();
    handlers_.Add(UIEventDefine::UIGuildIcon, Callback<std::int32_t>(self, &UICreateGuildForm::OnClickOKGuildIconBtn));
}

void UICreateGuildForm::OnShow() {
    guildforms::HideOnBack(ment, *this);
    Refresh();
}

void UICreateGuildForm::OnDestroy() { handlers_.Clear(); }

void UICreateGuildForm::Refresh() {
    if (const auto cost = LabourUnionSystem::CreationCost()) {
        if (engine::Image* icon = material.TryGet()) icon->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(cost->kind)));
        uiparts::SetText(materialText, std::to_string(cost->amount));
    }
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

void UICreateGuildForm::OnClickOKGuildIconBtn(std::int32_t num) {
    currentIcon = num;
    guildforms::SetGuildIcon(guildIcon, num);
    uiparts::Show(picker, false);
}
