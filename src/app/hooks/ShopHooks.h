#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/ShopTables.h"
#include "hashmap/Map.h"
#include "protocol/records/GiftRecords.h"
#include "protocol/records/RewardRecords.h"

// The refreshable store that goods belong to: the key of the store map and the server's shop type.
enum class PurchaseLocation : std::int32_t { None = 0, DustShop = 1, DustSecretShop = 2, GiftShop = 3 };

// What the app asks of the shop layer: the shop screen (which that layer creates), the purchase counters
// the player rules read and the stores' state the lobby's dots read. The shop layer answers.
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
    // ShopControl.Instance exists (the shop layer creates the hub on first use).
    virtual bool ShopExists() = 0;
    // ShopControl.IsHaveNewPlayer: the recharge list holds the new-player offer.
    virtual bool IsHaveNewPlayer() = 0;
    // ShopControl.Show(type).
    virtual void Show(std::int32_t type) = 0;
    // ShopControl.EnterType.
    virtual void EnterType(std::int32_t enterType) = 0;
    // ShopControl.ShowShopSection(index), PayShow (the diamond section from a card screen) and
    // FinishOpenPack (the opening screen closed).
    virtual void ShowShopSection(std::int32_t index) = 0;
    virtual void PayShow() = 0;
    virtual void FinishOpenPack() = 0;
    // ShopControl.ShopCanvas and ShopControl.cardDesObj hidden (leaving the pack flow for the deck
    // manager).
    virtual void HideShopCanvas() = 0;
    virtual void HideCardDesObj() = 0;
    // ShopControl.isRequesting: a purchase request is pending.
    virtual bool isRequesting() = 0;
    virtual void isRequesting(bool pending) = 0;
    // ShopSystem.ShopMap[location].Goods[index].Buy == 1. A store or slot the shop does not hold answers
    // bought (with a warning), so no purchase of an unknown slot is offered.
    virtual bool BuyGoods(PurchaseLocation location, std::int32_t index) = 0;
    // CurrencyUtil.GetPlayerCurrency(kind): 0 gold, 1 dust, 13 diamonds, any other kind 0.
    virtual std::int32_t GetPlayerCurrency(std::int32_t kind) = 0;
    // ShopControl.CurrentPurchasePack: the row of the pack being bought; none when none is.
    virtual std::shared_ptr<T_cardshopResolve> CurrentPurchasePack() = 0;

    // ShopControl.Instance's ShopCanvas is active and enabled; ShopControl.BackOnClick.
    virtual bool ShopCanvasActive() = 0;
    virtual void BackOnClick() = 0;

    // CardPackageSystem.PackTimes: pack id to packs drawn in total; ShopSystem.MapRecharge: product id to
    // times bought.
    virtual Map<std::int32_t, std::int32_t>& PackTimes() = 0;
    virtual Map<std::string, std::int32_t>& MapRecharge() = 0;
    // CardPackageSystem.PackNum: the sum of PackTimes(), wrapping as the game's 32-bit counter does.
    virtual std::int32_t PackNum() = 0;

    // The platform bridge's payment answers, routed here by SdkHooks' dispatch: a payment's result, the
    // regional channel's price list and the platform store's product list (the JSON texts as received;
    // they carry order ids and tokens, so nothing here logs them).
    virtual void OnPayCallback(std::int32_t code) = 0;
    virtual void OnPayListCallback(std::int32_t code, const std::string& json) = 0;
    virtual void OnGetProductCallback(std::int32_t code, const std::string& json) = 0;

    // GiftSystem.MapGifts: gift id to the player's claims of it. CardPackageSystem.PackStrucs: the pack
    // offers in shop order, each with its t_cardshop row id and pack count. BlessSystem.SumInfo (none before
    // the record arrives) and BlessSystem.RewardIDs (the cumulative-recharge rewards claimed).
    struct PackOffer {
        std::int32_t Id = 0;
        std::int32_t Num = 0;
    };
    virtual Map<std::int32_t, std::shared_ptr<GiftInfo>>& MapGifts() = 0;
    virtual std::vector<PackOffer> PackStrucs() = 0;
    virtual std::shared_ptr<SumRechargeInfo> SumInfo() = 0;
    virtual std::vector<std::int32_t> RewardIDs() = 0;
};
