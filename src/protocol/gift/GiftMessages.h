#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/GiftRecords.h"
#include "protocol/records/RewardRecords.h"

// The gift module (114): a card's daily gift. The gift list request stays with the player module.

// Collects a daily gift: 1 the month card, 4 the week card.
class ReqGiftRewardMessage : public MessageOf<ReqGiftRewardMessage, 114201> {
public:
    std::int32_t GiftId() const { return giftId; }
    void GiftId(std::int32_t in) { giftId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("giftId", giftId);
    }

    std::int32_t giftId = 0;
};

// ---- the gift list, one gift's state and a claim's answer ----

// The player's gifts.
class ResGiftsMessage : public MessageOf<ResGiftsMessage, 114101> {
public:
    const std::vector<std::shared_ptr<::GiftInfo>>& Gifts() const { return gifts; }
    std::vector<std::shared_ptr<::GiftInfo>>& Gifts() { return gifts; }
    void Gifts(std::vector<std::shared_ptr<::GiftInfo>> in) { gifts = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("gifts", gifts);
    }

    std::vector<std::shared_ptr<::GiftInfo>> gifts;
};

// One gift's new state: a single record, despite the field's name.
class ResGiftMessage : public MessageOf<ResGiftMessage, 114102> {
public:
    const std::shared_ptr<::GiftInfo>& Gifts() const { return gifts; }
    void Gifts(std::shared_ptr<::GiftInfo> in) { gifts = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("gifts", gifts);
    }

    std::shared_ptr<::GiftInfo> gifts;
};

// A gift claim's answer: `result` 0 claimed, with what it granted.
class ResGiftRewardMessage : public MessageOf<ResGiftRewardMessage, 114103> {
public:
    std::int32_t GiftId() const { return giftId; }
    void GiftId(std::int32_t in) { giftId = in; }
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("giftId", giftId);
        v.Int("result", result);
        v.List("rewards", rewards);
    }

    std::int32_t giftId = 0;
    std::int32_t result = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// Registers the messages of this file (with the handlers of its answers).
void RegisterGiftMessages(MessageCatalogue& catalogue);
