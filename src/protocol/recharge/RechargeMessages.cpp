#include "protocol/recharge/RechargeMessages.h"

void RegisterRechargeMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequest<ReqBuyRechargeMessage>();
    catalogue.AddRequest<ReqDelRechargeMessage>();
}
