#include "protocol/mohe/MoheMessages.h"

#include "protocol/mohe/MoheHandlers.h"

void RegisterMoheMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResMoheWinTimesMessage, ResMoheWinTimesHandler>();
    catalogue.AddResponse<ResMoheRewardMessage, ResMoheRewardHandler>();
    catalogue.AddResponse<ResMoheCompleteVictoryRewardMessage, ResMoheCompleteVictoryRewardHandler>();
    catalogue.AddResponse<ResOpenMoheFailMessage, ResOpenMoheFailHandler>();
    catalogue.AddResponse<ResDrawMoheFailMessage, ResDrawMoheFailHandler>();
    catalogue.AddResponse<ResSaveMoheFailMessage, ResSaveMoheFailHandler>();
    catalogue.AddRequest<ReqMoheWinTimesMessage>();
    catalogue.AddRequest<ReqMoheOpenMessage>();
    catalogue.AddRequest<ReqMoheDrawMessage>();
    catalogue.AddRequest<ReqMoheSaveMessage>();
}
