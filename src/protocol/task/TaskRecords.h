#pragma once

#include <cstdint>

#include "foundation/FieldList.h"
#include "net/Bean.h"

// One task's standing: the `t_task` row, its progress count and the tiers already claimed (the index of
// the next tier threshold of the row).
RECORD_BEAN(TaskInfo,
    (Int, std::int32_t, taskId, TaskId)
    (Int, std::int32_t, rate, Rate)
    (Int, std::int32_t, reward, Reward));
