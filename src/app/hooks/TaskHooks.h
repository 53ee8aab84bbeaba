#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/UiForward.h"

class UIBlessForm;
class T_gemStoreResolve;
class UIBoonForm;
class UISignControlForm;

// What the app core calls of the task, achievement, welfare and sign-in layer beyond the systems'
// lifecycle: its screens, the sign-in state the lobby's dots read and the card cells of its reward lists.
// The rewards layer answers.
class TaskHooks {
public:
    virtual ~TaskHooks() = default;
    // taskSystem.InitTaskInfoList: kept for its place in the load order.
    virtual void InitTaskInfoList() = 0;
    // TaskSystem.AchievementInfoMap[kind]: the progress and the claimed reward steps of an achievement
    // kind; none while the task layer holds none.
    struct AchievementRate {
        std::int32_t Rate = 0;
        std::int32_t Reward = 0;
    };
    virtual std::optional<AchievementRate> AchievementInfo(std::int32_t kind) = 0;

    // TaskControl from "Templates/SceneTask"; Instance; Show (the daily tab).
    virtual void OpenTaskControl() = 0;
    virtual bool TaskExists() = 0;
    virtual void TaskShow() = 0;
    // TaskControl.ReqLivenessMsg: the task screen asks for the liveness state again.
    virtual void ReqLivenessMsg() = 0;
    // TaskControl.HideTask on the open screen; false when there is none.
    virtual bool HideTask() = 0;
    // AchievementControl from "Templates/SceneAchievement"; Instance; Show (its last tab).
    virtual void OpenAchievementControl() = 0;
    virtual bool AchievementExists() = 0;
    virtual void AchievementShow() = 0;
    // AchievementControl.CloseAchievement on the open screen; false when there is none.
    virtual bool CloseAchievement() = 0;
    // UIBlessForm from "Templates/UI/UIBlessForm"; OnShow.
    virtual engine::Ref<UIBlessForm> OpenBlessForm() = 0;
    virtual void BlessOnShow(const engine::Ref<UIBlessForm>& form) = 0;
    // UIBoonForm from "Templates/UI/UIBoonForm"; its single instance's Show(page).
    virtual engine::Ref<UIBoonForm> OpenBoonForm() = 0;
    virtual void BoonShow(std::int32_t page) = 0;
    // The card choice form "UI/UISignWeekRewardForm", and its epic-card choice of the newbie offer (the
    // offer's t_gemStore row) on the form just opened.
    virtual void OpenSignWeekRewardForm() = 0;
    virtual void ShowNewPlayerCard(const std::shared_ptr<T_gemStoreResolve>& row) = 0;
    // SignSystem.SignTimes: sign-in days of the round.
    virtual std::int32_t SignTimes() = 0;
    // SignSystem.SignDeal (the current round is dealt with) and SignSystem.SignRounds (its t_signin row).
    virtual bool SignDeal() = 0;
    virtual std::int32_t SignRounds() = 0;
    // The seven-day sign-in form on an object made from the lobby's template; none without the form.
    virtual engine::Ref<UISignControlForm> CreateSignControl(const std::shared_ptr<engine::Template>& formTemplate) = 0;
    // UISignControlForm.RefreshAward.
    virtual void RefreshAward(const engine::Ref<UISignControlForm>& form) = 0;

    // UIIntegrationForm.Instance.UpdateToogle(index): a card box of the points-exchange page was picked (the
    // page records the index and shows that box's mark only).
    virtual void UpdateIntegrationToggle(std::int32_t index) = 0;

    // A card cell of template "UI/UIBlessCardPackItem" under `parent`; none without a parent or template.
    virtual engine::SceneObject* CreateBlessCardPackItem(engine::Transform* parent) = 0;
    // UIBlessCardPackItem.ShowCard on the card cell `cell` (made by CreateBlessCardPackItem), inside the
    // scroll view `scroll`.
    virtual void ShowBlessCardPackItem(engine::SceneObject* cell, std::int32_t cardId, engine::ScrollView* scroll) = 0;
};
