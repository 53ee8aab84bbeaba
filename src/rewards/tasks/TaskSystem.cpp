/*
 * Keeps the player's task and achievement progress and tells the screens when it changes. A full
 * task list rebuilds the maps and ordered id lists by joining each progress record with its t_task
 * row; later messages change, delete or claim one task in those maps. Daily and weekly tasks keep
 * their records in taskInfoMap, while achievements use achievementInfoMap and one id list per
 * category. IsClaimable decides what can be claimed, and its answers feed the two claimable sets
 * and the achievement flags behind the red dots. Handlers update the store before they broadcast,
 * because listeners may read it back.
 */
#include "rewards/tasks/TaskSystem.h"

#include <algorithm>
#include <exception>

#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/TaskHooks.h"
#include "app/lobby/LobbyView.h"
#include "config/SrcFactory.h"
#include "engine/runtime/Errors.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "rewards/achievements/AchievementFunc.h"

namespace tasksystem_detail {

// Gives null while the table is not loaded, for handlers that can go on without a row; RequireRow
// throws in that case.
TaskSystem::RowPtr FindRow(std::int32_t id) {
    return SrcFactory::t_taskContainer ? SrcFactory::t_taskContainer->GetBean(id) : nullptr;
}

// The rebuild treats a table that is not loaded as a failure of the whole message, like any other
// exception inside it.
TaskSystem::RowPtr RequireRow(std::int32_t id) {
    if (!SrcFactory::t_taskContainer) throw engine::InvalidOperationError("the t_task table is not loaded");
    return SrcFactory::t_taskContainer->GetBean(id);
}

TaskSubdivideType Id(const T_taskBean& row) { return static_cast<TaskSubdivideType>(row.Id()); }

// Rows of equal index keep the order they came in.
void SortByIndex(std::vector<TaskSystem::RowPtr>& rows) {
    // The comparison dereferences both rows, so the list must hold no null.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TaskSystem::RowPtr& a, const TaskSystem::RowPtr& b) { return a->Index() < b->Index(); });
}

// Takes a copy of the rows in the map's walk order, so that the map can be cleared and refilled
// from it.
std::vector<TaskSystem::RowPtr> RowsOf(const Map<TaskSubdivideType, TaskSystem::RowPtr>& map) {
    std::vector<TaskSystem::RowPtr> rows;
    rows.reserve(static_cast<std::size_t>(map.Count()));
    for (const auto& pair : map) rows.push_back(pair.Value);
    return rows;
}

// Clears `map` and adds `rows` back in their order, which the map's walk then keeps.
void Refill(Map<TaskSubdivideType, TaskSystem::RowPtr>& map, const std::vector<TaskSystem::RowPtr>& rows,
            std::vector<TaskSubdivideType>* ids) {
    // The rows must be a separate copy, since the map is emptied first. The ids are appended, so
    // the caller's list has to be empty beforehand, as ClearLists leaves it.
    map.Clear();
    for (const TaskSystem::RowPtr& row : rows) {
        map.Add(Id(*row), row);
        if (ids != nullptr) ids->push_back(Id(*row));
    }
}

void ShowFailure(const std::string& text) {
    // Without an installed message box hook the failure passes unseen.
    if (auto boxes = Hook<MessageBoxHook>::Get()) boxes->ShowMessage("brul_提示", text, true, 1, {}, {}, "", "");
}

void EndLoading() {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
}

void ShowReward(const std::vector<std::shared_ptr<Reward>>& rewards) {
    if (auto boxes = Hook<MessageBoxHook>::Get()) boxes->ShowReward(rewards, {}, {}, true);
}

bool IsDailyOrWeekly(std::int32_t type) {
    return type == static_cast<std::int32_t>(TaskType::DailyTasks) || type == static_cast<std::int32_t>(TaskType::WeekTask);
}

// Row `i` of a task list, looked up in its map; none outside the list or for an id the map lacks.
TaskSystem::RowPtr RowAt(const std::vector<TaskSubdivideType>& list,
                         const Map<TaskSubdivideType, TaskSystem::RowPtr>& rows, std::int32_t i) {
    // The check for a negative index comes first, because the cast would turn it into a huge
    // number.
    if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return nullptr;
    TaskSystem::RowPtr row;
    rows.TryGetValue(list[static_cast<std::size_t>(i)], row);
    return row;
}

}  // namespace tasksystem_detail

using tasksystem_detail::FindRow;
using tasksystem_detail::Id;

// Drops the installed lobby callbacks, after which the red dots go to the current LobbyView again.
void TaskSystem::ResetStatics() { Lobby = Neighbours{}; }

// Tells whether the current tier is complete. With tiers {3, 6}, rate 4 and reward 0 give true,
// reward 1 gives false because 4 is below 6, and reward 2 gives false because no tier is left. A
// missing record counts as rate 0 and reward 0.
bool TaskSystem::IsClaimable(const T_taskBean& task, const TaskInfo* info) {
    const std::int32_t rate = info != nullptr ? info->Rate() : 0;
    const std::int32_t reward = info != nullptr ? info->Reward() : 0;
    const std::vector<std::int32_t>& times = task.TaskTimesList();
    if (reward < 0 || static_cast<std::size_t>(reward) >= times.size()) return false;
    return rate >= times[static_cast<std::size_t>(reward)];
}

// ---- the full task list ----

void TaskSystem::SetTaskInfo(std::shared_ptr<const ResTaskInfoMessage> message) {
    // A failure is logged and goes no further, so the tips below are still updated. A null message
    // leaves the old lists in place; an exception inside Rebuild leaves what was filled before it.
    try {
        if (!message) throw engine::ArgumentNullError("message");
        Rebuild(*message);
    } catch (const std::exception& ex) {
        FLogger::LogError(std::string("ex ") + ex.what());
    }
    RefreshTask();
    ShowTaskTip();
}

// Empties what a task list message rebuilds. The two claimable sets are not touched here:
// UnInitialization empties them and TaskDetail::Refresh takes out single ids.
void TaskSystem::ClearLists() {
    achievementMemoryMap.Clear();
    achievementMap.Clear();
    achievementInfoMap.Clear();
    taskInfoMap.Clear();
    dailyTasksList.clear();
    weekTasksList.clear();
    dailyTasksMap.Clear();
    weekTasksMap.Clear();
    achievementFinishTotal = 0;
}

// Creates the category's list on first use. The reference is good only until ClearLists drops the
// map's entry, so it must not be kept across a rebuild.
std::vector<TaskSubdivideType>& TaskSystem::CategoryList(TaskType category) {
    std::shared_ptr<std::vector<TaskSubdivideType>> list;
    if (!achievementMemoryMap.TryGetValue(category, list) || !list) {
        list = std::make_shared<std::vector<TaskSubdivideType>>();
        achievementMemoryMap.SetItem(category, list);
    }
    return *list;
}

// Sorts the records into weekly, daily and achievement maps first, then orders each group by the
// rows' index. Records without a t_task row are skipped.
void TaskSystem::Rebuild(const ResTaskInfoMessage& message) {
    ClearLists();
    taskList = message.Tasks();

    for (const InfoPtr& info : message.Tasks()) {
        if (!info) continue;
        RowPtr row = tasksystem_detail::RequireRow(info->TaskId());
        if (!row) continue;
        const TaskSubdivideType id = Id(*row);
        if (row->TaskType() == static_cast<std::int32_t>(TaskType::WeekTask)) {
            if (!weekTasksMap.ContainsKey(id)) weekTasksMap.Add(id, row);
        } else if (row->TaskType() == static_cast<std::int32_t>(TaskType::DailyTasks)) {
            if (!dailyTasksMap.ContainsKey(id)) dailyTasksMap.Add(id, row);
        } else {
            // A repeated id keeps its first record. Daily and weekly records are not stored in
            // this loop; the ordering step below adds them.
            if (!achievementInfoMap.ContainsKey(id)) achievementInfoMap.Add(id, info);
            if (!achievementMap.ContainsKey(id)) {
                achievementMap.Add(id, row);
                // Counts tiers and not tasks: an achievement with tiers {3, 6} adds 2. It sits
                // inside the check so that a repeated id is counted once.
                achievementFinishTotal += static_cast<std::int32_t>(row->TaskTimesList().size());
            }
            std::vector<TaskSubdivideType>& list = CategoryList(static_cast<TaskType>(row->TaskType()));
            if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
        }
    }

    // The first record of each id is the one kept.
    const auto firstInfo = [&message](TaskSubdivideType id) -> InfoPtr {
        for (const InfoPtr& info : message.Tasks()) {
            if (info && info->TaskId() == static_cast<std::int32_t>(id)) return info;
        }
        return nullptr;
    };
    // Sorts one map, rebuilds its id list to match and files each id's record. Rows with indexes
    // 5, 2, 2 come out as 2, 2, 5, the two equal ones in their earlier order.
    const auto order = [&](Map<TaskSubdivideType, RowPtr>& map, std::vector<TaskSubdivideType>& ids) {
        std::vector<RowPtr> rows = tasksystem_detail::RowsOf(map);
        tasksystem_detail::SortByIndex(rows);
        tasksystem_detail::Refill(map, rows, &ids);
        for (TaskSubdivideType id : ids) {
            if (InfoPtr info = firstInfo(id); info && !taskInfoMap.ContainsKey(id)) taskInfoMap.Add(id, info);
        }
    };

    order(dailyTasksMap, dailyTasksList);
    // Sent once the daily list and its records are complete. The weekly list is still empty at
    // this point, so a listener should read daily tasks only.
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshDailyTask);
    order(weekTasksMap, weekTasksList);
    taskRace = message.TaskRace();
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshWeekTask);

    std::vector<RowPtr> achievements = tasksystem_detail::RowsOf(achievementMap);
    tasksystem_detail::SortByIndex(achievements);
    // No id list is passed, because achievements are listed by category in achievementMemoryMap.
    tasksystem_detail::Refill(achievementMap, achievements, nullptr);
}

// ---- one task's change, deletion and claim ----

void TaskSystem::TaskChange(std::shared_ptr<const ResTaskChangeMessage> message) {
    // Replaces the record of a task the store already knows. An id found in neither info map
    // changes nothing and sends no event.
    if (!message || !message->Task()) return;
    const InfoPtr& info = message->Task();
    const auto id = static_cast<TaskSubdivideType>(info->TaskId());
    if (taskInfoMap.ContainsKey(id)) {
        taskInfoMap.SetItem(id, info);
        // The claimable set is brought up to date before the tip, and the event goes out last so
        // that listeners find both settled.
        if (RowPtr row = FindRow(info->TaskId())) Refresh(*row);
        ShowTaskTip();
        EventManager::Instance().Broadcast(UIEventDefine::UIRefreshScheduleTask);
    }
    if (achievementInfoMap.ContainsKey(id)) {
        achievementInfoMap.SetItem(id, info);
        EventManager::Instance().Broadcast(UIEventDefine::UIRefreshAchievementTask, info);
        ShowAchievementTip();
    }
}

void TaskSystem::DeleteTask(std::shared_ptr<const ResDeleteTaskMessage> message) {
    if (!message) return;
    const auto id = static_cast<TaskSubdivideType>(message->TaskId());
    // Remove tells whether the id was there, so the event is sent only for a real deletion.
    if (taskInfoMap.Remove(id)) EventManager::Instance().Broadcast(UIEventDefine::UIRefreshScheduleTask);
    if (achievementInfoMap.Remove(id)) {
        // The message carries only the id, so the row is needed to find the category. The id must
        // leave that list, because ComputeRedDots looks up a record for each id it finds there.
        if (RowPtr row = FindRow(message->TaskId())) {
            std::shared_ptr<std::vector<TaskSubdivideType>> list;
            if (achievementMemoryMap.TryGetValue(static_cast<TaskType>(row->TaskType()), list) && list) {
                list->erase(std::remove(list->begin(), list->end(), id), list->end());
            }
        }
        EventManager::Instance().Broadcast(UIEventDefine::UIDelectAchievement);
    }
}

void TaskSystem::TaskRewardMessage(std::shared_ptr<const ResTaskRewardMessage> message) {
    // Comes before any check, so the loading overlay started by a claim ends on a refusal or an
    // empty message too.
    tasksystem_detail::EndLoading();
    if (!message) return;
    if (message->Result() != 0) {
        // The result's name becomes the language key: 2 gives "brul_任务未完成", and an unlisted 7
        // would give "brul_7".
        tasksystem_detail::ShowFailure("brul_" + ToString(static_cast<ClaimTaskResultEnum>(message->Result())));
    } else if (const InfoPtr& info = message->Task()) {
        const auto id = static_cast<TaskSubdivideType>(info->TaskId());
        // The new record is stored before the events below, so a row refreshed by them sees its
        // next tier. Only ids already present are replaced.
        if (taskInfoMap.ContainsKey(id)) taskInfoMap.SetItem(id, info);
        if (achievementInfoMap.ContainsKey(id)) achievementInfoMap.SetItem(id, info);
        RowPtr row;
        // The weekly map is searched only if the daily one lacks the id. Achievements match
        // neither and take the branch further down.
        if (dailyTasksMap.TryGetValue(id, row) || weekTasksMap.TryGetValue(id, row)) {
            EventManager::Instance().Broadcast(UIEventDefine::UIReceiveTaskResult, row);
            tasksystem_detail::ShowReward(message->Rewards());
        }
        if (achievementMap.ContainsKey(id)) {
            EventManager::Instance().Broadcast(UIEventDefine::UIReceiveAchievementResult, message);
            // Only the first reward is passed on. A card is sent as its id and number, any other
            // reward as its type and number.
            if (!message->Rewards().empty() && message->Rewards().front()) {
                const Reward& first = *message->Rewards().front();
                if (first.RewardType() == RewardType::Card) {
                    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshPVEAchievementResult, first.RewardId(),
                                                       first.RewardNumber());
                } else {
                    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshPVERewardResult,
                                                       static_cast<std::int32_t>(first.RewardType()),
                                                       first.RewardNumber());
                }
            }
        }
    }
    // Runs after a refusal as well as after a successful claim.
    RefreshWarMap();
}

void TaskSystem::RefreshWarMap() { AppHook<PveHooks>::Current().RefreshWarMapAchievement(); }

// ---- liveness ----

void TaskSystem::LivenessInfoRefresh(std::shared_ptr<const ResLivenessMessage> message) {
    // The store keeps nothing of the liveness state; it hands the message to the listeners.
    if (message) EventManager::Instance().Broadcast(UIEventDefine::UIRefreshTaskLiveness, message);
}

void TaskSystem::GetLivenessRewardCallBack(std::shared_ptr<const ResLivenessRewardMessage> message) {
    tasksystem_detail::EndLoading();
    if (!message) return;
    // 0 shows the rewards, 1 means too little liveness and 2 an already claimed reward. Other
    // results show nothing.
    switch (message->Result()) {
        case 0: tasksystem_detail::ShowReward(message->Rewards()); break;
        case 1: tasksystem_detail::ShowFailure("brul_活跃值不足"); break;
        case 2: tasksystem_detail::ShowFailure("brul_该奖励已领取"); break;
        default: break;
    }
    TaskHooks& tasks = AppHook<TaskHooks>::Current();
    // The state is requested again whatever the result was, but only while the task screen exists.
    if (tasks.TaskExists()) tasks.ReqLivenessMsg();
}

// ---- claimable checks and red dots ----

void TaskSystem::Refresh(const T_taskBean& task) {
    // Achievements have their own flags and never enter the claimable sets.
    if (!tasksystem_detail::IsDailyOrWeekly(task.TaskType())) return;
    const TaskSubdivideType id = Id(task);
    InfoPtr info;
    taskInfoMap.TryGetValue(id, info);
    // This only adds ids. A task that stops being claimable is taken out by TaskDetail::Refresh,
    // not here.
    if (!IsClaimable(task, info.get())) return;
    if (task.TaskType() == static_cast<std::int32_t>(TaskType::DailyTasks)) {
        AvailableTask.insert(id);
    } else {
        WeekAvailableTask.insert(id);
    }
}

void TaskSystem::RefreshTaskTip(const T_taskBean& task) {
    if (tasksystem_detail::IsDailyOrWeekly(task.TaskType())) {
        const TaskSubdivideType id = Id(task);
        InfoPtr info;
        taskInfoMap.TryGetValue(id, info);
        if (IsClaimable(task, info.get())) {
            if (task.TaskType() == static_cast<std::int32_t>(TaskType::DailyTasks)) {
                if (AvailableTask.contains(id)) {
                    FLogger::LogError(" task.Id    " + std::to_string(task.Id()));
                } else {
                    AvailableTask.insert(id);
                }
            } else {
                WeekAvailableTask.insert(id);
            }
        }
    }
    SetTaskRedDot();
}

void TaskSystem::RefreshTask() {
    for (const auto& pair : weekTasksMap) Refresh(*pair.Value);
    for (const auto& pair : dailyTasksMap) Refresh(*pair.Value);
}

void TaskSystem::ShowTaskTip() {
    for (const auto& pair : weekTasksMap) RefreshTaskTip(*pair.Value);
    for (const auto& pair : dailyTasksMap) RefreshTaskTip(*pair.Value);
    // Needed when both maps are empty: the loops then make no call, and the dot would keep its old
    // state.
    SetTaskRedDot();
}

void TaskSystem::SetTaskRedDot() {
    const bool show = !AvailableTask.empty() || !WeekAvailableTask.empty();
    // An installed callback takes the place of the lobby view. With neither present the dot is not
    // updated, though the sets keep the state for a later call.
    if (Lobby.showAndHideTaskTip) {
        Lobby.showAndHideTaskTip(show);
    } else if (LobbyView* lobby = LobbyView::Current()) {
        lobby->ShowAndHideTaskTip(show);
    }
}

void TaskSystem::ShowAchievementTip() {
    mAchievement.Clear();
    // The loop reaches 5, but ComputeRedDots returns at once for the weekly category, so flags are
    // made for 1 to 4.
    for (std::int32_t category = 1; category <= static_cast<std::int32_t>(TaskType::WeekTask); ++category) {
        ComputeRedDots(static_cast<TaskType>(category));
    }
    IsAchieveMentTips = false;
    for (const auto& pair : mAchievement) IsAchieveMentTips = IsAchieveMentTips || pair.Value;
    if (Lobby.showAndHideAchievementTip) {
        Lobby.showAndHideAchievementTip(IsAchieveMentTips);
    } else if (LobbyView* lobby = LobbyView::Current()) {
        lobby->ShowAndHideAchievementTip(IsAchieveMentTips);
    }
    PveHooks& pve = AppHook<PveHooks>::Current();
    if (pve.ScenePveExists()) pve.ShowOrHideAchievement(IsAchieveMentTips);
}

void TaskSystem::ComputeRedDots(TaskType category) {
    if (category == TaskType::DailyTasks || category == TaskType::WeekTask) return;
    bool lit = false;
    std::shared_ptr<std::vector<TaskSubdivideType>> list;
    // A category without a list is still recorded below as unlit, so each achievement category has
    // an entry.
    if (achievementMemoryMap.TryGetValue(category, list) && list) {
        for (TaskSubdivideType id : *list) {
            const auto raw = static_cast<std::int32_t>(id);
            // Ids 6 to 13, the campaign tasks, never light a category's dot, even when they can be
            // claimed.
            if (raw >= static_cast<std::int32_t>(TaskSubdivideType::FirstCampaignBattle) &&
                raw <= static_cast<std::int32_t>(TaskSubdivideType::ImperialGloryCampaign)) {
                continue;
            }
            InfoPtr info;
            RowPtr row;
            // The list can name an achievement that has no progress record, since
            // InitAchievementList fills it from the table alone. A lookup that throws is logged
            // and costs only that id.
            try {
                info = achievementInfoMap.Item(id);
                row = achievementMap.Item(id);
            } catch (const std::exception& ex) {
                FLogger::LogError("错误原因" + ToString(id) + "  " + ex.what());
                continue;
            }
            if (info && row && IsClaimable(*row, info.get())) {
                lit = true;
                // One claimable achievement is enough to light the category.
                break;
            }
        }
    }
    mAchievement.SetItem(category, lit);
}

// Unlike a rebuild, this also forgets which tasks were claimable. It does not redraw the dots.
void TaskSystem::UnInitialization() {
    ClearLists();
    AvailableTask.clear();
    WeekAvailableTask.clear();
    IsAchieveMentTips = false;
}

// Fills the achievement lists from the table alone, with no progress records. The category lists
// should be empty beforehand, because ids are appended without a check for repeats.
void TaskSystem::InitAchievementList() {
    if (!SrcFactory::t_taskContainer) return;
    // Gives categories 1 to 4 a list even if no row belongs to them.
    for (std::int32_t category = 1; category <= 4; ++category) CategoryList(static_cast<TaskType>(category));
    std::vector<RowPtr> rows = SrcFactory::t_taskContainer->GetList();
    // Sorting the whole table first puts each category's ids in AchievementFunc's order, as they
    // are appended one by one.
    std::stable_sort(rows.begin(), rows.end(), AchievementFunc{});
    for (const RowPtr& row : rows) {
        if (!row || tasksystem_detail::IsDailyOrWeekly(row->TaskType())) continue;
        const TaskSubdivideType id = Id(*row);
        CategoryList(static_cast<TaskType>(row->TaskType())).push_back(id);
        if (!achievementMap.ContainsKey(id)) {
            achievementMap.Add(id, row);
            achievementFinishTotal += static_cast<std::int32_t>(row->TaskTimesList().size());
        }
    }
}

// The argument is a position in the ordered list, not a task id: 0 is the daily task with the
// lowest index. A position outside the list gives null.
TaskSystem::RowPtr TaskSystem::GetDailyTaskBean(std::int32_t i) const {
    return tasksystem_detail::RowAt(dailyTasksList, dailyTasksMap, i);
}

TaskSystem::RowPtr TaskSystem::GetWeekTasksBean(std::int32_t i) const {
    return tasksystem_detail::RowAt(weekTasksList, weekTasksMap, i);
}
