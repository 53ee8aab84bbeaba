#pragma once

#include "protocol/gift/GiftMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the gift answers: the gift system (GiftHook) owns the gifts.

// Each gift of the list, in list order; an empty list makes no call.
class ResGiftsHandler : public SharedHandlerOf<ResGiftsMessage> {
public:
    void Action() override;
};

class ResGiftHandler : public SharedHandlerOf<ResGiftMessage> {
public:
    void Action() override;
};

class ResGiftRewardHandler : public SharedHandlerOf<ResGiftRewardMessage> {
public:
    void Action() override;
};
