#include "protocol/jifen/JifenMessages.h"

void RegisterJifenMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequest<ReqJifenScoreMessage>();
    catalogue.AddRequest<ReqJifenScoreRewardInfoMessage>();
    catalogue.AddRequest<ReqJifenScoreRewardMessage>();
    catalogue.AddRequest<ReqBuyJifenFightTimesMessage>();
}
