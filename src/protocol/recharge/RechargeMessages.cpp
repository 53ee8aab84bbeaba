#include "protocol/recharge/RechargeMessages.h"

#include "protocol/recharge/RechargeHandlers.h"

void RegisterRechargeMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequests<ReqBuyRechargeMessage, ReqDelRechargeMessage>();
    // the recharge list and the answers to paid products
    catalogue.AddResponses<ResRechargeHandler, ResRechargesHandler, ResBuyRechargeHandler>();
    catalogue.AddRequests<ReqRechargesMessage>();
}
