#include "protocol/gift/GiftMessages.h"

#include "protocol/gift/GiftHandlers.h"

void RegisterGiftMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequests<ReqGiftRewardMessage>();
    // the gift list, one gift's state and a claim's answer
    catalogue.AddResponses<ResGiftsHandler, ResGiftHandler, ResGiftRewardHandler>();
}
