#pragma once

#include "protocol/guild/GuildReplyMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the guild replies and notices: each hands its message, or the field the guild system
// takes, to the guild system (GuildHook) or the popup tips; no handler decides anything itself, but the
// honour change checks its index before it is used.

class ResGuildsHandler : public SharedHandlerOf<ResGuildsMessage> {
public:
    void Action() override;
};

class ResGuildsOperationResultHandler : public SharedHandlerOf<ResGuildsOperationResultMessage> {
public:
    void Action() override;
};

// The invitations are decoded and dropped: the client takes no action.
class ResInvitationsHandler : public SharedHandlerOf<ResInvitationsMessage> {
public:
    void Action() override {}
};

class ResGuildInfoHandler : public SharedHandlerOf<ResGuildInfoMessage> {
public:
    void Action() override;
};

class ResApplicationsHandler : public SharedHandlerOf<ResApplicationsMessage> {
public:
    void Action() override;
};

class ResJobChangedHandler : public SharedHandlerOf<ResJobChangedMessage> {
public:
    void Action() override;
};

class ResKickedHandler : public SharedHandlerOf<ResKickedMessage> {
public:
    void Action() override;
};

class ResPlayerGuildInfoHandler : public SharedHandlerOf<ResPlayerGuildInfoMessage> {
public:
    void Action() override;
};

class ResMembersInfoHandler : public SharedHandlerOf<ResMembersInfoMessage> {
public:
    void Action() override;
};

class ResJoinGuildHandler : public SharedHandlerOf<ResJoinGuildMessage> {
public:
    void Action() override;
};

class ResAppliedIdsHandler : public SharedHandlerOf<ResAppliedIdsMessage> {
public:
    void Action() override;
};

class ResRejectedHandler : public SharedHandlerOf<ResRejectedMessage> {
public:
    void Action() override;
};

class ResGuildTasksHandler : public SharedHandlerOf<ResGuildTasksMessage> {
public:
    void Action() override;
};

class ResGuildTaskRewardHandler : public SharedHandlerOf<ResGuildTaskRewardMessage> {
public:
    void Action() override;
};

class ResGuildHonourRewardsHandler : public SharedHandlerOf<ResGuildHonourRewardsMessage> {
public:
    void Action() override;
};

class ResGetHonourRewardHandler : public SharedHandlerOf<ResGetHonourRewardMessage> {
public:
    void Action() override;
};

class ResGuildLevelChangeHandler : public SharedHandlerOf<ResGuildLevelChangeMessage> {
public:
    void Action() override;
};

class ResPlayerContributeChangeHandler : public SharedHandlerOf<ResPlayerContributeChangeMessage> {
public:
    void Action() override;
};

class ResGuildUpdatingHandler : public SharedHandlerOf<ResGuildUpdatingMessage> {
public:
    void Action() override;
};

class ResGuildRedPointHandler : public SharedHandlerOf<ResGuildRedPointMessage> {
public:
    void Action() override;
};

// Passes `honor` on only when its `type` lies in 1..PlayerHook::HonorListSize(); any other type is logged
// with the list's size and dropped, as an index out of the list would corrupt it.
class ResPlayerHonorChangeHandler : public SharedHandlerOf<ResPlayerHonorChangeMessage> {
public:
    void Action() override;
};

class ResGuildActionNoticeHandler : public SharedHandlerOf<ResGuildActionNoticeMessage> {
public:
    void Action() override;
};
