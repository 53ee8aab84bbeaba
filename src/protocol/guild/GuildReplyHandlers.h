#pragma once

#include "net/hooks/GuildHook.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the guild replies and notices: each hands its message, or the field the guild system
// takes, to the guild system (GuildHook) or the popup tips; no handler decides anything itself, but the
// honour change checks its index before it is used.

FORWARD_HANDLER(ResGuildsHandler, ResGuildsMessage, GuildHook, ResGuildsMsg);
FORWARD_HANDLER(ResGuildsOperationResultHandler, ResGuildsOperationResultMessage, GuildHook, ResGuildsOperationResult);

// The invitations are decoded and dropped: the client takes no action.
IGNORED_HANDLER(ResInvitationsHandler, ResInvitationsMessage);

FORWARD_HANDLER(ResGuildInfoHandler, ResGuildInfoMessage, GuildHook, GetGuildInfo);
RESPONSE_HANDLER(ResApplicationsHandler, ResApplicationsMessage);
FORWARD_HANDLER(ResJobChangedHandler, ResJobChangedMessage, GuildHook, RefresJobChanged);
FORWARD_HANDLER(ResKickedHandler, ResKickedMessage, GuildHook, ResKickedMess);
FORWARD_HANDLER(ResPlayerGuildInfoHandler, ResPlayerGuildInfoMessage, GuildHook, GetPlayerGuildInfo);
RESPONSE_HANDLER(ResMembersInfoHandler, ResMembersInfoMessage);
RESPONSE_HANDLER(ResJoinGuildHandler, ResJoinGuildMessage);
RESPONSE_HANDLER(ResAppliedIdsHandler, ResAppliedIdsMessage);
RESPONSE_HANDLER(ResRejectedHandler, ResRejectedMessage);
FORWARD_HANDLER(ResGuildTasksHandler, ResGuildTasksMessage, GuildHook, RefreshWeekTask);
FORWARD_HANDLER(ResGuildTaskRewardHandler, ResGuildTaskRewardMessage, GuildHook, GetGuildTaskReward);
FORWARD_HANDLER(ResGuildHonourRewardsHandler, ResGuildHonourRewardsMessage, GuildHook, GetGuildHonorList);
FORWARD_HANDLER(ResGetHonourRewardHandler, ResGetHonourRewardMessage, GuildHook, GetGuildHonorReward);
FORWARD_HANDLER(ResGuildLevelChangeHandler, ResGuildLevelChangeMessage, GuildHook, ResGuildLvChangeMsg);
FORWARD_HANDLER(ResPlayerContributeChangeHandler, ResPlayerContributeChangeMessage, GuildHook, RefreshContibute);
FORWARD_HANDLER(ResGuildUpdatingHandler, ResGuildUpdatingMessage, GuildHook, GuildUpdatingMessage);
FORWARD_HANDLER(ResGuildRedPointHandler, ResGuildRedPointMessage, GuildHook, GetGuildRedPoint);

// Passes `honor` on only when its `type` lies in 1..PlayerHook::HonorListSize(); any other type is logged
// with the list's size and dropped, as an index out of the list would corrupt it.
RESPONSE_HANDLER(ResPlayerHonorChangeHandler, ResPlayerHonorChangeMessage);

RESPONSE_HANDLER(ResGuildActionNoticeHandler, ResGuildActionNoticeMessage);
