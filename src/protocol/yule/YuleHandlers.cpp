/*
 * Stores the new win count before announcing it, so a listener that reads it finds the new value.
 */
#include "protocol/yule/YuleHandlers.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/PlayerHook.h"

void ResYuleWinTimesHandler::Action() {
    auto player = Require<PlayerHook>();
    // Nothing was stored, so no refresh is broadcast.
    if (!player) return;
    player->YuLeWinTime(Msg().WinTimes());
    EventManager::Instance().Broadcast(UIEventDefine::UIPVPYuLeRefresh);
    EventManager::Instance().Broadcast(UIEventDefine::UIPVPRefresh);
}

