#include "app/hooks/TaskHooks.h"

#include <string>

#include "app/lobby/standins/RewardScreens.h"
#include "ui/framework/UIManager.h"

namespace {

template <class T>
T* OpenScreen() {
    CallLog::Add("UIManager.Open " + std::string(T::kFormName));
    return UIManager::Instance().Open<T>(UILevelDefine::KNone, T::kTemplate);
}

}  // namespace

void TaskHooks::OpenAchievementControl() { CallLog::Add("UIManager.Open AchievementControl"); }

bool TaskHooks::AchievementExists() { return false; }

void TaskHooks::AchievementShow() { CallLog::Add("AchievementControl.Show"); }

bool TaskHooks::CloseAchievement() { return false; }

engine::Ref<UIBlessForm> TaskHooks::OpenBlessForm() {
    CallLog::Add("UIManager.Open UIBlessForm");
    return {};
}

void TaskHooks::BlessOnShow(const engine::Ref<UIBlessForm>&) { CallLog::Add("UIBlessForm.OnShow"); }

UIBoonForm* TaskHooks::OpenBoonForm() { return OpenScreen<UIBoonForm>(); }

void TaskHooks::BoonShow(std::int32_t page) {
    if (UIBoonForm* boon = UIBoonForm::Instance.TryGet()) boon->Show(page);
}

void TaskHooks::RefreshAward(UISignControlForm* form) {
    if (form != nullptr) form->RefreshAward();
}
