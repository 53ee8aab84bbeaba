#include "protocol/recharge/RechargeMessages.h"

#include "protocol/recharge/RechargeHandlers.h"

void RegisterRechargeMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequest<ReqBuyRechargeMessage>();
    catalogue.AddRequest<ReqDelRechargeMessage>();
    // the recharge list and the answers to paid products
    catalogue.AddResponse<ResRechargeMessage, ResRechargeHandler>();
    catalogue.AddResponse<ResRechargesMessage, ResRechargesHandler>();
    catalogue.AddResponse<ResBuyRechargeMessage, ResBuyRechargeHandler>();
    catalogue.AddRequest<ReqRechargesMessage>();
}
