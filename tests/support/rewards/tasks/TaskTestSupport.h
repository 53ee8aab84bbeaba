#pragma once

// Tests only: the task store's rows, progress records and rewards as the tests of the task and
// achievement screens build them.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "config/tables/TaskTables.h"
#include "protocol/records/RewardRecords.h"
#include "protocol/task/TaskRecords.h"
#include "rewards/tasks/TaskEnums.h"

namespace tasktest {

inline std::shared_ptr<T_taskBean> Task(std::int32_t id, TaskType type, std::int32_t index, std::vector<std::int32_t> times,
                                        std::vector<std::int32_t> rewards, std::int32_t skip = 0) {
    auto row = std::make_shared<T_taskBean>();
    row->SetId(id);
    row->SetTaskType(static_cast<std::int32_t>(type));
    row->SetIndex(index);
    row->SetSkipInterface(skip);
    row->SetTaskTimesList(std::move(times));
    row->SetTaskRewardList(std::move(rewards));
    return row;
}

inline std::shared_ptr<TaskInfo> Info(std::int32_t id, std::int32_t rate, std::int32_t reward = 0) {
    auto info = std::make_shared<TaskInfo>();
    info->TaskId(id);
    info->Rate(rate);
    info->Reward(reward);
    return info;
}

inline std::shared_ptr<Reward> Gain(RewardType type, std::int32_t id, std::int32_t number) {
    auto r = std::make_shared<Reward>();
    r->RewardType(type);
    r->RewardId(id);
    r->RewardNumber(number);
    return r;
}

}  // namespace tasktest
