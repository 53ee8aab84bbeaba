#include "protocol/pve/PveMessages.h"

#include "protocol/pve/PveHandlers.h"

void RegisterPveMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResChallengeBattleMessage, ResChallengeBattleHandler>();
    catalogue.AddResponse<ResChallengeBattleResultMessage, ResChallengeBattleResultHandler>();
    catalogue.AddResponse<ResDungeonFailTimesMessage, ResDungeonFailTimesHandler>();
    catalogue.AddResponse<ResBattlesMessage, ResBattlesHandler>();
    catalogue.AddResponse<ResBuyBattleMessage, ResBuyBattleHandler>();
    catalogue.AddResponse<ResBuyChallengeTimesResultMessage, ResBuyChallengeTimesResultHandler>();
    catalogue.AddRequest<ReqChallengeBattleMessage>();
    catalogue.AddRequest<ReqEnterBattleMessage>();
    catalogue.AddRequest<ReqBuyBattleMessage>();
    catalogue.AddRequest<ReqDungoenFailTimesMessage>();
    catalogue.AddRequest<ReqBuyChallengeTimeMessage>();
}
