#pragma once

#include <array>
#include <map>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/TaskTables.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "protocol/task/TaskMessages.h"
#include "rewards/tasks/TaskEnums.h"

class TaskDetail;

// The task screen: the daily and weekly tabs with their rows, the countdown to the tab's next reset and
// the weekly liveness bar. One at a time, reached through Instance; hidden, not destroyed, when closed.
// Main thread only.
class TaskControl : public engine::Script {
public:
    static constexpr std::string_view kFormName = "TaskControl";
    static constexpr std::string_view kTypeName = "TaskControl";
    static constexpr const char* kTemplate = "Templates/SceneTask";

    static inline engine::Ref<TaskControl> Instance;

    // The next 00:00 of the server clock after `serverTime`, and the next Monday 00:00.
    static std::int32_t NextDay(std::int64_t serverTime);
    static std::int32_t NextMonday(std::int64_t serverTime);

    void OnCreated() override;
    void OnEnabled() override { RefreshLiveness(); }
    void OnStarted() override;
    void OnFrame(float delta) override;
    void OnDisabled() override { OnUnPressMp(0); }
    void OnDestroyed() override;

    void Show();
    void HideTask();
    void TaskButton(std::int32_t index);
    void ReqLivenessMsg();
    void RefreshTask();
    void RefreshWeekTask();
    void RefreshTips();
    void RefreshLiveness();
    void OnPressMp(std::int32_t index);
    void OnUnPressMp(std::int32_t index);

    // UI events.
    void TaskRewardCallback(std::shared_ptr<T_taskBean> row);
    void GetLiveness(std::shared_ptr<const ResLivenessMessage> message);
    void UpdateProgress(std::shared_ptr<const ResLivenessChangeMessage> message);
    void OnDailyTaskRefresh();
    void UpdateTaskProgress();
    // One 0.01 step of the liveness bar toward its target.
    void StartProgress();

    // The tip bubble shown for a box's or a row's press, at an anchor made under `target` `dy` above it.
    void ShowBubbleAt(engine::Transform* target, float dy, engine::Ref<engine::SceneObject>& anchor);
    // A press held on an icon of the screen (or of its boxes and rows, with `screen` the screen up, if any):
    // once it has lasted past `delay` seconds the bubble shows at `target`, unless it already shows.
    static void HoldPress(TaskControl* screen, float delta, bool held, float& heldFor, float delay,
                          engine::Transform* target, float dy, engine::Ref<engine::SceneObject>& anchor);
    // The press ends: the bubble hides and its anchor goes.
    static void EndPress(TaskControl* screen, bool& held, float& heldFor, engine::Ref<engine::SceneObject>& anchor);
    // The box description panel with a text.
    void ShowBoxText(const std::string& text);

    // Set in the template.
    SCREEN_FIELDS(TaskControl,
        (engine::Ref<engine::SceneObject>, TaskCanvas)
        (engine::Ref<engine::SceneObject>, scrollTrans)
        (engine::Ref<engine::Button>, CloseBtn)
        (engine::Ref<engine::SceneObject>, ButtonUp0)
        (engine::Ref<engine::SceneObject>, ButtonUp1)
        (engine::Ref<engine::SceneObject>, ButtonDown0)
        (engine::Ref<engine::SceneObject>, ButtonDown1)
        (engine::Ref<engine::SceneObject>, TaskTips0)
        (engine::Ref<engine::SceneObject>, TaskTips1)
        (engine::Ref<engine::Text>, timeText)
        (engine::Ref<engine::Text>, WeekTime)
        (engine::Ref<engine::Slider>, DailySlider)
        (engine::Ref<engine::Text>, playerLiveness)
        (engine::Ref<engine::SceneObject>, ActiveObj)
        (engine::Ref<engine::Text>, ActiveText)
        (engine::Ref<engine::Image>, activePng)
        (engine::Ref<engine::SceneObject>, TipsBox)
        (engine::Ref<engine::Text>, TipsBoxText)
        (engine::Ref<engine::SceneObject>, itemList)
        (engine::Ref<engine::SceneObject>, sliderBG))

    std::shared_ptr<engine::Template> TaskTemplate;
    std::shared_ptr<engine::Template> WinAwardItem;
    // The liveness boxes by `t_active` id.
    std::map<std::int32_t, engine::Ref<engine::SceneObject>> m_awardMap;
    std::vector<engine::Ref<TaskDetail>> TaskDetailList;
    std::vector<engine::Ref<engine::SceneObject>> tempObjs;
    TaskTabType _mTaskBtnType = TaskTabType::DailyTasks;
    std::int32_t dayLocalTime = 0;
    std::int32_t weeklocalTime = 0;
    std::int32_t nTime = 0;
    std::vector<std::int32_t> mitemNum;
    std::int32_t totalValue = 0;
    std::vector<std::int32_t> isHave;
    float oldValue = 0;
    float newValue = 0;
    // The bar's step target: newValue, but never past a full bar.
    float progressTarget = 0;

    bool isPressMp = false;
    float mpPressTime = 0;
    engine::Ref<engine::Transform> mTarget;
    engine::Ref<engine::SceneObject> tran;

private:
    void RebuildRows(bool weekly);
    void PlaceBoxes();
    void Tab(bool weekly);
    bool registered_ = false;
};

void RegisterTaskControlType();
