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
RECORD_MESSAGE(ResCurrencyChangeMessage, 110101,
    (Int, std::int32_t, currency, Currency)
    (Int, std::int32_t, number, Number)
    (Int, std::int32_t, changeNumber, ChangeNumber)
    (Int, std::int32_t, reason, Reason));

// Registers 110101 with its handler.
void RegisterCurrencyMessages(MessageCatalogue& catalogue);
