#include "protocol/fight/FightMessages.h"

#include "protocol/fight/FightHandlers.h"

void RegisterFightMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResEnterFightHandler, ResBoxerInfoHandler, ResRoundInfoHandler, ResFightResultHandler,
                           ResDeployInfoHandler, ResStartDeployHandler, ResChangeCardInfoHandler, ResFightStepHandler,
                           ResReconnectFightHandler, ResStartRoundHandler, ResStartChangeHandler, ResDeployedHandler,
                           ResChangeCardHandler>();
    // A failed return to a running battle: the id is known, its classes are not defined, and its frames
    // are dropped without a log line.
    catalogue.AddSilentResponse(105114, "ResReconectFightFailMessage", "ResReconectFightFailHandler");
    catalogue.AddRequests<ReqDeployMessage, ReqSurrenderMessage, ReqPlayFinishMessage, ReqChangeCardMessage,
                          ReqFightLoadFinishMessage, ReqOpponentSurrenderMessage, ReqSaveFightLogMessage>();
}
