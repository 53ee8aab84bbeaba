#include "protocol/vitality/VitalityMessages.h"

#include "protocol/vitality/VitalityHandlers.h"

void RegisterVitalityMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequest<ReqGetVitalityBalloonMessage>();
    catalogue.AddRequest<ReqBuyVitalityMessage>();
    catalogue.AddResponse<ResVitalityChangeMessage, ResVitalityChangeHandler>();
    catalogue.AddResponse<ResVitalityBalloonMessage, ResVitalityBalloonHandler>();
    catalogue.AddResponse<ResVitalityMessage, ResVitalityHandler>();
    catalogue.AddResponse<ResBuyVitalityMessage, ResBuyVitalityHandler>();
}
