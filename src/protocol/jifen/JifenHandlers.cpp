#include "protocol/jifen/JifenHandlers.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/PvpHook.h"

void ResJifenScoreHandler::Action() {
    auto pvp = Require<PvpHook>();
    if (!pvp) return;
    pvp->onResJifenScoreHandler(SharedMsg());
}

void ResJifenRewardHandler::Action() {
    auto pvp = Require<PvpHook>();
    if (!pvp) return;
    pvp->OnRewardMessage(SharedMsg());
}

void ResJifenScoreResetHandler::Action() {
    auto player = Require<PlayerHook>();
    if (!player || !player->HasPlayerData()) return;
    player->SetPVP_DanIntegral(LadderPointsLow32(Msg().Score()));
    player->SetPVP_DanBest(Msg().MaxGrade());
    EventManager::Instance().Broadcast(UIEventDefine::UIPVPJiFenRefresh);
}

void ResJifenScoreRewardInfoHandler::Action() {
    auto pvp = Require<PvpHook>();
    if (!pvp) return;
    pvp->OnScoreRewardInfoMessage(SharedMsg());
}

void ResJifenScoreRewardHandler::Action() {
    auto pvp = Require<PvpHook>();
    if (!pvp) return;
    pvp->OnScoreRewardMessage(SharedMsg());
}

void ResJifenInfoHandler::Action() {
    auto pvp = Require<PvpHook>();
    if (!pvp) return;
    pvp->OnResJifenRace(SharedMsg());
}

void ResBuyJifenFightTimesResultHandler::Action() {
    auto pvp = Require<PvpHook>();
    if (!pvp) return;
    pvp->GetBuyPvpTimesReslut(SharedMsg());
}

void ResBuyJifenFightTimesInfoHandler::Action() {
    auto pvp = Require<PvpHook>();
    if (!pvp) return;
    pvp->SetBuyInfo(Msg().BuyTimes());
}
