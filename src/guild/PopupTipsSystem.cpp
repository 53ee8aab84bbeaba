/*
 * Sorts incoming guild actions into three queues and leaves showing them to the tips form, which
 * holds a back pointer to this system. SetTipsList queues and then goes through StartTips, which
 * opens the form on demand. An action older than ShowTime returns early and starts nothing.
 */
#include "guild/PopupTipsSystem.h"

#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "foundation/FLogger.h"
#include "guild/screens/UIPopupTipsForm.h"
#include "ui/framework/UIManager.h"

void PopupTipsSystem::EnsureForm() {
    if (popupTipsForm || !UIManager::HasInstance()) return;
    popupTipsForm = UIManager::Instance().Open<UIPopupTipsForm>(UILevelDefine::KNone);
    if (popupTipsForm) popupTipsForm->system = this;
}

void PopupTipsSystem::ClearQueues() {
    OwnBehaviorInfoList.clear();
    BehaviorInfoList.clear();
    HonorInfoList.clear();
}

void PopupTipsSystem::Initialize() {
    EnsureForm();
    ClearQueues();
}

void PopupTipsSystem::UnInitialization() {
    ClearQueues();
    // The routine is stopped and the back pointer cleared before the reset, because another holder
    // of the form could keep it alive after this reference is gone.
    if (popupTipsForm) {
        popupTipsForm->StopTips();
        popupTipsForm->system = nullptr;
    }
    popupTipsForm.reset();
}

void PopupTipsSystem::SetTipsList(const std::shared_ptr<GuildActionInfo>& info) {
    if (info) {
        if (info->Time() < ShowTime) return;
        const std::int64_t self = Player::PlayerData ? Player::PlayerData->PlayerId : 0;
        // Types 1 and 2 are split by who acted; any other type goes to the honour queue without
        // looking at the player.
        if (info->Type() == 1 || info->Type() == 2) {
            if (info->PlayerId() != self) {
                // With 20 waiting, 20 > 19 drops the front entry, so the push brings the queue
                // back to 20.
                if (BehaviorInfoList.size() > kMaxMemberActions - 1) BehaviorInfoList.pop_front();
                BehaviorInfoList.push_back(info);
                FLogger::LogError("收到会员的行为提示   ===   " + std::to_string(BehaviorInfoList.size()));
            } else {
                OwnBehaviorInfoList.push_back(info);
                FLogger::LogError("收到自己的行为提示   ===   " + std::to_string(OwnBehaviorInfoList.size()));
            }
        } else {
            HonorInfoList.push_back(info);
            FLogger::LogError("收到会员的荣誉提示   ===   " + std::to_string(HonorInfoList.size()));
        }
    }
    StartTips();
}

void PopupTipsSystem::StartTips() {
    EnsureForm();
    if (popupTipsForm) popupTipsForm->BeginTips();
}

void PopupTipsSystem::StopTips() { ClearQueues(); }
