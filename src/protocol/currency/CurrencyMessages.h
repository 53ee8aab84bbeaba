#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The currency module (110): a new total of one currency.

// A currency's new total: `currency` a RewardType value (0 gold, 1 dust, 13 diamonds), `number` the total;
// `changeNumber` and `reason` are carried but not read.
#define ResCurrencyChangeMessage_FIELDS(F)           \
    F(Int, std::int32_t, currency, Currency)         \
    F(Int, std::int32_t, number, Number)             \
    F(Int, std::int32_t, changeNumber, ChangeNumber) \
    F(Int, std::int32_t, reason, Reason)
class ResCurrencyChangeMessage : public MessageOf<ResCurrencyChangeMessage, 110101> {
    RECORD_FIELDS(ResCurrencyChangeMessage_FIELDS)
};
#undef ResCurrencyChangeMessage_FIELDS

// Registers 110101 with its handler.
void RegisterCurrencyMessages(MessageCatalogue& catalogue);
