/*
 * Hands a fixed list of reply message types to the catalogue the caller passes in, one Add call
 * per type. Nothing is kept here between calls: the only effect is on that catalogue, so a server
 * script can use these types only after this function has run on the catalogue it is played from.
 * The message classes come from the protocol headers included above.
 */
#include "support/MailGuildQqScriptClasses.h"

#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "protocol/lamp/LampMessages.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/qq/QQMessages.h"

// The catalogue is borrowed by reference and filled in place, so the caller keeps ownership and
// gets no result back. The message class is the template argument of Add, with no id or name
// beside it, so a new entry needs one more line here and the header that defines its class.
void AddMailGuildQqScriptClasses(ScriptCatalogue& classes) {
    classes.Add<ResMailsMessage>();
    classes.Add<ResAddMailMessage>();
    classes.Add<ResGetMailItemsMessage>();
    classes.Add<ResBatchGetMailItemsMessage>();
    classes.Add<ResBatchDeleteMailsMessage>();
    classes.Add<ResFriendsMessage>();
    classes.Add<ResAddFriendMessage>();
    classes.Add<ResFriendInfoMessage>();
    classes.Add<ResReadMoreChatsMessage>();
    classes.Add<ResRespondsChallengeErrorMessage>();
    classes.Add<ResRefuseChallengeMessage>();
    classes.Add<ResLampMessage>();
    classes.Add<ResGuildUpdatingsMessage>();
    classes.Add<ResGuildsMessage>();
    classes.Add<ResGuildsOperationResultMessage>();
    classes.Add<ResInvitationsMessage>();
    classes.Add<ResGuildInfoMessage>();
    classes.Add<ResApplicationsMessage>();
    classes.Add<ResJobChangedMessage>();
    classes.Add<ResKickedMessage>();
    classes.Add<ResPlayerGuildInfoMessage>();
    classes.Add<ResMembersInfoMessage>();
    classes.Add<ResJoinGuildMessage>();
    classes.Add<ResAppliedIdsMessage>();
    classes.Add<ResRejectedMessage>();
    classes.Add<ResGuildTasksMessage>();
    classes.Add<ResGuildTaskRewardMessage>();
    classes.Add<ResGuildHonourRewardsMessage>();
    classes.Add<ResGetHonourRewardMessage>();
    classes.Add<ResGuildLevelChangeMessage>();
    classes.Add<ResPlayerContributeChangeMessage>();
    classes.Add<ResGuildUpdatingMessage>();
    classes.Add<ResGuildRedPointMessage>();
    classes.Add<ResPlayerHonorChangeMessage>();
    classes.Add<ResGuildActionNoticeMessage>();
    classes.Add<ResQQInfoMessage>();
    classes.Add<ResQQVipAwardResultMessage>();
    classes.Add<ResAdvertisementRefreshMessage>();
    classes.Add<ResAdvertisementInfoMessage>();
    classes.Add<ResReadADResultMessage>();
    // The earlier classes these scripts also send: the accepted and the withdrawn challenge, and the leaving
    // leader's successor.
    classes.Add<ResChallengeResultMessage>();
    // Requests have no place in this list: the entries are replies, the direction in which a
    // script sends.
    classes.Add<ResCancelChallengeMessage>();
    classes.Add<ResNewBossNameMessage>();
}
