#pragma once

#include "net/hooks/GiftHook.h"
#include "protocol/gift/GiftMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the gift answers: the gift system (GiftHook) owns the gifts.

// Each gift of the list, in list order; an empty list makes no call.
RESPONSE_HANDLER(ResGiftsHandler, ResGiftsMessage);

RESPONSE_HANDLER(ResGiftHandler, ResGiftMessage);
FORWARD_HANDLER(ResGiftRewardHandler, ResGiftRewardMessage, GiftHook, ShowGiftReward);
