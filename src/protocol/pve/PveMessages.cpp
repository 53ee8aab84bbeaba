/*
 * Enters the campaign module's types in the message catalogue; of the two requests that share id
 * 118204, only ReqDungoenFailTimesMessage is listed.
 */
#include "protocol/pve/PveMessages.h"

#include "protocol/pve/PveHandlers.h"

void RegisterPveMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResChallengeBattleHandler, ResChallengeBattleResultHandler, ResDungeonFailTimesHandler,
                           ResBattlesHandler, ResBuyBattleHandler, ResBuyChallengeTimesResultHandler>();
    catalogue.AddRequests<ReqChallengeBattleMessage, ReqEnterBattleMessage, ReqBuyBattleMessage,
                          ReqDungoenFailTimesMessage, ReqBuyChallengeTimeMessage>();
}
