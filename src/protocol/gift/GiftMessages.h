#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/GiftRecords.h"
#include "protocol/records/RewardRecords.h"

// The gift module (114): a card's daily gift. The gift list request stays with the player module.

// Collects a daily gift: 1 the month card, 4 the week card.
RECORD_MESSAGE(ReqGiftRewardMessage, 114201, (Int, std::int32_t, giftId, GiftId));

// ---- the gift list, one gift's state and a claim's answer ----

// The player's gifts.
RECORD_MESSAGE(ResGiftsMessage, 114101, (List, std::vector<std::shared_ptr<::GiftInfo>>, gifts, Gifts));

// One gift's new state: a single record, despite the field's name.
RECORD_MESSAGE(ResGiftMessage, 114102, (Bean, std::shared_ptr<::GiftInfo>, gifts, Gifts));

// A gift claim's answer: `result` 0 claimed, with what it granted.
RECORD_MESSAGE(ResGiftRewardMessage, 114103,
    (Int, std::int32_t, giftId, GiftId)
    (Int, std::int32_t, result, Result)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// Registers the messages of this file (with the handlers of its answers).
void RegisterGiftMessages(MessageCatalogue& catalogue);
