#pragma once

#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResDeleteTaskMessage;
class ResLivenessMessage;
class ResLivenessRewardMessage;
class ResTaskChangeMessage;
class ResTaskInfoMessage;
class ResTaskRewardMessage;

// The task system (TaskSystem).
class TaskHook {
public:
    virtual ~TaskHook() = default;
    // Drops the message's task from the task and achievement lists.
    virtual void DeleteTask(std::shared_ptr<const ResDeleteTaskMessage> message) = 0;
    // The task state, one task's progress, a claim's answer, the liveness boxes and a box claim's answer.
    // The task and box lists are the server's: the owner checks ids and tier indexes before use.
    virtual void SetTaskInfo(std::shared_ptr<const ResTaskInfoMessage>) = 0;
    virtual void TaskChange(std::shared_ptr<const ResTaskChangeMessage>) = 0;
    virtual void TaskRewardMessage(std::shared_ptr<const ResTaskRewardMessage>) = 0;
    virtual void LivenessInfoRefresh(std::shared_ptr<const ResLivenessMessage>) = 0;
    virtual void GetLivenessRewardCallBack(std::shared_ptr<const ResLivenessRewardMessage>) = 0;
};
