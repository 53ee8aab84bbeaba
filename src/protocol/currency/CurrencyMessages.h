#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The currency module (110): a new total of one currency.

// A currency's new total: `currency` a RewardType value (0 gold, 1 dust, 13 diamonds), `number` the total;
// `changeNumber` and `reason` are carried but not read.
class ResCurrencyChangeMessage : public MessageOf<ResCurrencyChangeMessage, 110101> {
public:
    std::int32_t Currency() const { return currency; }
    void Currency(std::int32_t in) { currency = in; }
    std::int32_t Number() const { return number; }
    void Number(std::int32_t in) { number = in; }
    std::int32_t ChangeNumber() const { return changeNumber; }
    void ChangeNumber(std::int32_t in) { changeNumber = in; }
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t in) { reason = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("currency", currency);
        v.Int("number", number);
        v.Int("changeNumber", changeNumber);
        v.Int("reason", reason);
    }

    std::int32_t currency = 0;
    std::int32_t number = 0;
    std::int32_t changeNumber = 0;
    std::int32_t reason = 0;
};

// Registers 110101 with its handler.
void RegisterCurrencyMessages(MessageCatalogue& catalogue);
