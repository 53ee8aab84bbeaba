#pragma once

#include "net/hooks/MagicBoxHook.h"
#include "protocol/mohe/MoheMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the magic-box run's responses: each passes its message to one operation of the magic-box
// system (MagicBoxHook).

FORWARD_HANDLER(ResMoheWinTimesHandler, ResMoheWinTimesMessage, MagicBoxHook, onResMoheWinTimesHandler);
FORWARD_HANDLER(ResMoheRewardHandler, ResMoheRewardMessage, MagicBoxHook, onResMoheRewardHandler);
FORWARD_HANDLER(ResMoheCompleteVictoryRewardHandler, ResMoheCompleteVictoryRewardMessage, MagicBoxHook,
                onResMoheCompleteVictoryRewardHandler);
FORWARD_HANDLER(ResOpenMoheFailHandler, ResOpenMoheFailMessage, MagicBoxHook, onResOpenMoheFailMessage);
FORWARD_HANDLER(ResDrawMoheFailHandler, ResDrawMoheFailMessage, MagicBoxHook, onResDrawMoheFailHandler);
FORWARD_HANDLER(ResSaveMoheFailHandler, ResSaveMoheFailMessage, MagicBoxHook, onResSaveMoheFailHandler);
