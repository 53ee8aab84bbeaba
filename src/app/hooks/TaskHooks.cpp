/*
 * Records calls for the achievement, bless, boon and sign-in screens in CallLog and answers them
 * with fixed results: the achievement queries return false and the form openers return an empty
 * Ref, so callers must cope with having no form. Of the TaskHooks methods here, only
 * CreateBlessCardPackItem builds a scene object.
 */
#include "app/hooks/TaskHooks.h"

#include <string>

#include "config/tables/ShopTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManager.h"
#include "ui/tool/UITool.h"

namespace {

// T must supply kFormName for the trace and kTemplate for the UIManager; the call is traced before
// the form is opened.
template <class T>
T* OpenScreen() {
    CallLog::Add("UIManager.Open " + std::string(T::kFormName));
    return UIManager::Instance().Open<T>(UILevelDefine::KNone, T::kTemplate);
}

}  // namespace

engine::SceneObject* TaskHooks::CreateBlessCardPackItem(engine::Transform* parent) {
    if (parent == nullptr) return nullptr;
    if (engine::SceneObject* cell = UITool::CreateObject(CustomResources::GetTemplateByName("UI/UIBlessCardPackItem"), parent))
        return cell;
    CallLog::Add("UIBlessCardPackItem bare cell");
    // Reached when the template yields no object. The cell is then built by hand with the children
    // "Bg" and "cardTran", so a non-null parent still gets a cell.
    engine::SceneObject* cell = engine::SceneObject::CreateUi("UIBlessCardPackItem");
    cell->GetTransform()->SetParent(parent, false);
    for (const char* child : {"Bg", "cardTran"}) engine::SceneObject::CreateUi(child)->GetTransform()->SetParent(cell->GetTransform(), false);
    return cell;
}

void TaskHooks::OpenAchievementControl() { CallLog::Add("UIManager.Open AchievementControl"); }

bool TaskHooks::AchievementExists() { return false; }

void TaskHooks::AchievementShow() { CallLog::Add("AchievementControl.Show"); }

bool TaskHooks::CloseAchievement() { return false; }

engine::Ref<UIBlessForm> TaskHooks::OpenBlessForm() {
    CallLog::Add("UIManager.Open UIBlessForm");
    return {};
}

void TaskHooks::BlessOnShow(const engine::Ref<UIBlessForm>&) { CallLog::Add("UIBlessForm.OnShow"); }

engine::Ref<UIBoonForm> TaskHooks::OpenBoonForm() {
    CallLog::Add("UIManager.Open UIBoonForm");
    return {};
}

void TaskHooks::ShowNewPlayerCard(const std::shared_ptr<T_gemStoreResolve>& row) {
    CallLog::Add("UISignWeekRewardForm.ShowNewPlayerCard " + (row ? row->Id() : std::string("<none>")));
}

void TaskHooks::BoonShow(std::int32_t page) { CallLog::Add("UIBoonForm.Show " + std::to_string(page)); }

engine::Ref<UISignControlForm> TaskHooks::CreateSignControl(const std::shared_ptr<engine::Template>&) {
    CallLog::Add("UISignControlForm.Create");
    return {};
}

void TaskHooks::RefreshAward(const engine::Ref<UISignControlForm>&) { CallLog::Add("UISignControlForm.RefreshAward"); }
