#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/core/LogicSystem.h"
#include "config/tables/TaskTables.h"
#include "hashmap/Map.h"
#include "net/hooks/TaskHook.h"
#include "protocol/task/TaskMessages.h"
#include "protocol/task/TaskRecords.h"
#include "rewards/tasks/TaskEnums.h"

// The store of the player's daily tasks, weekly tasks and achievements as the server reports them
// (GameCenter.taskSystem): their `t_task` rows in display order, their progress, the tasks whose tier can
// be claimed, and the lobby's task and achievement red dots. Fed by the main link's handlers through
// TaskHook; the screens read it and listen to the UI events it broadcasts. Main thread only.
class TaskSystem : public LogicSystem, public TaskHook {
public:
    using RowPtr = std::shared_ptr<T_taskBean>;
    using InfoPtr = std::shared_ptr<TaskInfo>;

    // What the store drives of the lobby and the campaign screens. An empty member goes to the real
    // screens: GameMain.Instance for the red dots, the PvE hooks for the campaign map and scene.
    struct Neighbours {
        std::function<void(bool)> showAndHideTaskTip;
        std::function<void(bool)> showAndHideAchievementTip;
    };
    static inline Neighbours Lobby;
    static void ResetStatics();

    // ---- lifecycle ----
    void Initialization() override {}
    void Update() override {}
    void Update(float) override {}
    void UnInitialization() override;
    void InitTaskInfoList() {}

    // ---- the server's messages ----
    void SetTaskInfo(std::shared_ptr<const ResTaskInfoMessage> message) override;
    void TaskChange(std::shared_ptr<const ResTaskChangeMessage> message) override;
    void TaskRewardMessage(std::shared_ptr<const ResTaskRewardMessage> message) override;
    void DeleteTask(std::shared_ptr<const ResDeleteTaskMessage> message) override;
    void LivenessInfoRefresh(std::shared_ptr<const ResLivenessMessage> message) override;
    void GetLivenessRewardCallBack(std::shared_ptr<const ResLivenessRewardMessage> message) override;

    // ---- claimable checks and red dots ----
    // Adds a daily or weekly task whose current tier is claimable to its set; never removes one.
    void Refresh(const T_taskBean& task);
    // Refresh, then the lobby's task red dot.
    void RefreshTaskTip(const T_taskBean& task);
    void RefreshTask();
    void ShowTaskTip();
    void ShowAchievementTip();
    // Builds the achievement index from the whole `t_task` table; nothing in the client calls it.
    void InitAchievementList();

    // ---- reads ----
    RowPtr GetDailyTaskBean(std::int32_t i) const;
    RowPtr GetWeekTasksBean(std::int32_t i) const;
    Map<TaskSubdivideType, RowPtr>& DailyTasksMap() { return dailyTasksMap; }
    const std::vector<TaskSubdivideType>& DailyTasksList() const { return dailyTasksList; }
    const std::vector<TaskSubdivideType>& WeekTasksList() const { return weekTasksList; }
    Map<TaskSubdivideType, RowPtr>& WeekTasksMap() { return weekTasksMap; }
    Map<TaskSubdivideType, InfoPtr>& TaskInfoMap() { return taskInfoMap; }
    Map<TaskType, std::shared_ptr<std::vector<TaskSubdivideType>>>& AchievementMemoryMap() {
        return achievementMemoryMap;
    }
    Map<TaskSubdivideType, RowPtr>& AchievementMap() { return achievementMap; }
    Map<TaskSubdivideType, InfoPtr>& AchievementInfoMap() { return achievementInfoMap; }
    const std::vector<InfoPtr>& TaskList() const { return taskList; }
    std::int32_t TaskRace() const { return taskRace; }
    std::int32_t AchievementFinishTotal() const { return achievementFinishTotal; }

    // Whether `info`'s current tier of `task` is claimable (none counts as no progress).
    static bool IsClaimable(const T_taskBean& task, const TaskInfo* info);

    std::set<TaskSubdivideType> AvailableTask;
    std::set<TaskSubdivideType> WeekAvailableTask;
    Map<TaskType, bool> mAchievement;
    bool IsAchieveMentTips = false;

private:
    void Rebuild(const ResTaskInfoMessage& message);
    // Empties the lists, maps and the tier total; the claimable sets stay.
    void ClearLists();
    // The category's id list in achievementMemoryMap, made empty for the first achievement of a category.
    std::vector<TaskSubdivideType>& CategoryList(TaskType category);
    void ComputeRedDots(TaskType category);
    void SetTaskRedDot();
    void RefreshWarMap();

    std::vector<InfoPtr> taskList;
    std::int32_t taskRace = 0;
    Map<TaskSubdivideType, RowPtr> dailyTasksMap;
    std::vector<TaskSubdivideType> dailyTasksList;
    Map<TaskSubdivideType, RowPtr> weekTasksMap;
    std::vector<TaskSubdivideType> weekTasksList;
    Map<TaskSubdivideType, InfoPtr> taskInfoMap;
    Map<TaskType, std::shared_ptr<std::vector<TaskSubdivideType>>> achievementMemoryMap;
    Map<TaskSubdivideType, RowPtr> achievementMap;
    Map<TaskSubdivideType, InfoPtr> achievementInfoMap;
    std::int32_t achievementFinishTotal = 0;
};
