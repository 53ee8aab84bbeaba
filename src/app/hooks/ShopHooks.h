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

    // CardPackageSystem.PackTimes: pack id to packs drawn in total; ShopSystem.MapRecharge: product id to
    // times bought. The defaults answer from the maps below, which tests fill; the shop layer answers from
    // its systems.
    virtual Map<std::int32_t, std::int32_t>& PackTimes() { return packTimes; }
    virtual Map<std::string, std::int32_t>& MapRecharge() { return mapRecharge; }
    // CardPackageSystem.PackNum: the sum of PackTimes(), wrapping as the game's 32-bit counter does.
    virtual std::int32_t PackNum();

    // The platform bridge's payment answers, routed here by SdkHooks' dispatch: a payment's result, the
    // regional channel's price list and the platform store's product list (the JSON texts as received;
    // they carry order ids and tokens, so nothing here logs them). The defaults only log the code.
    virtual void OnPayCallback(std::int32_t code);
    virtual void OnPayListCallback(std::int32_t code, const std::string& json);
    virtual void OnGetProductCallback(std::int32_t code, const std::string& json);

protected:
    Map<std::int32_t, std::int32_t> packTimes;
    Map<std::string, std::int32_t> mapRecharge;
};
