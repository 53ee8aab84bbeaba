#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/core/CallLog.h"
#include "engine/objects/Ref.h"

namespace engine {
class SceneObject;
class ScrollView;
class Template;
class Transform;
}  // namespace engine

class UIBlessForm;
class T_gemStoreResolve;
class UIBoonForm;
class UISignControlForm;

// What the app core calls of the task, achievement, welfare and sign-in layer beyond the systems'
// lifecycle. The achievement screen defaults to its stand-in (created once from its template through
// UIManager.Open); the welfare and sign-in screens belong to the rewards layer: without it the defaults
// record the calls and open nothing.
class TaskHooks {
public:
    virtual ~TaskHooks() = default;
    // taskSystem.InitTaskInfoList: does nothing in the game; kept for its place in the load order.
    virtual void InitTaskInfoList() { CallLog::Add("taskSystem.InitTaskInfoList"); }
    // TaskSystem.AchievementInfoMap[kind]: the progress and the claimed reward steps of an achievement
    // kind; none while the task layer holds none.
    struct AchievementRate {
        std::int32_t Rate = 0;
        std::int32_t Reward = 0;
    };
    virtual std::optional<AchievementRate> AchievementInfo(std::int32_t /*kind*/) { return std::nullopt; }

    // TaskControl from "Templates/SceneTask"; Instance; Show (the daily tab). The task screen belongs to
    // the rewards layer: without it the defaults record the calls and no screen exists.
    virtual void OpenTaskControl() { CallLog::Add("UIManager.Open TaskControl"); }
    virtual bool TaskExists() { return false; }
    virtual void TaskShow() { CallLog::Add("TaskControl.Show"); }
    // TaskControl.ReqLivenessMsg: the task screen asks for the liveness state again.
    virtual void ReqLivenessMsg() { CallLog::Add("TaskControl.ReqLivenessMsg"); }
    // TaskControl.HideTask on the open screen; false when there is none.
    virtual bool HideTask() { return false; }
    // AchievementControl from "Templates/SceneAchievement"; Instance; Show (its last tab). The achievement
    // screen belongs to the rewards layer: without it the defaults record the calls and no screen exists.
    virtual void OpenAchievementControl();
    virtual bool AchievementExists();
    virtual void AchievementShow();
    // AchievementControl.CloseAchievement on the open screen; false when there is none.
    virtual bool CloseAchievement();
    // UIBlessForm from "Templates/UI/UIBlessForm" (the rewards layer's form); OnShow. The defaults record
    // the calls and open nothing.
    virtual engine::Ref<UIBlessForm> OpenBlessForm();
    virtual void BlessOnShow(const engine::Ref<UIBlessForm>& form);
    // UIBoonForm from "Templates/UI/UIBoonForm"; its single instance's Show(page).
    virtual engine::Ref<UIBoonForm> OpenBoonForm();
    virtual void BoonShow(std::int32_t page);
    // The card choice form "UI/UISignWeekRewardForm" of the rewards layer, and its epic-card choice of the
    // newbie offer (the offer's t_gemStore row). The defaults record the calls and open nothing.
    virtual void OpenSignWeekRewardForm() { CallLog::Add("UIManager.Open UISignWeekRewardForm"); }
    virtual void ShowNewPlayerCard(const std::shared_ptr<T_gemStoreResolve>& row);
    // SignSystem.SignTimes: sign-in days of the round.
    virtual std::int32_t SignTimes() { return signTimes; }
    // SignSystem.SignDeal (the current round is dealt with) and SignSystem.SignRounds (its t_signin row).
    virtual bool SignDeal() { return signDeal; }
    virtual std::int32_t SignRounds() { return signRounds; }
    bool signDeal = false;
    std::int32_t signRounds = 0;
    // The seven-day sign-in form on an object made from the lobby's template; none without the form.
    virtual engine::Ref<UISignControlForm> CreateSignControl(const std::shared_ptr<engine::Template>& formTemplate);
    // UISignControlForm.RefreshAward.
    virtual void RefreshAward(const engine::Ref<UISignControlForm>& form);

    std::int32_t signTimes = 0;

    // UIIntegrationForm.Instance.UpdateToogle(index): a card box of the points-exchange page was picked (the
    // page records the index and shows that box's mark only). The page is the rewards layer's; the default
    // records the index.
    virtual void UpdateIntegrationToggle(std::int32_t index) {
        CallLog::Add("UIIntegrationForm.UpdateToogle " + std::to_string(index));
    }

    // A card cell of template "UI/UIBlessCardPackItem" under `parent`. The default makes it from the
    // template when its types are registered, else a bare cell of the same layout (a background and a
    // card anchor); none without a parent.
    virtual engine::SceneObject* CreateBlessCardPackItem(engine::Transform* parent);
    // UIBlessCardPackItem.ShowCard on the card cell `cell` (made by CreateBlessCardPackItem), inside the
    // scroll view `scroll`. The default records the card.
    virtual void ShowBlessCardPackItem(engine::SceneObject* cell, std::int32_t cardId, engine::ScrollView* scroll) {
        (void)scroll;
        if (cell != nullptr) CallLog::Add("UIBlessCardPackItem.ShowCard " + std::to_string(cardId));
    }
};
