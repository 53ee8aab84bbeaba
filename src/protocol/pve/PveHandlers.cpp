#include "protocol/pve/PveHandlers.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/CampaignHook.h"
#include "net/hooks/PveHook.h"

void ResChallengeBattleHandler::Action() {
    std::shared_ptr<const ResChallengeBattleMessage> m = SharedMsg();
    EventManager::Instance().Broadcast(UIEventDefine::UIPVEEnterFight, false, m);
}

void ResChallengeBattleResultHandler::Action() {
    auto pve = Require<PveHook>();
    if (!pve) return;
    pve->OnChallengeBattleResult(SharedMsg());
}

void ResDungeonFailTimesHandler::Action() {
    auto pve = Require<PveHook>();
    if (!pve) return;
    pve->RefreshFailTimes(SharedMsg());
}

void ResBattlesHandler::Action() {
    auto campaign = Require<CampaignHook>();
    if (!campaign) return;
    campaign->OnResBattles(SharedMsg());
}

void ResBuyBattleHandler::Action() {
    auto pve = Require<PveHook>();
    if (!pve) return;
    pve->PayBattleCallBack(SharedMsg());
}

void ResBuyChallengeTimesResultHandler::Action() {
    auto pve = Require<PveHook>();
    if (!pve) return;
    pve->ResBuyChallengeTimesResult(SharedMsg());
}
