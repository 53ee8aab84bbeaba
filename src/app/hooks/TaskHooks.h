#pragma once

#include "app/core/CallLog.h"

// What the app core calls of the task layer beyond the systems' lifecycle.
class TaskHooks {
public:
    virtual ~TaskHooks() = default;
    // taskSystem.InitTaskInfoList: does nothing in the game; kept for its place in the load order.
    virtual void InitTaskInfoList() { CallLog::Add("taskSystem.InitTaskInfoList"); }
};
