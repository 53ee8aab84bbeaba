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

// What the app asks of the shop layer: the shop screen (which that layer creates) and the purchase counters
// the player rules read. The defaults answer "no shop" and record the screen calls in the call log; tests
// set `shopExists` and `haveNewPlayer` to stand in for a shop.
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
    virtual bool ShopExists() { return shopExists; }
    // ShopControl.IsHaveNewPlayer: the recharge list holds the new-player offer.
    virtual bool IsHaveNewPlayer() { return haveNewPlayer; }
    // ShopControl.Show(type).
    virtual void Show(std::int32_t type);
    // ShopControl.EnterType.
    virtual void EnterType(std::int32_t enterType);
    // ShopControl.ShowShopSection(index), PayShow (the diamond section from a card screen) and
    // FinishOpenPack (the opening screen closed).
    virtual void ShowShopSection(std::int32_t index);
    virtual void PayShow();
    virtual void FinishOpenPack();
    // ShopControl.ShopCanvas and ShopControl.cardDesObj hidden (leaving the pack flow for the deck
    // manager); the defaults record.
    virtual void HideShopCanvas();
    virtual void HideCardDesObj();
    // ShopControl.isRequesting: a purchase request is pending.
    virtual bool isRequesting() { return requesting; }
    virtual void isRequesting(bool pending) { requesting = pending; }
    // ShopSystem.ShopMap[location].Goods[index].Buy == 1. A store or slot the shop does not hold answers
    // bought (with a warning), so no purchase of an unknown slot is offered; the default answers from
    // boughtGoods, which tests fill, and takes every other slot as bought.
    virtual bool BuyGoods(PurchaseLocation location, std::int32_t index);
    // CurrencyUtil.GetPlayerCurrency(kind): 0 gold, 1 dust, 13 diamonds, any other kind 0; the default
    // answers from currencies, which tests fill.
    virtual std::int32_t GetPlayerCurrency(std::int32_t kind);
    // ShopControl.CurrentPurchasePack: the row of the pack being bought; none when none is.
    virtual std::shared_ptr<T_cardshopResolve> CurrentPurchasePack();

    // ShopControl.Instance's ShopCanvas is active and enabled; ShopControl.BackOnClick. The defaults: no
    // canvas unless `shopCanvasActive`, and the call recorded.
    virtual bool ShopCanvasActive() { return shopExists && shopCanvasActive; }
    virtual void BackOnClick();

    bool shopExists = false;
    bool shopCanvasActive = false;
    bool haveNewPlayer = false;
    std::int32_t enterType = -1;
    bool requesting = false;
    // Location and index to whether that slot was bought; a slot not listed reads bought.
    std::map<std::pair<std::int32_t, std::int32_t>, bool> boughtGoods;
    std::map<std::int32_t, std::int32_t> currencies;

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

    // GiftSystem.MapGifts: gift id to the player's claims of it. CardPackageSystem.PackStrucs: the pack
    // offers in shop order, each with its t_cardshop row id and pack count. BlessSystem.SumInfo (none before
    // the record arrives) and BlessSystem.RewardIDs (the cumulative-recharge rewards claimed). The
    // defaults answer from the fields below, which tests fill: nothing pending.
    struct PackOffer {
        std::int32_t Id = 0;
        std::int32_t Num = 0;
    };
    virtual Map<std::int32_t, std::shared_ptr<GiftInfo>>& MapGifts() { return mapGifts; }
    virtual std::vector<PackOffer> PackStrucs() { return packStrucs; }
    virtual std::shared_ptr<SumRechargeInfo> SumInfo() { return sumInfo; }
    virtual std::vector<std::int32_t> RewardIDs() { return rewardIDs; }

    Map<std::int32_t, std::shared_ptr<GiftInfo>> mapGifts;
    std::vector<PackOffer> packStrucs;
    std::shared_ptr<SumRechargeInfo> sumInfo;
    std::vector<std::int32_t> rewardIDs;

protected:
    Map<std::int32_t, std::int32_t> packTimes;
    Map<std::string, std::int32_t> mapRecharge;
};
