#pragma once

#include "protocol/currency/CurrencyMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handler of the currency module's response.

// Sets the diamonds (currency 13), dust (1) or gold (0) to the new total; any other currency changes
// nothing. UICurrency_Refresh is broadcast in every case.
RESPONSE_HANDLER(ResCurrencyChangeHandler, ResCurrencyChangeMessage);
