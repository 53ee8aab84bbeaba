/*
 * Enters the one currency answer in the catalogue through its handler.
 */
#include "protocol/currency/CurrencyMessages.h"

#include "protocol/currency/CurrencyHandlers.h"

void RegisterCurrencyMessages(MessageCatalogue& catalogue) { catalogue.AddResponses<ResCurrencyChangeHandler>(); }
