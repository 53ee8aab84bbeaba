#include "protocol/cardpack/CardPackMessages.h"

#include "protocol/cardpack/CardPackHandlers.h"

void RegisterCardPackMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResCardPackagesMessage, ResCardPackagesHandler>();
    catalogue.AddResponse<ResCardPackageTimesMessage, ResCardPackageTimesHandler>();
    catalogue.AddResponse<ResCardPointRewardsMessage, ResCardPointRewardsHandler>();
    catalogue.AddResponse<ResCardPointRewardMessage, ResCardPointRewardHandler>();
    catalogue.AddRequest<ReqBuyCardPackageMessage>();
    catalogue.AddRequest<ReqCardPackageTimesMessage>();
    catalogue.AddRequest<ReqCardPointRewardMessage>();
    // pack purchases, half-price packages and purchases left
    catalogue.AddResponse<ResBuyCardPackageMessage, ResBuyCardPackageHandler>();
    catalogue.AddResponse<ResHalfPackageMessage, ResHalfPackageHandler>();
    catalogue.AddResponse<ResUpdatePackageCanbuyMessage, ResUpdatePackageCanbuyHandler>();
}
