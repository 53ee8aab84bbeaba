#pragma once

#include <cstdint>

#include "foundation/FieldList.h"
#include "net/Bean.h"

// One task's standing: the `t_task` row, its progress count and the tiers already claimed (the index of
// the next tier threshold of the row).
#define TaskInfo_FIELDS(F)               \
    F(Int, std::int32_t, taskId, TaskId) \
    F(Int, std::int32_t, rate, Rate)     \
    F(Int, std::int32_t, reward, Reward)
class TaskInfo : public BeanOf<TaskInfo> {
    RECORD_FIELDS(TaskInfo_FIELDS)
};
#undef TaskInfo_FIELDS
