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

void UIGuildEditorForm::InitEntity() {
    using namespace guildforms;
    const engine::SceneObject* root = CurrentEntity();
    closeBtn = Element<engine::Button>(root, "BG/closeBtn");
    guildTitleText = Element<engine::Text>(root, "BG/up/guildTitleImage/guildTitleText");
    guildIcon = Element<engine::Image>(root, "BG/up/guildIcon");
    guildIconFrame = Element<engine::Image>(root, "BG/up/guildIconFrame");
    editIcon = Element<engine::Button>(root, "BG/up/editIcon");
    guildInfoInput = Element<engine::TextInput>(root, "BG/up/guildInfoBG/guildInfoInput");
    joinChoices.Find(root, "BG/down/joinList/");
    saveBtn = Element<engine::Button>(root, "BG/down/saveBtn");
    picker = Node(root, "BG/ChoseGuildIcon");
}

void UIGuildEditorForm::OnInit() {
    engine::SceneObject* root = CurrentEntity();
    if (root == nullptr) return;
    UIManagement* management = root->GetComponent<UIManagement>();
    if (management == nullptr) management = root->AddComponent<UIManagement>();
    ment = engine::Ref<UIManagement>(management);
    const std::weak_ptr<UIGuildEditorForm> self = std::static_pointer_cast<UIGuildEditorForm>(shared_from_this());
    const auto bind = [self](const engine::Ref<engine::Button>& button, auto action) {
        if (engine::Button* b = button.TryGet()) {
            b->onClick.AddPersistentListener(engine::Signal<>::Listener([self, action] {
                if (auto form = self.lock()) action(*form);
            }));
        }
    };
    bind(saveBtn, [](UIGuildEditorForm& f) { f.OnClickSaveBtn(); });
    bind(closeBtn, [](UIGuildEditorForm& f) { f.Hide(); });
    for (std::int32_t i = 0; i < 3; ++i) bind(joinChoices.buttons[i], [i](UIGuildEditorForm& f) { f.Choose(i); });
    bind(editIcon, [](UIGuildEditorForm& f) { guildforms::SetActive(f.picker, true); });
    Refresh();
    const Delegate handler = Callback<std::int32_t>(self, &UIGuildEditorForm::OnClickOKGuildIconBtn);
    handlers_.emplace_back(UIEventDefine::UIGuildIcon, handler);
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIGuildIcon, handler);
}

void UIGuildEditorForm::OnShow() {
    if (UIManagement* management = ment.TryGet()) {
        const std::weak_ptr<UIBase> weak = weak_from_this();
        management->SetOpenAction(Callback<>([weak] {
            if (auto self = weak.lock()) self->Hide();
        }));
    }
    Refresh();
}

void UIGuildEditorForm::OnDestroy() {
    if (EventManager::HasInstance()) {
        for (const auto& [id, handler] : handlers_) EventManager::Instance().UnRegisterEventHandle(id, handler);
    }
    handlers_.clear();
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
    guildforms::SetText(guildTitleText, brief->GuildName());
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

void UIGuildEditorForm::ShowIcon(std::int32_t num) {
    currentIcon = num;
    if (SrcFactory::t_unionPicContainer && guildIcon) {
        if (auto pic = SrcFactory::t_unionPicContainer->GetBean(num)) {
            guildIcon->SetSprite(CustomResources::GetSpriteByName("UI/union/" + pic->Pic_1()));
        }
    }
}

void UIGuildEditorForm::OnClickOKGuildIconBtn(std::int32_t num) {
    ShowIcon(num);
    guildforms::SetActive(picker, false);
}

void UIGuildEditorForm::OnClickSaveBtn() {
    const std::string introduce = guildInfoInput ? guildInfoInput->GetText() : std::string();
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
    if (system->nowGuildInfo && system->nowGuildInfo->GuildBriefInfo()) {
        system->nowGuildInfo->GuildBriefInfo()->JoinMethod(choiceMethod);
    }
    Hide();
}
