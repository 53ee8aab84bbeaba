#pragma once

#include "net/hooks/CampaignHook.h"
#include "net/hooks/PveHook.h"
#include "protocol/pve/PveMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the campaign module's responses: the campaign map and the PvE system (PveHook) act on
// them.

// Broadcasts UIPVEEnterFight with false and the message (a std::shared_ptr<const
// ResChallengeBattleMessage>); the campaign map handles the result code.
RESPONSE_HANDLER(ResChallengeBattleHandler, ResChallengeBattleMessage);

// Passes the stage battle's end to the PvE system.
FORWARD_HANDLER(ResChallengeBattleResultHandler, ResChallengeBattleResultMessage, PveHook, OnChallengeBattleResult);

// Passes the failure counts, the whole message, to the PvE system.
FORWARD_HANDLER(ResDungeonFailTimesHandler, ResDungeonFailTimesMessage, PveHook, RefreshFailTimes);

// Passes the campaign progress to the campaign system, also with no campaigns.
FORWARD_HANDLER(ResBattlesHandler, ResBattlesMessage, CampaignHook, OnResBattles);

// Passes a campaign purchase's answer to the PvE system, which shows it.
FORWARD_HANDLER(ResBuyBattleHandler, ResBuyBattleMessage, PveHook, PayBattleCallBack);

// Passes a portal-attempt purchase's answer to the PvE system, which counts it or shows the refusal.
FORWARD_HANDLER(ResBuyChallengeTimesResultHandler, ResBuyChallengeTimesResultMessage, PveHook,
                ResBuyChallengeTimesResult);
