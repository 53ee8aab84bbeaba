#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"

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

// Registers the requests of this file.
void RegisterGiftMessages(MessageCatalogue& catalogue);
