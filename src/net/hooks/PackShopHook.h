#pragma once

#include <cstdint>
#include <memory>

#include "net/hooks/Hook.h"

// The card-pack store (PackShop.Instance); does nothing while no pack store exists.
class PackShopHook {
public:
    virtual ~PackShopHook() = default;
    // Applies the advert discount to the pack and tells the player.
    virtual void RefreshAdSaleDiscount(std::int32_t packId) = 0;
};
