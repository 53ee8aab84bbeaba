#include "protocol/vitality/VitalityMessages.h"

void RegisterVitalityMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequest<ReqGetVitalityBalloonMessage>();
    catalogue.AddRequest<ReqBuyVitalityMessage>();
}
