/*
 * Turns the answer to a stage challenge into a UI event carrying the message read-only.
 */
#include "protocol/pve/PveHandlers.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"

void ResChallengeBattleHandler::Action() {
    std::shared_ptr<const ResChallengeBattleMessage> m = SharedMsg();
    EventManager::Instance().Broadcast(UIEventDefine::UIPVEEnterFight, false, m);
}

