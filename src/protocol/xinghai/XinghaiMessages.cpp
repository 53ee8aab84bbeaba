#include "protocol/xinghai/XinghaiMessages.h"

#include "protocol/xinghai/XinghaiHandlers.h"

void RegisterXinghaiMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResChallengeXinghaiBarrierMessage, ResChallengeXinghaiBarrierHandler>();
    catalogue.AddResponse<ResChallengeXinghaiBarrierResultMessage, ResChallengeXinghaiBarrierResultHandler>();
    catalogue.AddResponse<ResXinghaiBarriersMessage, ResXinghaiBarriersHandler>();
    catalogue.AddResponse<ResXinghaiEnterInfoMessage, ResXinghaiEnterInfoHandler>();
    catalogue.AddResponse<ResXinghaiEnterResultMessage, ResXinghaiEnterResultHandler>();
    catalogue.AddRequest<ReqChallengeXinghaiBarrierMessage>();
    catalogue.AddRequest<ReqEnterXinghaiMessage>();
    catalogue.AddRequest<ReqBuyXinghaiTicketMessage>();
    catalogue.AddRequest<ReqXinghaiEnterInfoMessage>();
}
