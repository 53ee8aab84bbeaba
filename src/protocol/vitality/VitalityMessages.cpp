/*
 * Enters the vitality module's requests and responses in the catalogue; naming a response's
 * handler type is what ties the two together.
 */
#include "protocol/vitality/VitalityMessages.h"

#include "protocol/vitality/VitalityHandlers.h"

void RegisterVitalityMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequests<ReqGetVitalityBalloonMessage, ReqBuyVitalityMessage>();
    catalogue
        .AddResponses<ResVitalityChangeHandler, ResVitalityBalloonHandler, ResVitalityHandler, ResBuyVitalityHandler>();
}
