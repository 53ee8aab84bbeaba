#pragma once

#include "net/hooks/TaskHook.h"
#include "protocol/records/HandlerSupport.h"
#include "protocol/task/TaskMessages.h"

// The handlers of the task module's responses: the task system (TaskHook) owns the lists.

// Asks the task system to drop the task.
FORWARD_HANDLER(ResDeleteTaskHandler, ResDeleteTaskMessage, TaskHook, DeleteTask);

// Pass the task state, one task's change, a tier claim's answer, the liveness state and a box claim's
// answer to the task system.
FORWARD_HANDLER(ResTaskInfoHandler, ResTaskInfoMessage, TaskHook, SetTaskInfo);

FORWARD_HANDLER(ResTaskChangeHandler, ResTaskChangeMessage, TaskHook, TaskChange);
FORWARD_HANDLER(ResTaskRewardHandler, ResTaskRewardMessage, TaskHook, TaskRewardMessage);
FORWARD_HANDLER(ResLivenessHandler, ResLivenessMessage, TaskHook, LivenessInfoRefresh);
FORWARD_HANDLER(ResLivenessRewardHandler, ResLivenessRewardMessage, TaskHook, GetLivenessRewardCallBack);

// Broadcasts UILivenessChange with the message (a std::shared_ptr<const ResLivenessChangeMessage>); the
// task screen's listener adds the points. The task system is not called.
RESPONSE_HANDLER(ResLivenessChangeHandler, ResLivenessChangeMessage);
