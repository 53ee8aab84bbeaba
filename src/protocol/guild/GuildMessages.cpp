/*
 * Registers the guild module's messages in one call: the handlers of four notices, then the
 * requests, and last the replies, which a function of their own adds to the same catalogue.
 */
#include "protocol/guild/GuildMessages.h"

#include "protocol/guild/GuildHandlers.h"
#include "protocol/guild/GuildReplyMessages.h"

void RegisterGuildMessages(MessageCatalogue& catalogue) {
    // Responses are listed by handler type, requests by message type.
    catalogue.AddResponses<ResNewInvitationHandler, ResNewApplicationHandler, ResNewBossNameHandler,
                           ResContributeRefreshHandler>();
    catalogue.AddRequests<ReqGuildsMessage, ReqCreateGuildMessage, ReqApplyGuildMessage, ReqInviteMessage,
                          ReqGuildDetailInfoMessage, ReqChangeJobMessage, ReqGuildMembersMessage,
                          ReqAgreeApplicationMessage, ReqGuildTasksMessage, ReqGuildApplicationsMessage,
                          ReqGuildTaskRewardMessage, ReqGuildHonourRewardsMessage, ReqGetHonourRewardMessage>();
    // The replies and notices on membership, information, tasks, honours, contribution and news.
    RegisterGuildReplyMessages(catalogue);
}
