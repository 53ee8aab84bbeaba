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

void TaskHooks::OpenAchievementControl() { OpenScreen<AchievementControl>(); }

bool TaskHooks::AchievementExists() { return static_cast<bool>(AchievementControl::Instance); }

void TaskHooks::AchievementShow() {
    if (AchievementControl* achievement = AchievementControl::Instance.TryGet()) achievement->Show();
}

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
