#include "protocol/yule/YuleHandlers.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/PvpHook.h"

void ResYuleWinTimesHandler::Action() {
    auto player = Require<PlayerHook>();
    if (!player) return;
    player->YuLeWinTime(Msg().WinTimes());
    EventManager::Instance().Broadcast(UIEventDefine::UIPVPYuLeRefresh);
    EventManager::Instance().Broadcast(UIEventDefine::UIPVPRefresh);
}

void ResYuleRewardHandler::Action() {
    auto pvp = Require<PvpHook>();
    if (!pvp) return;
    pvp->onResYuleRewardHandler(SharedMsg());
}

void ResYuleLevelRewardHandler::Action() {
    auto pvp = Require<PvpHook>();
    if (!pvp) return;
    pvp->onResYuleLevelRewardHandler(SharedMsg());
}
