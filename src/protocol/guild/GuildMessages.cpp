#include "protocol/guild/GuildMessages.h"

#include "protocol/guild/GuildHandlers.h"
#include "protocol/guild/GuildReplyMessages.h"

void RegisterGuildMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResNewInvitationMessage, ResNewInvitationHandler>();
    catalogue.AddResponse<ResNewApplicationMessage, ResNewApplicationHandler>();
    catalogue.AddResponse<ResNewBossNameMessage, ResNewBossNameHandler>();
    catalogue.AddResponse<ResContributeRefreshMessage, ResContributeRefreshHandler>();
    catalogue.AddRequest<ReqGuildsMessage>();
    catalogue.AddRequest<ReqCreateGuildMessage>();
    catalogue.AddRequest<ReqApplyGuildMessage>();
    catalogue.AddRequest<ReqInviteMessage>();
    catalogue.AddRequest<ReqGuildDetailInfoMessage>();
    catalogue.AddRequest<ReqChangeJobMessage>();
    catalogue.AddRequest<ReqGuildMembersMessage>();
    catalogue.AddRequest<ReqAgreeApplicationMessage>();
    catalogue.AddRequest<ReqGuildTasksMessage>();
    catalogue.AddRequest<ReqGuildApplicationsMessage>();
    catalogue.AddRequest<ReqGuildTaskRewardMessage>();
    catalogue.AddRequest<ReqGuildHonourRewardsMessage>();
    catalogue.AddRequest<ReqGetHonourRewardMessage>();
    // The replies and notices on membership, information, tasks, honours, contribution and news.
    RegisterGuildReplyMessages(catalogue);
}
