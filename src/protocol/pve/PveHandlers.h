#pragma once

#include "protocol/pve/PveMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the campaign module's responses: the campaign map and the PvE system (PveHook) act on
// them.

// Broadcasts UIPVEEnterFight with false and the message (a std::shared_ptr<const
// ResChallengeBattleMessage>); the campaign map handles the result code.
class ResChallengeBattleHandler : public SharedHandlerOf<ResChallengeBattleMessage> {
public:
    void Action() override;
};

// Passes the stage battle's end to the PvE system.
class ResChallengeBattleResultHandler : public SharedHandlerOf<ResChallengeBattleResultMessage> {
public:
    void Action() override;
};

// Passes the failure counts, the whole message, to the PvE system.
class ResDungeonFailTimesHandler : public SharedHandlerOf<ResDungeonFailTimesMessage> {
public:
    void Action() override;
};

// Passes the campaign progress to the campaign system, also with no campaigns.
class ResBattlesHandler : public SharedHandlerOf<ResBattlesMessage> {
public:
    void Action() override;
};

// Passes a campaign purchase's answer to the PvE system, which shows it.
class ResBuyBattleHandler : public SharedHandlerOf<ResBuyBattleMessage> {
public:
    void Action() override;
};

// Passes a portal-attempt purchase's answer to the PvE system, which counts it or shows the refusal.
class ResBuyChallengeTimesResultHandler : public SharedHandlerOf<ResBuyChallengeTimesResultMessage> {
public:
    void Action() override;
};
