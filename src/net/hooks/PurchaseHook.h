#pragma once

#include <cstdint>
#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResXinghaiEnterInfoMessage;

// The tournament scene's star-sea ticket panel (Purchase).
class PurchaseHook {
public:
    virtual ~PurchaseHook() = default;
    virtual void SetPurchaseInfo(std::shared_ptr<const ResXinghaiEnterInfoMessage> message) = 0;
    // The ticket's currency (0 gold, 1 dust, 13 diamonds); none when no panel exists.
    virtual std::optional<std::int32_t> CurrencyType() = 0;
};
