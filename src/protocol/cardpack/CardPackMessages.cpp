/*
 * Enters the card-pack module's messages in the given catalogue, answers by their handler types
 * and requests by their message types. A message added to the module needs its entry here too.
 */
#include "protocol/cardpack/CardPackMessages.h"

#include "protocol/cardpack/CardPackHandlers.h"

void RegisterCardPackMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResCardPackagesHandler, ResCardPackageTimesHandler, ResCardPointRewardsHandler,
                           ResCardPointRewardHandler>();
    catalogue.AddRequests<ReqBuyCardPackageMessage, ReqCardPackageTimesMessage, ReqCardPointRewardMessage>();
    // pack purchases, half-price packages and purchases left
    catalogue.AddResponses<ResBuyCardPackageHandler, ResHalfPackageHandler, ResUpdatePackageCanbuyHandler>();
}
