#include "protocol/gift/GiftMessages.h"

#include "protocol/gift/GiftHandlers.h"

void RegisterGiftMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequest<ReqGiftRewardMessage>();
    // the gift list, one gift's state and a claim's answer
    catalogue.AddResponse<ResGiftsMessage, ResGiftsHandler>();
    catalogue.AddResponse<ResGiftMessage, ResGiftHandler>();
    catalogue.AddResponse<ResGiftRewardMessage, ResGiftRewardHandler>();
}
