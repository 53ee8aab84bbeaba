#pragma once

#include "net/hooks/GuildHook.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the guild notices of this module.

// A new invitation: the client takes no action.
IGNORED_HANDLER(ResNewInvitationHandler, ResNewInvitationMessage);

// A new application: the client takes no action.
IGNORED_HANDLER(ResNewApplicationHandler, ResNewApplicationMessage);

// The leaving leader's confirmation: the dissolve text when nobody would lead, else the leader-leaves
// text, with the waiting hours of t_global rows 82 and 92; OK leaves through the guild's info screen.
// A missing row counts as 0 (one error line), no viewed guild gives an empty guild name (a warning).
RESPONSE_HANDLER(ResNewBossNameHandler, ResNewBossNameMessage);

FORWARD_HANDLER(ResContributeRefreshHandler, ResContributeRefreshMessage, GuildHook, ClearContributeRefresh);
