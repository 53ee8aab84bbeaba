/*
 * Connects the app's shop hook and the four net hooks to the shop layer. Screen operations go to
 * ShopControl or PayShop, while data and protocol answers go to the systems that GameCenter holds,
 * looked up anew on each call. When a system is missing, queries quietly give an empty or zero
 * answer, whereas forwarded protocol messages log an error and are dropped. The platform's price
 * lists pass from JSON through a parser into RefreshPrices, which hands them to ShopSystem only
 * after the whole list has been read.
 */
#include "shop/ShopHooksImpl.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/core/GameCenter.h"
#include "engine/json/BoundedJson.h"
#include "engine/objects/SceneObject.h"
#include "foundation/FLogger.h"
#include "shop/packs/CardPackageDetailShow.h"
#include "shop/packs/CardPackageSystem.h"
#include "shop/recharge/BlessSystem.h"
#include "shop/recharge/PayShop.h"
#include "shop/stores/GiftSystem.h"
#include "shop/stores/CurrencyUtil.h"
#include "shop/stores/ShopControl.h"

namespace shopsystems {
// These lookups can give null before the systems are made, so callers test the result on every use
// and nothing in these hooks keeps the pointer.
CardPackageSystem* CardPacks() { return GameCenter::System<CardPackageSystem>(GameCenter::cardPackageSystem); }
ShopSystem* Shop() { return GameCenter::System<ShopSystem>(GameCenter::shopSystem); }
GiftSystem* Gifts() { return GameCenter::System<GiftSystem>(GameCenter::giftSystem); }
BlessSystem* Bless() { return GameCenter::System<BlessSystem>(GameCenter::blessSystem); }

std::shared_ptr<ShopRefreshInfo> StoreRecord(PurchaseLocation location) {
    ShopSystem* shop = Shop();
    std::shared_ptr<ShopRefreshInfo> info;
    // Null covers a missing shop and an unknown store alike; a stored record that is itself null
    // looks the same to the caller.
    if (shop == nullptr || !shop->ShopMap().TryGetValue(location, info)) return nullptr;
    return info;
}

std::shared_ptr<GoodsInfo> GoodsAt(PurchaseLocation location, std::int32_t index) {
    const std::shared_ptr<ShopRefreshInfo> info = StoreRecord(location);
    if (!info || index < 0) return nullptr;
    // The index is known to be non-negative here, so the cast keeps its value. With five slots, 4
    // is the last valid index and 5 gives null; a slot inside the range may hold null as well.
    const auto at = static_cast<std::size_t>(index);
    return at < info->Goods.size() ? info->Goods[at] : nullptr;
}
}  // namespace shopsystems

namespace shophooksdetail {

// Logs a missing system but does not throw or stop the caller: the pointer comes back as it was,
// so it still has to be tested.
template <class S>
S* Require(S* system, const char* what) {
    if (!system) FLogger::LogError(std::string(what) + ": the system does not exist");
    return system;
}

// A member that must be a string when present; absent reads as empty.
std::string Member(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) return {};
    // A JSON null or a bare number such as 4.99 throws too. The exception leaves the parser, so
    // one wrong member rejects the whole list, not just its entry.
    if (!it->is_string()) throw std::invalid_argument(std::string("member ") + name + " is not a string");
    return it->get<std::string>();
}

// Checks every entry before the caller reads the first one. Without the object test, Member's find
// would report nothing found on a number or string, and the entry would read as a record of empty
// strings. The result refers to the argument, so callers must pass a named list that outlives
// their loop.
const nlohmann::json& ArrayOfObjects(const nlohmann::json& list) {
    if (!list.is_array()) throw std::invalid_argument("not an array");
    for (const auto& entry : list) {
        if (!entry.is_object()) throw std::invalid_argument("an entry is not an object");
    }
    return list;
}

// The prices an SDK's list carries, handed to the shop by `refresh`: an empty list changes nothing, and a
// list that does not parse is logged after `failure` and changes nothing either.
template <class Parse, class Refresh>
void RefreshPrices(const std::string& json, Parse parse, Refresh refresh, const char* caller, const char* failure) {
    try {
        // Parsing finishes before the shop is looked up, so a list that throws halfway has changed
        // nothing.
        const auto entries = parse(json);
        // Tested before Require, so an empty list logs no error about a missing shop.
        if (entries.empty()) return;
        // `refresh` is a pointer to a ShopSystem member function, which std::invoke calls on the
        // shop. An exception from that call is also caught below and logged after the same
        // `failure` text.
        if (ShopSystem* shop = Require(shopsystems::Shop(), caller)) std::invoke(refresh, shop, entries);
    } catch (const std::exception& e) {
        FLogger::LogError(std::string(failure) + e.what());
    }
}

}  // namespace shophooksdetail

std::vector<ProductJsonObject> ProductsFromJson(const std::string& json) {
    const nlohmann::json list = engine::safejson::Parse(json, "the store's product list");
    std::vector<ProductJsonObject> out;
    for (const auto& entry : shophooksdetail::ArrayOfObjects(list)) {
        // The values fill ProductJsonObject by position and are all strings, so swapping two of
        // them would still compile and put a price in the wrong field.
        out.push_back({shophooksdetail::Member(entry, "productId"), shophooksdetail::Member(entry, "price"),
                       shophooksdetail::Member(entry, "price_amount_micros"),
                       shophooksdetail::Member(entry, "price_currency_code")});
    }
    return out;
}

std::vector<GoodsObject> GoodsObjectsFromJson(const std::string& json) {
    const nlohmann::json list = engine::safejson::Parse(json, "the store's goods list");
    std::vector<GoodsObject> out;
    for (const auto& entry : shophooksdetail::ArrayOfObjects(list)) {
        // This list names its currency member "currency", where the product list has
        // "price_currency_code", and it carries no micros amount. A list with the other name would
        // not throw; the currency would just read as empty.
        out.push_back({shophooksdetail::Member(entry, "productId"), shophooksdetail::Member(entry, "price"),
                       shophooksdetail::Member(entry, "currency")});
    }
    return out;
}

// ---- ShopLayerHooks ----

bool ShopLayerHooks::ShopExists() { return ShopControl::Instance() != nullptr; }

// The operations that go through ShopControl::Instance() may create the hub on first use. Those
// that go through ShopControl::Current act only on a hub that already exists.
bool ShopLayerHooks::IsHaveNewPlayer() {
    ShopControl* hub = ShopControl::Instance();
    return hub != nullptr && hub->IsHaveNewPlayer();
}

void ShopLayerHooks::Show(std::int32_t type) {
    if (ShopControl* hub = ShopControl::Instance()) hub->Show(type);
}

void ShopLayerHooks::EnterType(std::int32_t enterType) {
    // Stores the value on the hub and opens nothing by itself.
    if (ShopControl* hub = ShopControl::Instance()) hub->EnterType = enterType;
}

void ShopLayerHooks::ShowShopSection(std::int32_t index) {
    if (ShopControl* hub = ShopControl::Instance()) hub->ShowShopSection(index);
}

void ShopLayerHooks::PayShow() {
    if (PayShop* shop = PayShop::Instance.Get()) shop->PayShow();
}

void ShopLayerHooks::FinishOpenPack() {
    // Uses Current, so finishing a pack does not create a hub when none is live.
    if (ShopControl* hub = ShopControl::Current.Get()) hub->FinishOpenPack();
}

// Read from a static member, so it needs no hub; the bean may be null.
std::shared_ptr<T_cardshopResolve> ShopLayerHooks::CurrentPurchasePack() { return ShopControl::CurrentPurchasePack.cardBean; }

void ShopLayerHooks::HideShopCanvas() {
    ShopControl* hub = ShopControl::Current.Get();
    // Either the hub or its canvas may be absent; in both cases there is nothing to hide and
    // nothing is created.
    if (engine::SceneObject* canvas = hub != nullptr ? hub->ShopCanvas.TryGet() : nullptr) canvas->SetActive(false);
}

void ShopLayerHooks::HideCardDesObj() {
    ShopControl* hub = ShopControl::Current.Get();
    if (CardPackageDetailShow* detail = hub != nullptr ? hub->cardDesObj.TryGet() : nullptr) {
        detail->Owner()->SetActive(false);
    }
}

// The getter and the setter share one name and differ only in the parameter.
bool ShopLayerHooks::isRequesting() { return requesting_; }
void ShopLayerHooks::isRequesting(bool pending) { requesting_ = pending; }

// A store or slot the shop does not hold answers bought, so no purchase of an unknown slot is offered.
bool ShopLayerHooks::BuyGoods(PurchaseLocation location, std::int32_t index) {
    const std::shared_ptr<GoodsInfo> goods = shopsystems::GoodsAt(location, index);
    if (!goods) {
        FLogger::LogWarning("no goods slot " + std::to_string(index) + " in store " +
                            std::to_string(static_cast<std::int32_t>(location)) + "; taken as bought");
        return true;
    }
    // Buy gives a number, and only 1 counts as bought.
    return goods->Buy() == 1;
}

std::int32_t ShopLayerHooks::GetPlayerCurrency(std::int32_t kind) { return CurrencyUtil::Instance().GetPlayerCurrency(kind); }

Map<std::int32_t, std::int32_t>& ShopLayerHooks::PackTimes() {
    if (CardPackageSystem* packs = shopsystems::CardPacks()) return packs->PackTimes();
    noPackTimes_.Clear();
    return noPackTimes_;
}

Map<std::string, std::int32_t>& ShopLayerHooks::MapRecharge() {
    if (ShopSystem* shop = shopsystems::Shop()) return shop->MapRecharge();
    // Same rule as in PackTimes: the fallback is emptied before it is handed out, and no error is
    // logged.
    noRecharge_.Clear();
    return noRecharge_;
}

std::int32_t ShopLayerHooks::PackNum() {
    if (CardPackageSystem* packs = shopsystems::CardPacks()) return packs->PackNum();
    return 0;
}

void ShopLayerHooks::OnPayCallback(std::int32_t code) {
    // The JSON carries the order id and the purchase token: only the code goes to the log.
    FLogger::Log("OnPayCallback code " + std::to_string(code));
    // The shop receives the code as it came, including values the log line below has no name for.
    if (ShopSystem* shop = shophooksdetail::Require(shopsystems::Shop(), "OnPayCallback")) shop->CallBackSDKPayType(code);
    // Only the log depends on this choice: 0 is logged as paid, 1 as failed, 2 as cancelled and
    // anything else as "Unknow". It is written even when the shop is missing.
    FLogger::Log(code == 0 ? "支付成功" : code == 1 ? "支付失败" : code == 2 ? "支付取消" : "Unknow");
}

void ShopLayerHooks::OnPayListCallback(std::int32_t code, const std::string& json) {
    // Logs the size of the list rather than its content. The code is not tested here; whether
    // prices change depends on the list alone.
    FLogger::Log("OnPayListCallback code " + std::to_string(code) + ", " + std::to_string(json.size()) + " bytes");
    shophooksdetail::RefreshPrices(json, GoodsObjectsFromJson, &ShopSystem::RefreshThirdPartyPrices, "OnPayListCallback",
                                   "获取东南亚商品列表失败");
}

void ShopLayerHooks::OnGetProductCallback(std::int32_t code, const std::string& json) {
    // Any code but 0 drops the answer without a log line, and the JSON is not read.
    if (code != 0) return;
    shophooksdetail::RefreshPrices(json, ProductsFromJson, &ShopSystem::RefreshStorePrices, "OnGetProductCallback",
                                   "刷新商店出现问题");
}

// The battle's leave closes a live hub; it never makes one.
bool ShopLayerHooks::ShopCanvasActive() {
    ShopControl* hub = ShopControl::Current.Get();
    engine::SceneObject* canvas = hub != nullptr ? hub->ShopCanvas.TryGet() : nullptr;
    // ActiveInHierarchy takes the parents into account, so a canvas that is switched on below an
    // inactive parent does not count as active.
    return canvas != nullptr && canvas->ActiveInHierarchy();
}

void ShopLayerHooks::BackOnClick() {
    if (ShopControl* hub = ShopControl::Current.Get()) hub->BackOnClick();
}

// Before the hub made the systems the lobby's red dots read an empty state: nothing pending.
Map<std::int32_t, std::shared_ptr<GiftInfo>>& ShopLayerHooks::MapGifts() {
    if (GiftSystem* gifts = shopsystems::Gifts()) return gifts->MapGifts;
    // Emptied for the same reason as the other fallback maps: callers can write through the
    // reference.
    noGifts_.Clear();
    return noGifts_;
}

std::vector<ShopHooks::PackOffer> ShopLayerHooks::PackStrucs() {
    std::vector<PackOffer> offers;
    CardPackageSystem* packs = shopsystems::CardPacks();
    if (packs == nullptr) return offers;
    for (const PackStruc& pack : packs->PackStrucs()) {
        // A pack without a bean has no id or number to offer and is left out, so positions in the
        // result may not match those in PackStrucs.
        if (!pack.cardBean) continue;
        offers.push_back({pack.cardBean->Id(), pack.cardBean->Num()});
    }
    return offers;
}

std::shared_ptr<SumRechargeInfo> ShopLayerHooks::SumInfo() {
    BlessSystem* bless = shopsystems::Bless();
    // Null can mean that there is no system or that the system holds no record, so callers have to
    // handle it either way.
    return bless != nullptr ? bless->SumInfo : nullptr;
}

std::vector<std::int32_t> ShopLayerHooks::RewardIDs() {
    BlessSystem* bless = shopsystems::Bless();
    // Returns a copy, so a caller can keep or change the list without touching the system's own.
    return bless != nullptr ? bless->RewardIDs : std::vector<std::int32_t>();
}

// ---- card packs ----

#define SHOP_FORWARD(getter, call)                                             \
    if (auto* system = shophooksdetail::Require(shopsystems::getter(), #call)) { \
        system->call;                                                          \
    }

// SHOP_FORWARD logs the text of the call when the system is missing and makes the call otherwise.
// The arguments are evaluated only in the second case, so a std::move inside them does not happen
// for a missing system. The macro supplies its own semicolon, which is why its uses end without
// one. A comma outside parentheses in the call would split the macro's arguments.
void ShopCardPackHook::SetPackages(std::vector<std::shared_ptr<CardPackageInfo>> packages) {
    SHOP_FORWARD(CardPacks, Packages(std::move(packages)))
}
void ShopCardPackHook::SetAdSalePackageId(std::int32_t packageId) {
    // Assigns a field instead of calling a method, and passes Require the hook's plain name for
    // the log.
    if (auto* system = shophooksdetail::Require(shopsystems::CardPacks(), "SetAdSalePackageId")) {
        system->AdSalePackageId = packageId;
    }
}
void ShopCardPackHook::InitCardPack(std::int32_t packageId, std::int32_t number) {
    SHOP_FORWARD(CardPacks, InitCardPack(packageId, number))
}
void ShopCardPackHook::InitCardPackinfo(std::shared_ptr<CardPackageInfo> info) {
    SHOP_FORWARD(CardPacks, InitCardPackinfo(std::move(info)))
}
void ShopCardPackHook::InitCanBuyinfo(std::shared_ptr<CardPackageCanBuyInfo> info) {
    SHOP_FORWARD(CardPacks, InitCanBuyinfo(std::move(info)))
}
// Despite the Get in its name, this delivers a pack's count to the system and returns nothing.
void ShopCardPackHook::GetPackPayTimes(std::int32_t packageId, std::int32_t payTimes) {
    SHOP_FORWARD(CardPacks, GetPackPayTimes(packageId, payTimes))
}
// Messages arrive as shared pointers to const: the system can hold on to one after the handler
// returns but cannot alter it through that pointer.
void ShopCardPackHook::BuyPackCallback(std::shared_ptr<const ResBuyCardPackageMessage> message) {
    SHOP_FORWARD(CardPacks, BuyPackCallback(message))
}
void ShopCardPackHook::GeHalfPackage(std::vector<std::int32_t> packageIds) {
    // The list is taken by value and moved on, so it is not copied a second time on its way to the
    // system.
    SHOP_FORWARD(CardPacks, GeHalfPackage(std::move(packageIds)))
}
void ShopCardPackHook::ResUpdatePackageCanbuy(std::shared_ptr<const ResUpdatePackageCanbuyMessage> message) {
    SHOP_FORWARD(CardPacks, ResUpdatePackageCanbuy(message))
}

// ---- stores ----

void ShopStoreHook::SetShopInfo(std::shared_ptr<const ResGoodsMessage> message) { SHOP_FORWARD(Shop, SetShopInfo(message)) }
void ShopStoreHook::ShopRefreshTimes(std::int32_t shopType, std::int32_t refreshTimes) {
    SHOP_FORWARD(Shop, ShopRefreshTimes(shopType, refreshTimes))
}
// Unlike ShopRefreshTimes, this also carries the outcome of a refresh. It is passed on unchecked,
// so a failed result must be handled in ShopSystem.
void ShopStoreHook::ShopRefreshResult(std::int32_t shopType, std::int32_t refreshTimes, std::int32_t result) {
    SHOP_FORWARD(Shop, ShopRefreshResult(shopType, refreshTimes, result))
}
void ShopStoreHook::BuyOneCardCallback(std::shared_ptr<const ResBuyGoodsResultMessage> message) {
    SHOP_FORWARD(Shop, BuyOneCardCallback(message))
}
void ShopStoreHook::ResBuyProductOrder(std::shared_ptr<const ResRechargeMessage> message) {
    SHOP_FORWARD(Shop, ResBuyProductOrder(message))
}
// Moves the vector, while the RechargeInfo records stay shared with anyone else who holds them.
void ShopStoreHook::SetRechargeInfo(std::vector<std::shared_ptr<RechargeInfo>> recharges) {
    SHOP_FORWARD(Shop, SetRechargeInfo(std::move(recharges)))
}
void ShopStoreHook::RefreshPayItemType(std::shared_ptr<const ResBuyRechargeMessage> message) {
    SHOP_FORWARD(Shop, RefreshPayItemType(message))
}

// ---- gifts and cumulative recharge ----

void ShopGiftHook::GetGiftMap(std::shared_ptr<GiftInfo> info) { SHOP_FORWARD(Gifts, GetGiftMap(std::move(info))) }
void ShopGiftHook::ShowGiftReward(std::shared_ptr<const ResGiftRewardMessage> message) {
    SHOP_FORWARD(Gifts, ShowGiftReward(message))
}
// Feeds the same BlessSystem that ShopLayerHooks::SumInfo and RewardIDs read from.
void ShopBlessHook::OnSetSumRechargeInfo(std::shared_ptr<SumRechargeInfo> info) {
    SHOP_FORWARD(Bless, OnSetSumRechargeInfo(std::move(info)))
}
void ShopBlessHook::OnSetReward(std::shared_ptr<const ResSumActiveRewardMessage> message) {
    SHOP_FORWARD(Bless, OnSetReward(message))
}

#undef SHOP_FORWARD
