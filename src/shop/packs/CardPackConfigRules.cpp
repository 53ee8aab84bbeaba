/*
 * Decides from the player's save record whether a limited pack can still be bought.
 */
#include "shop/packs/CardPackConfigRules.h"

#include <cstdint>

bool IsSoldOut(const CardPackConfig& config, const PlayerSaveData& save) {
    std::int32_t bought = 0;
    if (!save.PurchasedPacks.TryGetValue(config.packType, bought)) bought = 0;
    // With canBuyCount 3, two bought packs answer false and three answer true.
    return !config.isInfinity && bought >= config.canBuyCount;
}
