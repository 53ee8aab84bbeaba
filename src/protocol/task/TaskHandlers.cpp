#include "protocol/task/TaskHandlers.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/TaskHook.h"

void ResDeleteTaskHandler::Action() {
    auto tasks = Require<TaskHook>();
    if (!tasks) return;
    tasks->DeleteTask(SharedMsg());
}

void ResTaskInfoHandler::Action() {
    auto tasks = Require<TaskHook>();
    if (!tasks) return;
    tasks->SetTaskInfo(SharedMsg());
}

void ResTaskChangeHandler::Action() {
    auto tasks = Require<TaskHook>();
    if (!tasks) return;
    tasks->TaskChange(SharedMsg());
}

void ResTaskRewardHandler::Action() {
    auto tasks = Require<TaskHook>();
    if (!tasks) return;
    tasks->TaskRewardMessage(SharedMsg());
}

void ResLivenessHandler::Action() {
    auto tasks = Require<TaskHook>();
    if (!tasks) return;
    tasks->LivenessInfoRefresh(SharedMsg());
}

void ResLivenessRewardHandler::Action() {
    auto tasks = Require<TaskHook>();
    if (!tasks) return;
    tasks->GetLivenessRewardCallBack(SharedMsg());
}

void ResLivenessChangeHandler::Action() {
    std::shared_ptr<const ResLivenessChangeMessage> m = SharedMsg();
    EventManager::Instance().Broadcast(UIEventDefine::UILivenessChange, m);
}
