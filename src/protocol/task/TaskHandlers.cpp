#include "protocol/task/TaskHandlers.h"

void ResDeleteTaskHandler::Action() {
    auto tasks = Require<TaskHook>();
    if (!tasks) return;
    tasks->DeleteTask(SharedMsg());
}
