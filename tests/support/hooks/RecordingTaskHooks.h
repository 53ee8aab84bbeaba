/*
 * Answers TaskHooks from three fields, fixed values and the call log, and builds real scene
 * objects only for card cells. Opening a screen changes no state: the exists queries stay false
 * afterwards, and the open calls that return a form give an empty handle. A test steers the
 * sign-in answers by writing the fields before the caller reads them, then compares the log.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <optional>
#include <string>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TaskHooks.h"
#include "config/tables/ShopTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

// The rewards layer as tests of its callers see it: every screen request is recorded in the call log and
// opens nothing, the sign-in state is what the test sets in the fields, and the card cells are made from
// their template when it is registered, else as a bare cell of the same layout.
class RecordingTaskHooks : public TaskHooks {
public:
    // The double the test installed in the slot; a test that reads its fields without installing it fails.
    static RecordingTaskHooks& Current() {
        auto* installed = dynamic_cast<RecordingTaskHooks*>(AppHook<TaskHooks>::Installed());
        if (installed == nullptr) throw std::logic_error("no RecordingTaskHooks is installed");
        return *installed;
    }
    void InitTaskInfoList() override { CallLog::Add("taskSystem.InitTaskInfoList"); }
    // No id has a record, which a caller can tell apart from a record holding zeros.
    std::optional<AchievementRate> AchievementInfo(std::int32_t) override { return std::nullopt; }
    void OpenTaskControl() override { CallLog::Add("UIManager.Open TaskControl"); }
    bool TaskExists() override { return false; }
    void TaskShow() override { CallLog::Add("TaskControl.Show"); }
    void ReqLivenessMsg() override { CallLog::Add("TaskControl.ReqLivenessMsg"); }
    bool HideTask() override { return false; }
    void OpenAchievementControl() override { CallLog::Add("UIManager.Open AchievementControl"); }
    bool AchievementExists() override { return false; }
    void AchievementShow() override { CallLog::Add("AchievementControl.Show"); }
    // Returns false without a log line, so a test cannot see from the log that a close was tried.
    bool CloseAchievement() override { return false; }
    engine::Ref<UIBlessForm> OpenBlessForm() override {
        CallLog::Add("UIManager.Open UIBlessForm");
        return {};
    }
    // Logged without checking the handle. OpenBlessForm returns an empty one, so a check would
    // lose the line for callers that pass it on.
    void BlessOnShow(const engine::Ref<UIBlessForm>&) override { CallLog::Add("UIBlessForm.OnShow"); }
    engine::Ref<UIBoonForm> OpenBoonForm() override {
        CallLog::Add("UIManager.Open UIBoonForm");
        return {};
    }
    void BoonShow(std::int32_t page) override { CallLog::Add("UIBoonForm.Show " + std::to_string(page)); }
    void OpenSignWeekRewardForm() override { CallLog::Add("UIManager.Open UISignWeekRewardForm"); }
    void ShowNewPlayerCard(const std::shared_ptr<T_gemStoreResolve>& row) override {
        CallLog::Add("UISignWeekRewardForm.ShowNewPlayerCard " + (row ? row->Id() : std::string("<none>")));
    }
    std::int32_t SignTimes() override { return signTimes; }
    bool SignDeal() override { return signDeal; }
    std::int32_t SignRounds() override { return signRounds; }
    engine::Ref<UISignControlForm> CreateSignControl(const std::shared_ptr<engine::Template>&) override {
        CallLog::Add("UISignControlForm.Create");
        return {};
    }
    void RefreshAward(const engine::Ref<UISignControlForm>&) override { CallLog::Add("UISignControlForm.RefreshAward"); }
    void UpdateIntegrationToggle(std::int32_t index) override {
        CallLog::Add("UIIntegrationForm.UpdateToogle " + std::to_string(index));
    }
    engine::SceneObject* CreateBlessCardPackItem(engine::Transform* parent) override {
        // Without a parent no cell is made and nothing is logged.
        if (parent == nullptr) return nullptr;
        // A null result, not an error, leads on to the bare cell. The template path adds no line
        // of its own, so the line below shows which path was taken.
        if (engine::SceneObject* cell = UITool::CreateObject(CustomResources::GetTemplateByName("UI/UIBlessCardPackItem"), parent))
            return cell;
        CallLog::Add("UIBlessCardPackItem bare cell");
        engine::SceneObject* cell = engine::SceneObject::CreateUi("UIBlessCardPackItem");
        cell->GetTransform()->SetParent(parent, false);
        // Attaches "Bg" first and then "cardTran", both directly under the cell; the bare cell
        // gets no further children here.
        for (const char* child : {"Bg", "cardTran"})
            engine::SceneObject::CreateUi(child)->GetTransform()->SetParent(cell->GetTransform(), false);
        return cell;
    }
    void ShowBlessCardPackItem(engine::SceneObject* cell, std::int32_t cardId, engine::ScrollView*) override {
        // Accepts the null that CreateBlessCardPackItem returns for a missing parent and logs
        // nothing then. Card 12 on a real cell logs "UIBlessCardPackItem.ShowCard 12".
        if (cell != nullptr) CallLog::Add("UIBlessCardPackItem.ShowCard " + std::to_string(cardId));
    }

    // No method of this class writes these three fields, so a fresh double answers false, 0 and 0
    // until the test assigns them.
    bool signDeal = false;
    std::int32_t signRounds = 0;
    std::int32_t signTimes = 0;
};
