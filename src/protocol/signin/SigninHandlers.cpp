#include "protocol/signin/SigninHandlers.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/SignHook.h"

void ResSigninInfoHandler::Action() {
    if (auto sign = Require<SignHook>()) sign->GetSignInfo(SharedMsg());
}

void ResSigninRewardHandler::Action() {
    if (auto sign = Require<SignHook>()) sign->ResSignReward(SharedMsg());
}

void ResGetStayRewardResultHandler::Action() {
    std::shared_ptr<const ResGetStayRewardResultMessage> m = SharedMsg();
    EventManager::Instance().Broadcast(UIEventDefine::UIGetPalyerStayDayAward, m);
}
