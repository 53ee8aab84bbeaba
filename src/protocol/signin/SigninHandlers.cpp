/*
 * Hands the stay reward's answer to event listeners as a shared pointer to const, the type they
 * register with.
 */
#include "protocol/signin/SigninHandlers.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"

void ResGetStayRewardResultHandler::Action() {
    std::shared_ptr<const ResGetStayRewardResultMessage> m = SharedMsg();
    EventManager::Instance().Broadcast(UIEventDefine::UIGetPalyerStayDayAward, m);
}
