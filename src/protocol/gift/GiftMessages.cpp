#include "protocol/gift/GiftMessages.h"

void RegisterGiftMessages(MessageCatalogue& catalogue) { catalogue.AddRequest<ReqGiftRewardMessage>(); }
