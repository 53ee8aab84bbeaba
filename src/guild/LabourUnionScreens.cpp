// The guild system's side of its screens: opening, hiding and updating the guild home and the editor, and
// what the replies hand to the home screen's chat. Apart from the system's core, so that the system's
// header and state need no screen's declaration and a screen that reads the system does not pull in the rest.
#include "guild/LabourUnionSystem.h"

#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "guild/screens/UIGuildEditorForm.h"
#include "guild/screens/UIGuildFightInfo.h"
#include "guild/screens/UIGuildWeekTaskForm.h"
#include "guild/screens/UILabourUnionForm.h"
#include "social/SocialServices.h"
#include "social/SocialSystem.h"
#include "ui/framework/UIManager.h"

void LabourUnionSystem::Update(float deltaTime) {
    if (labourUnionForm) labourUnionForm->Update(deltaTime);
    if (UIGuildWeekTaskForm* tasks = UIGuildWeekTaskForm::Instance.Get()) {
        if (isUpdateTime && delay > 1.0f) {
            delay = 0;
            tasks->RefreshTime();
        }
        delay += deltaTime;
    }
}

void LabourUnionSystem::Open() {
    if (labourUnionForm) {
        labourUnionForm->RefreshPlayerGuildInfo(PlayerGuildImsg);
        labourUnionForm->Show();
        return;
    }
    if (!UIManager::HasInstance()) return;
    labourUnionForm = UIManager::Instance().Open<UILabourUnionForm>(UILevelDefine::KNone);
}

void LabourUnionSystem::InitLabourUnion() {
    if (labourUnionForm || !UIManager::HasInstance()) return;
    labourUnionForm = UIManager::Instance().Open<UILabourUnionForm>(UILevelDefine::KNone);
    if (labourUnionForm) labourUnionForm->Hide();
}

void LabourUnionSystem::OpenEditorGuildForm() {
    if (editorGuildForm) {
        editorGuildForm->Show();
        return;
    }
    if (!UIManager::HasInstance()) return;
    editorGuildForm = UIManager::Instance().Open<UIGuildEditorForm>(UILevelDefine::KNone);
}

void LabourUnionSystem::Close() {
    if (labourUnionForm) labourUnionForm->Hide();
}

GuildHomeCalls* LabourUnionSystem::HomeScreen() const { return labourUnionForm.get(); }

UIGuildFightInfo* LabourUnionSystem::GetGuildFightInfo(std::int64_t mFightID) const {
    engine::Ref<UIGuildFightInfo> info;
    mDicGuildFightInfo.TryGetValue(mFightID, info);
    return info.TryGet();
}

void LabourUnionSystem::ClearChatItems() {
    mDicGuildFightInfo.Clear();
    if (labourUnionForm) labourUnionForm->ClearChatObj();
    if (SocialSystem* social = CurrentSocialSystem()) social->ClearGuildMess();
    mDicMessageInfo.Clear();
    mMessInfoSendTimes.clear();
}

void LabourUnionSystem::ResGuildBriefInfoMsg(const std::shared_ptr<ResGuildInfoMessage>& msg) {
    if (!msg || !msg->Info() || !msg->Info()->GuildBriefInfo()) return;
    const std::int64_t self = Player::PlayerData ? Player::PlayerData->PlayerId : 0;
    if (msg->Info()->GuildBriefInfo()->BossId() != self) {
        if (labourUnionForm) labourUnionForm->OpenCreateGuildInfoForm();
        return;
    }
    nowGuildInfo = msg->Info();
    if (Player::PlayerData) Player::PlayerData->guildIcon = msg->Info()->GuildBriefInfo()->Icon();
}
