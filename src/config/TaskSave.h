#pragma once

#include <cstdint>

#include "foundation/Fields.h"

// The saved progress of one task: the progress count and how many of its reward stages are claimed.
// Held and built by the UI tool functions and the app before the task system lands; its owner completes it
// here.
struct TaskSave {
    std::int32_t Progress = 0;
    std::int32_t ClaimedRewardStage = 0;

    template <class V>
    void Fields(V& v) {
        v.Int32("Progress", Progress);
        v.Int32("ClaimedRewardStage", ClaimedRewardStage);
    }

    friend bool operator==(const TaskSave&, const TaskSave&) = default;
};
