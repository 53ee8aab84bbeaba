/*
 * Enters the guild replies and requests into the catalogue. Replies are listed by handler class,
 * which is why the handlers' header is needed here, while requests are listed by message class and
 * have no handler. A new reply has to be added to one of the two response lists.
 */
#include "protocol/guild/GuildReplyMessages.h"

#include "protocol/guild/GuildReplyHandlers.h"

void RegisterGuildReplyMessages(MessageCatalogue& catalogue) {
    catalogue
        .AddResponses<ResGuildsHandler, ResGuildsOperationResultHandler, ResInvitationsHandler, ResGuildInfoHandler,
                      ResApplicationsHandler, ResJobChangedHandler, ResKickedHandler, ResPlayerGuildInfoHandler,
                      ResMembersInfoHandler, ResJoinGuildHandler, ResAppliedIdsHandler, ResRejectedHandler>();
    catalogue.AddRequests<ReqQuitGuildMessage, ReqUpdateGuildInfoMessage, ReqNewBossNameMessage>();
    catalogue.AddResponses<ResGuildTasksHandler, ResGuildTaskRewardHandler, ResGuildHonourRewardsHandler,
                           ResGetHonourRewardHandler, ResGuildLevelChangeHandler, ResPlayerContributeChangeHandler,
                           ResGuildUpdatingHandler, ResGuildRedPointHandler, ResPlayerHonorChangeHandler,
                           ResGuildActionNoticeHandler>();
}
