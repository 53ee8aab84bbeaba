#pragma once

#include "protocol/jinku/JinkuMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the treasury match's responses: each passes its message to one operation of the treasury
// system (TreasuryHook), which applies the results and guards the server's lists.

class ResJinkuWinTimesHandler : public SharedHandlerOf<ResJinkuWinTimesMessage> {
public:
    void Action() override;
};

class ResJinkuRewardHandler : public SharedHandlerOf<ResJinkuRewardMessage> {
public:
    void Action() override;
};

class ResJinkuCompleteVictoryRewardHandler : public SharedHandlerOf<ResJinkuCompleteVictoryRewardMessage> {
public:
    void Action() override;
};

class ResJinkuTurnTimesResultHandler : public SharedHandlerOf<ResJinkuTurnTimesResultMessage> {
public:
    void Action() override;
};

class ResJinkuGetGoldResultHandler : public SharedHandlerOf<ResJinkuGetGoldResultMessage> {
public:
    void Action() override;
};
