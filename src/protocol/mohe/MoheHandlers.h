#pragma once

#include "protocol/mohe/MoheMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the magic-box run's responses: each passes its message to one operation of the magic-box
// system (MagicBoxHook).

class ResMoheWinTimesHandler : public SharedHandlerOf<ResMoheWinTimesMessage> {
public:
    void Action() override;
};

class ResMoheRewardHandler : public SharedHandlerOf<ResMoheRewardMessage> {
public:
    void Action() override;
};

class ResMoheCompleteVictoryRewardHandler : public SharedHandlerOf<ResMoheCompleteVictoryRewardMessage> {
public:
    void Action() override;
};

class ResOpenMoheFailHandler : public SharedHandlerOf<ResOpenMoheFailMessage> {
public:
    void Action() override;
};

class ResDrawMoheFailHandler : public SharedHandlerOf<ResDrawMoheFailMessage> {
public:
    void Action() override;
};

class ResSaveMoheFailHandler : public SharedHandlerOf<ResSaveMoheFailMessage> {
public:
    void Action() override;
};
