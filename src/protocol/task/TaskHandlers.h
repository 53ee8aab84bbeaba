#pragma once

#include "protocol/records/HandlerSupport.h"
#include "protocol/task/TaskMessages.h"

// The handler of the task module's response: the task system (TaskHook) owns the lists.

// Asks the task system to drop the task.
class ResDeleteTaskHandler : public SharedHandlerOf<ResDeleteTaskMessage> {
public:
    void Action() override;
};
