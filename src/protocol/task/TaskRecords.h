#pragma once

#include <cstdint>

#include "net/Bean.h"

// One task's standing: the `t_task` row, its progress count and the tiers already claimed (the index of
// the next tier threshold of the row).
class TaskInfo : public BeanOf<TaskInfo> {
public:
    std::int32_t TaskId() const { return taskId; }
    void TaskId(std::int32_t in) { taskId = in; }
    std::int32_t Rate() const { return rate; }
    void Rate(std::int32_t in) { rate = in; }
    std::int32_t Reward() const { return reward; }
    void Reward(std::int32_t in) { reward = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("taskId", taskId);
        v.Int("rate", rate);
        v.Int("reward", reward);
    }

    std::int32_t taskId = 0;
    std::int32_t rate = 0;
    std::int32_t reward = 0;
};
