#pragma once

#include "protocol/records/HandlerSupport.h"
#include "protocol/task/TaskMessages.h"

// The handlers of the task module's responses: the task system (TaskHook) owns the lists.

// Asks the task system to drop the task.
class ResDeleteTaskHandler : public SharedHandlerOf<ResDeleteTaskMessage> {
public:
    void Action() override;
};

// Pass the task state, one task's change, a tier claim's answer, the liveness state and a box claim's
// answer to the task system.
class ResTaskInfoHandler : public SharedHandlerOf<ResTaskInfoMessage> {
public:
    void Action() override;
};

class ResTaskChangeHandler : public SharedHandlerOf<ResTaskChangeMessage> {
public:
    void Action() override;
};

class ResTaskRewardHandler : public SharedHandlerOf<ResTaskRewardMessage> {
public:
    void Action() override;
};

class ResLivenessHandler : public SharedHandlerOf<ResLivenessMessage> {
public:
    void Action() override;
};

class ResLivenessRewardHandler : public SharedHandlerOf<ResLivenessRewardMessage> {
public:
    void Action() override;
};

// Broadcasts UILivenessChange with the message (a std::shared_ptr<const ResLivenessChangeMessage>); the
// task screen's listener adds the points. The task system is not called.
class ResLivenessChangeHandler : public SharedHandlerOf<ResLivenessChangeMessage> {
public:
    void Action() override;
};
