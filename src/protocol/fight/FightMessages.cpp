#include "protocol/fight/FightMessages.h"

#include "protocol/fight/FightHandlers.h"

void RegisterFightMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResEnterFightMessage, ResEnterFightHandler>();
    catalogue.AddResponse<ResBoxerInfoMessage, ResBoxerInfoHandler>();
    catalogue.AddResponse<ResRoundInfoMessage, ResRoundInfoHandler>();
    catalogue.AddResponse<ResFightResultMessage, ResFightResultHandler>();
    catalogue.AddResponse<ResDeployInfoMessage, ResDeployInfoHandler>();
    catalogue.AddResponse<ResStartDeployMessage, ResStartDeployHandler>();
    catalogue.AddResponse<ResChangeCardInfoMessage, ResChangeCardInfoHandler>();
    catalogue.AddResponse<ResFightStepMessage, ResFightStepHandler>();
    catalogue.AddResponse<ResReconnectFightMessage, ResReconnectFightHandler>();
    catalogue.AddResponse<ResStartRoundMessage, ResStartRoundHandler>();
    catalogue.AddResponse<ResStartChangeMessage, ResStartChangeHandler>();
    catalogue.AddResponse<ResDeployedMessage, ResDeployedHandler>();
    catalogue.AddResponse<ResChangeCardMessage, ResChangeCardHandler>();
    // A failed return to a running battle: the id is known, its classes are not defined, and its frames
    // are dropped without a log line.
    catalogue.AddSilentResponse(105114, "ResReconectFightFailMessage", "ResReconectFightFailHandler");
    catalogue.AddRequest<ReqDeployMessage>();
    catalogue.AddRequest<ReqSurrenderMessage>();
    catalogue.AddRequest<ReqPlayFinishMessage>();
    catalogue.AddRequest<ReqChangeCardMessage>();
    catalogue.AddRequest<ReqFightLoadFinishMessage>();
    catalogue.AddRequest<ReqOpponentSurrenderMessage>();
    catalogue.AddRequest<ReqSaveFightLogMessage>();
}
