#pragma once

#include <cstdint>
#include <string>

#include "hashmap/Map.h"

// What the app asks of the shop layer: the shop screen (which that layer creates; the lobby only finds it)
// and the purchase counters the player rules read. The defaults drive the stand-in screen.
class ShopHooks {
public:
    // ShopsType pages.
    static constexpr std::int32_t CardShop = 0;
    static constexpr std::int32_t BlessShop = 1;
    static constexpr std::int32_t DustShop = 2;
    static constexpr std::int32_t MysteriousShop = 3;
    static constexpr std::int32_t DiamondShop = 4;
    static constexpr std::int32_t GiftsShop = 5;
    static constexpr std::int32_t PlayerNewShop = 6;

    virtual ~ShopHooks() = default;
    // ShopControl.Instance exists.
    virtual bool ShopExists();
    // ShopControl.IsHaveNewPlayer: the recharge list holds the new-player offer.
    virtual bool IsHaveNewPlayer();
    // ShopControl.Show(type).
    virtual void Show(std::int32_t type);
    // ShopControl.EnterType.
    virtual void EnterType(std::int32_t enterType);

    // CardPackageSystem.PackTimes: pack kind to packs drawn; ShopSystem.MapRecharge: product id to times
    // bought.
    Map<std::int32_t, std::int32_t> PackTimes;
    Map<std::string, std::int32_t> MapRecharge;
};
