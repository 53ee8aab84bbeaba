/*
 * Registers, by type, the server answers of the social, guild, card and card-pack modules with a
 * test server's script catalogue. The function only adds to the catalogue it is given, so it can
 * be combined with other such functions.
 */
#include "support/SocialCardsScriptClasses.h"

#include "protocol/cardpack/CardPackMessages.h"
#include "protocol/cards/CardMessages.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/qq/QQMessages.h"

// Each Add names its class as a template argument, so a new answer needs its protocol header
// included above as well as a line here.
void AddSocialCardsScriptClasses(ScriptCatalogue& classes) {
    classes.Add<ResChallengeMessage>();
    classes.Add<ResChallengeErrorMessage>();
    classes.Add<ResChallengeResultMessage>();
    classes.Add<ResCancelChallengeMessage>();
    classes.Add<ResChallengeOverdueMessage>();
    classes.Add<ResChallengeFightResultMessage>();
    classes.Add<ResDelFriendMessage>();
    classes.Add<ResChatsMessage>();
    classes.Add<ResChatMessage>();
    classes.Add<ResFaceBookInfoMessage>();
    classes.Add<ResFaceBookBindResultMessage>();
    classes.Add<ResNewInvitationMessage>();
    classes.Add<ResNewApplicationMessage>();
    classes.Add<ResNewBossNameMessage>();
    classes.Add<ResContributeRefreshMessage>();
    // Covers reading, creating, copying and deleting decks, along with the card library and
    // statistics. The answers for renaming and saving a deck are added by
    // AddShopCardsScriptClasses.
    classes.Add<ResCardGroupInfoMessage>();
    classes.Add<ResCardLibInfoMessage>();
    classes.Add<ResCreateCardGroupResultMessage>();
    classes.Add<ResDeleteCardGroupResultMessage>();
    classes.Add<ResNewCardsMessage>();
    classes.Add<ResCopyCardGroupInfoMessage>();
    classes.Add<ResCardStatisticsMessage>();
    classes.Add<ResCardStatisticsListMessage>();
    // Package lists, purchase counts and card-point rewards come here; the answer to buying a pack
    // is in the other function.
    classes.Add<ResCardPackagesMessage>();
    classes.Add<ResCardPackageTimesMessage>();
    classes.Add<ResCardPointRewardsMessage>();
    classes.Add<ResCardPointRewardMessage>();
}
