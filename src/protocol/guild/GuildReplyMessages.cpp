#include "protocol/guild/GuildReplyMessages.h"

#include "protocol/guild/GuildReplyHandlers.h"

void RegisterGuildReplyMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResGuildsMessage, ResGuildsHandler>();
    catalogue.AddResponse<ResGuildsOperationResultMessage, ResGuildsOperationResultHandler>();
    catalogue.AddResponse<ResInvitationsMessage, ResInvitationsHandler>();
    catalogue.AddResponse<ResGuildInfoMessage, ResGuildInfoHandler>();
    catalogue.AddResponse<ResApplicationsMessage, ResApplicationsHandler>();
    catalogue.AddResponse<ResJobChangedMessage, ResJobChangedHandler>();
    catalogue.AddResponse<ResKickedMessage, ResKickedHandler>();
    catalogue.AddResponse<ResPlayerGuildInfoMessage, ResPlayerGuildInfoHandler>();
    catalogue.AddResponse<ResMembersInfoMessage, ResMembersInfoHandler>();
    catalogue.AddResponse<ResJoinGuildMessage, ResJoinGuildHandler>();
    catalogue.AddResponse<ResAppliedIdsMessage, ResAppliedIdsHandler>();
    catalogue.AddResponse<ResRejectedMessage, ResRejectedHandler>();
    catalogue.AddRequest<ReqQuitGuildMessage>();
    catalogue.AddRequest<ReqUpdateGuildInfoMessage>();
    catalogue.AddRequest<ReqNewBossNameMessage>();
    catalogue.AddResponse<ResGuildTasksMessage, ResGuildTasksHandler>();
    catalogue.AddResponse<ResGuildTaskRewardMessage, ResGuildTaskRewardHandler>();
    catalogue.AddResponse<ResGuildHonourRewardsMessage, ResGuildHonourRewardsHandler>();
    catalogue.AddResponse<ResGetHonourRewardMessage, ResGetHonourRewardHandler>();
    catalogue.AddResponse<ResGuildLevelChangeMessage, ResGuildLevelChangeHandler>();
    catalogue.AddResponse<ResPlayerContributeChangeMessage, ResPlayerContributeChangeHandler>();
    catalogue.AddResponse<ResGuildUpdatingMessage, ResGuildUpdatingHandler>();
    catalogue.AddResponse<ResGuildRedPointMessage, ResGuildRedPointHandler>();
    catalogue.AddResponse<ResPlayerHonorChangeMessage, ResPlayerHonorChangeHandler>();
    catalogue.AddResponse<ResGuildActionNoticeMessage, ResGuildActionNoticeHandler>();
}
