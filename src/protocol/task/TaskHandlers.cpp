/*
 * Hands a received liveness change to the UI listeners as one shared message.
 */
#include "protocol/task/TaskHandlers.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"

void ResLivenessChangeHandler::Action() {
    std::shared_ptr<const ResLivenessChangeMessage> m = SharedMsg();
    EventManager::Instance().Broadcast(UIEventDefine::UILivenessChange, m);
}
