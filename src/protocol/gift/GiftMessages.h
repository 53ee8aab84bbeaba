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
#define ReqGiftRewardMessage_FIELDS(F)   \
    F(Int, std::int32_t, giftId, GiftId)
class ReqGiftRewardMessage : public MessageOf<ReqGiftRewardMessage, 114201> {
    RECORD_FIELDS(ReqGiftRewardMessage_FIELDS)
};
#undef ReqGiftRewardMessage_FIELDS

// ---- the gift list, one gift's state and a claim's answer ----

// The player's gifts.
#define ResGiftsMessage_FIELDS(F)                                   \
    F(List, std::vector<std::shared_ptr<::GiftInfo>>, gifts, Gifts)
class ResGiftsMessage : public MessageOf<ResGiftsMessage, 114101> {
    RECORD_FIELDS(ResGiftsMessage_FIELDS)
};
#undef ResGiftsMessage_FIELDS

// One gift's new state: a single record, despite the field's name.
#define ResGiftMessage_FIELDS(F)                       \
    F(Bean, std::shared_ptr<::GiftInfo>, gifts, Gifts)
class ResGiftMessage : public MessageOf<ResGiftMessage, 114102> {
    RECORD_FIELDS(ResGiftMessage_FIELDS)
};
#undef ResGiftMessage_FIELDS

// A gift claim's answer: `result` 0 claimed, with what it granted.
#define ResGiftRewardMessage_FIELDS(F)                                \
    F(Int, std::int32_t, giftId, GiftId)                              \
    F(Int, std::int32_t, result, Result)                              \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResGiftRewardMessage : public MessageOf<ResGiftRewardMessage, 114103> {
    RECORD_FIELDS(ResGiftRewardMessage_FIELDS)
};
#undef ResGiftRewardMessage_FIELDS

// Registers the messages of this file (with the handlers of its answers).
void RegisterGiftMessages(MessageCatalogue& catalogue);
