/*
 * Applies two ladder answers: the season reset goes into the player data, the purchase count to
 * the PvP system. When the needed hook is missing, the answer is dropped.
 */
#include "protocol/jifen/JifenHandlers.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/PvpHook.h"

void ResJifenScoreResetHandler::Action() {
    auto player = Require<PlayerHook>();
    if (!player || !player->HasPlayerData()) return;
    player->SetPVP_DanIntegral(LadderPointsLow32(Msg().Score()));
    player->SetPVP_DanBest(Msg().MaxGrade());
    // Broadcast last, so a listener that reads the player data finds the new points and tier.
    EventManager::Instance().Broadcast(UIEventDefine::UIPVPJiFenRefresh);
}

void ResBuyJifenFightTimesInfoHandler::Action() {
    auto pvp = Require<PvpHook>();
    if (!pvp) return;
    pvp->SetBuyInfo(Msg().BuyTimes());
}
