/*
 * Fills the list fields of task, reward and sign-in rows from their JSON text after reading, and
 * resolves activity rows into parallel type and amount lists.
 */
#include "config/tables/TaskTables.h"

#include "config/CellEntries.h"

void T_taskBean::AfterRead() {
    taskTimesList = ParseJsonList(taskTimes, CellSite::Of("taskTimes", id));
    taskRewardList = ParseJsonList(taskReward, CellSite::Of("taskReward", id));
}

std::optional<std::int32_t> T_taskBean::StageRewardId(std::int32_t k) const {
    // The sign is tested before the cast, since -1 as an unsigned index would be huge and select
    // the last id; the empty test keeps back() valid.
    if (k < 0 || taskRewardList.empty()) return std::nullopt;
    const auto index = static_cast<std::size_t>(k);
    return index < taskRewardList.size() ? taskRewardList[index] : taskRewardList.back();
}

void T_taskrewardBean::AfterRead() {
    taskRewardLists = ParseJsonLists(taskReward, CellSite::Of("taskReward", id));
}

void T_activeResolve::Take(T_activeResolve& r, const T_activeBean& row) {
    TakeColumns(r, row);
    // An entry that is not an array reads as (0, 0) without a warning.
    beanexcel::SplitEntryPairs(row.Reward(), CellSite::Of("reward", row.Id()), r.rewardType, r.rewardNum);
}

void T_signinBean::AfterRead() { rewardList = ParseJsonLists(reward, CellSite::Of("reward", id)); }
