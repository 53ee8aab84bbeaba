/*
 * Keeps the client's state of the stores, recharges and platform prices, and carries payments out
 * to the platform. Server answers update shopMap, rechargeList and mapRecharge first and then
 * broadcast an event, so screens that listen can read the new state from the queries. A payment
 * runs from SetPayItemInfo through DoBuyItem to the SDK hook, and the platform's callback only
 * ends the overlay. The purchase itself is reported by the server's recharge message in
 * ResBuyProductOrder, which tells the screens, asks for the recharge list again and sends the
 * purchase statistics.
 */
#include "shop/stores/ShopSystem.h"

#include <exception>
#include <string>
#include <utility>

#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/Networker.h"
#include "shop/stores/CardsShop.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace shopsystemdetail {

// Without a registered overlay hook this does nothing, so the code below also runs where no UI is
// set up. BeginLoading and TipBox keep the same rule.
void EndLoading() {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
}

void BeginLoading(std::int32_t seconds) {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(seconds);
}

void TipBox(const std::string& text) {
    if (auto box = Hook<MessageBoxHook>::Get()) box->ShowMessage("brul_提示", text, false, 1, {}, {}, "", "");
}

// The failure word of a store purchase result.
const char* BuyFailureWord(std::int32_t result) {
    // The words are the tail of a language key: the caller puts "brul_" in front and looks the
    // whole up, so changing a word here breaks its translation.
    switch (result) {
        case 1: return "黑市未开启";
        case 2: return "没有该商品";
        case 3: return "该商品已经被购买";
        case 4: return "该卡牌已集齐";
        case 5: return "购买货币不够";
        case 6: return "物品不正确";
        default: return "";
    }
}

// The id comes from the message type itself, so a message cannot be sent under another one's id.
template <class M>
void Send(M& message) {
    Networker::Instance().SendMessage(message, M::ID);
}

}  // namespace shopsystemdetail

// Price is held in micros and printed as a decimal: 4990000 gives "Price:4.99".
std::string PayItemInfo::ToString() const {
    return "[item_id:" + item_id + ", CurrencyCode:" + CurrencyCode + ", Price:" + money::MicrosToText(Price) + "]";
}

// Drops what the server and the platform have reported, so that the lists are fetched afresh.
// IsFreshSDKSucces goes back to true, unlike the two list flags beside it.
void ShopSystem::UnInitialization() {
    shopMap.Clear();
    rechargeList.clear();
    mapRecharge.Clear();
    cardPackShop.Clear();
    GpProductPrices.clear();
    DicGoodsPrices.clear();
    IOSDicGoodsPrices.clear();
    mItemPayTimeMaps.Clear();
    isGetShopList = false;
    isGetThirdList = false;
    IsFreshSDKSucces = true;
}

// ---- requests ----

void ShopSystem::SendReqRechargesMessage() {
    ReqRechargesMessage message;
    shopsystemdetail::Send(message);
}

void ShopSystem::SendReqHotCardShopMessage() {
    ReqHotCardShopMessage message;
    shopsystemdetail::Send(message);
}

// An empty id is dropped before anything changes, so mPayItemId keeps the last id that was really
// asked for.
void ShopSystem::SendPayItem(const std::string& mItemId) {
    if (mItemId.empty()) return;
    mPayItemId = mItemId;
    ReqBuyRechargeMessage message;
    message.GoodsId(mItemId);
    shopsystemdetail::Send(message);
}

// ---- store answers ----

void ShopSystem::SetShopInfo(const std::shared_ptr<const ResGoodsMessage>& msg) {
    if (!msg) return;
    const auto location = static_cast<PurchaseLocation>(msg->ShopType());
    std::shared_ptr<ShopRefreshInfo> info;
    // A known store keeps its ShopRefreshInfo object and has the fields overwritten, so whoever
    // shares the pointer sees the new state. A missing or null entry gets a new object.
    if (!shopMap.TryGetValue(location, info) || !info) {
        info = std::make_shared<ShopRefreshInfo>();
        shopMap[location] = info;
    }
    info->Location = location;
    info->RefreshTimes = msg->RefreshTimes();
    info->NextRefreshTime = msg->NextRefreshTime();
    info->IsAllGot = msg->IsAllGot();
    info->Goods = msg->Goods();
    // Sent last, because listeners read the goods and times that were stored just above.
    EventManager::Instance().Broadcast(UIEventDefine::UIShop_Refresh_Goods, msg->ShopType());
}

// Changes the count alone. A store whose goods have not arrived yet has no entry, so the count is
// dropped and no event goes out.
void ShopSystem::ShopRefreshTimes(std::int32_t shopType, std::int32_t refreshTimes) {
    std::shared_ptr<ShopRefreshInfo> info;
    if (!shopMap.TryGetValue(static_cast<PurchaseLocation>(shopType), info) || !info) return;
    info->RefreshTimes = refreshTimes;
    EventManager::Instance().Broadcast(UIEventDefine::UIShop_Refresh_Goods, shopType);
}

void ShopSystem::ShopRefreshResult(std::int32_t shopType, std::int32_t refreshTimes, std::int32_t result) {
    // Zero and negative results both count as success. Only the refresh count is stored here, the
    // new goods come through SetShopInfo, and the event is UIShop_Refresh instead of
    // UIShop_Refresh_Goods.
    if (result < 1) {
        std::shared_ptr<ShopRefreshInfo> info;
        if (!shopMap.TryGetValue(static_cast<PurchaseLocation>(shopType), info) || !info) return;
        info->RefreshTimes = refreshTimes;
        EventManager::Instance().Broadcast(UIEventDefine::UIShop_Refresh, shopType);
        return;
    }
    std::string text;
    switch (result) {
        case 1: text = LanguageTool::GetTextByKey("brul_刷新次数异常"); break;
        case 2: text = LanguageTool::GetTextByKey("brul_刷新已经达到上限"); break;
        // The answer does not say which currency ran short. The name is taken from the Currency
        // member, which must still hold the one used for the refresh.
        case 3:
            text = LanguageTool::GetTextByKey(
                "brul_您的{0}不足", LanguageTool::GetTextByKey(UITool::GetRewardName(static_cast<RewardType>(Currency))));
            break;
        default: break;
    }
    shopsystemdetail::TipBox(text);
}

void ShopSystem::BuyOneCardCallback(const std::shared_ptr<const ResBuyGoodsResultMessage>& msg) {
    if (!msg) return;
    // Ended before the result is looked at, so a refused purchase does not leave the overlay up.
    shopsystemdetail::EndLoading();
    if (msg->Result() != 0) {
        shopsystemdetail::TipBox(LanguageTool::GetTextByKey(std::string("brul_") + shopsystemdetail::BuyFailureWord(msg->Result())));
        return;
    }
    const std::int32_t shopType = msg->ShopType();
    const std::int32_t index = msg->MallIndex();
    const auto location = static_cast<PurchaseLocation>(shopType);
    std::shared_ptr<ShopRefreshInfo> info;
    // Short-circuits on a missing entry. Where known is false, info may be null and must not be
    // dereferenced.
    const bool known = shopMap.TryGetValue(location, info) && info;
    if (location == PurchaseLocation::GiftShop) {
        // In the gift shop the index carries the goods id.
        if (known) {
            // Compares ids instead of indexing: 2001 here is a goods id and would lie far outside
            // the list. Each entry with that id is marked as bought.
            for (const auto& goods : info->Goods) {
                if (goods && goods->GoodsId() == index) goods->Buy(1);
            }
        } else {
            FLogger::LogError("BuyOneCardCallback: no gift shop state for goods " + std::to_string(index));
        }
        // Both events go out even when the store's state is unknown, since the server has already
        // granted the goods. The granted goods come first, then the refresh of the page.
        EventManager::Instance().Broadcast(UIEventDefine::UIShop_GiftBuy_Goods, msg->Goods());
        EventManager::Instance().Broadcast(UIEventDefine::UIShop_RefreshBuy_Goods, shopType);
        return;
    }
    // The server's slot is checked before each use: an index outside the goods or the slots is skipped.
    if (known && index >= 0 && static_cast<std::size_t>(index) < info->Goods.size()) {
        if (const auto& goods = info->Goods[static_cast<std::size_t>(index)]) goods->Buy(1);
    } else {
        FLogger::LogError("BuyOneCardCallback: store " + std::to_string(shopType) + " has no goods at " + std::to_string(index));
    }
    // Shown whether or not the local goods were found: the server's success decides, not the
    // client's copy.
    if (auto box = Hook<MessageBoxHook>::Get()) box->ShowReward(msg->Goods(), {}, {}, true);
    // The number of slots on screen is a separate limit from the number of goods, so the index is
    // checked a second time before it reaches SellOut.
    const std::int32_t slots = location == PurchaseLocation::DustShop ? kDustShopSlots : kOtherShopSlots;
    if (index >= 0 && index < slots) {
        // A store screen that is not there has no instance and is skipped; its goods are already
        // marked in shopMap. Other store types pass the slot check without a SellOut.
        if (location == PurchaseLocation::DustSecretShop) {
            if (CardsOtherShop* shop = CardsOtherShop::Instance.Get()) shop->SellOut(index);
        } else if (location == PurchaseLocation::DustShop) {
            if (CardsShop* shop = CardsShop::Instance.Get()) shop->SellOut(index);
        }
    } else {
        FLogger::LogError("BuyOneCardCallback: store " + std::to_string(shopType) + " has no slot " + std::to_string(index));
    }
    EventManager::Instance().Broadcast(UIEventDefine::UIShop_Refresh_Goods, shopType);
}

void ShopSystem::SetRechargeInfo(std::vector<std::shared_ptr<RechargeInfo>> recharges) {
    // The argument is moved from here, so the loop has to run over rechargeList. The list is
    // replaced as a whole, while mapRecharge is only written over: an id missing from the new list
    // keeps its earlier count there.
    rechargeList = std::move(recharges);
    for (const auto& entry : rechargeList) {
        if (entry) mapRecharge[entry->GoodsId()] = entry->BuyedTimes();
    }
}

// Ends the overlay and logs, and changes no state. A result of 0 is no grant; that comes with
// ResRechargeMessage.
void ShopSystem::RefreshPayItemType(const std::shared_ptr<const ResBuyRechargeMessage>& msg) {
    if (!msg) return;
    shopsystemdetail::EndLoading();
    FLogger::LogError(msg->GoodsId() + " mItemInfo  IS NULL  " + std::to_string(msg->Result()));
    if (msg->Result() == 0 && !mItemInfo) FLogger::LogError(msg->GoodsId() + "ResBuyRechargeMessage  mItemInfo  IS NULL");
}

void ShopSystem::ResBuyProductOrder(const std::shared_ptr<const ResRechargeMessage>& msg) {
    if (!msg) return;
    const std::string& goodsId = msg->GoodsId();
    // The table pointer can be null before the tables are loaded; that case is treated like a
    // missing row.
    const auto& table = SrcFactory::t_gemStoreContainer;
    std::shared_ptr<T_gemStoreResolve> row = table ? table->GetBean(goodsId) : nullptr;
    shopsystemdetail::EndLoading();
    // A goods id without a row still tells the screens (shop type -1 matches none) and refreshes the list.
    if (!row) FLogger::LogError("ResBuyProductOrder: no t_gemStore row for " + goodsId);
    EventManager::Instance().Broadcast(UIEventDefine::UIShop_ResRecharge, msg, row ? row->ShopType() : -1);
    // The bought times shown by the screens come from rechargeList, so the list is asked for again
    // after each grant.
    SendReqRechargesMessage();
    const std::size_t dot = goodsId.rfind('.');
    // The statistic names the goods by the part after the last dot: an id ending in ".weekcard" is
    // reported as "weekcard", while "gem60" stays whole.
    const std::string suffix = dot == std::string::npos ? goodsId : goodsId.substr(dot + 1);
    SdkHooks& sdk = AppHook<SdkHooks>::Current();
    // This block and the iOS one below are independent. With both price maps filled one grant
    // sends two statistics, with both empty it sends none.
    if (!GpProductPrices.empty()) {
        const auto it = GpProductPrices.find(goodsId);
        // Stays empty both for an id without a price and for price text that cannot be parsed. A
        // value therefore also proves that the iterator is valid for the currency code used below.
        const std::optional<std::int64_t> micros =
            it == GpProductPrices.end() ? std::nullopt : money::ParseMicros(it->second.price_amount_micros);
        if (!micros) {
            FLogger::LogError("ResBuyProductOrder: no usable platform price for " + goodsId);
        } else {
            const std::string price = money::MicrosToText(*micros);
            FLogger::Log("当前购买商品价格" + price);
            sdk.AppFlyer(kPurchaseStatistic, {suffix, price, it->second.price_currency_code});
        }
    }
    if (!IOSDicGoodsPrices.empty()) {
        const auto it = IOSDicGoodsPrices.find(goodsId);
        if (it == IOSDicGoodsPrices.end()) {
            FLogger::LogError("ResBuyProductOrder: no iOS price for " + goodsId);
        } else {
            // The iOS price is already decimal text and is passed on as it came, without the
            // conversion from micros used above.
            sdk.AppFlyer(kPurchaseStatistic, {suffix, it->second.price, it->second.currency});
        }
    }
}

// ---- platform answers ----

namespace shopsystemdetail {

// Replaces `prices` with the list's entries by key, the first of a repeated key kept, logging each one
// taken, then runs `after`; what throws is logged with `failure` and leaves the entries taken so far.
template <class Record, class Key, class After>
void FillPrices(std::map<std::string, Record>& prices, const std::vector<Record>& list, Key key, const char* line,
                const char* failure, After after) {
    try {
        // An empty list is no special case: it leaves the map empty and still runs the last step.
        prices.clear();
        for (const Record& entry : list) {
            // The emplace result keeps a repeated key out of the log too: for "a" at 1 followed by
            // "a" at 2, the map holds 1 and one line is written.
            if (prices.emplace(key(entry), entry).second) FLogger::Log(line + entry.price + "  商品ID " + key(entry));
        }
        // Runs inside the try, so an exception from a listener of the broadcast is logged as well.
        // The prices are complete by then and stay.
        after();
    } catch (const std::exception& e) {
        FLogger::LogError(std::string(failure) + e.what());
    }
}

}  // namespace shopsystemdetail

void ShopSystem::RefreshStorePrices(const std::vector<ProductJsonObject>& products) {
    const auto key = [](const ProductJsonObject& p) { return p.productId; };
    shopsystemdetail::FillPrices(GpProductPrices, products, key, "GP商品价格", "刷新价格出错", [] {
        EventManager::Instance().Broadcast(UIEventDefine::UIShop_RefreshPrice);
        FLogger::Log("成功刷新GP商品价格");
    });
}

// The lambda may hold the list by reference because FillPrices runs it before returning. The
// number logged is the length of the list, repeated ids included.
void ShopSystem::RefreshThirdPartyPrices(const std::vector<GoodsObject>& goods) {
    const auto key = [](const GoodsObject& g) { return g.productId; };
    shopsystemdetail::FillPrices(DicGoodsPrices, goods, key, "打印商品价格", "刷新第三方价格出错", [&goods] {
        FLogger::Log(std::to_string(goods.size()));
        EventManager::Instance().Broadcast(UIEventDefine::UIShop_RefreshThirdPrice);
        FLogger::Log("刷新第三方价格");
    });
}

// These records are keyed by their item field, not productId, and no event is broadcast: screens
// are not told that the iOS prices changed.
void ShopSystem::RefreshIosOverseasPrices(const std::vector<IOSProductJsonObject>& items) {
    const auto key = [](const IOSProductJsonObject& i) { return i.item; };
    shopsystemdetail::FillPrices(IOSDicGoodsPrices, items, key, "打印IOS价格", "刷新IOS价格出错",
                                 [] { FLogger::Log("刷新IOS海外价格"); });
}

// The result code is ignored on purpose of the flow: whatever the platform says, only the waiting
// ends, and a grant needs the server's message.
void ShopSystem::CallBackSDKPayType(std::int32_t) { shopsystemdetail::EndLoading(); }

// ---- queries ----

std::int32_t ShopSystem::GetIsALlGot(std::int32_t type) const {
    // An unknown store answers 0, the same as one that reported 0.
    std::shared_ptr<ShopRefreshInfo> info;
    return shopMap.TryGetValue(static_cast<PurchaseLocation>(type), info) && info ? info->IsAllGot : 0;
}

bool ShopSystem::GetGoodsIsBuy(std::int32_t shopType, std::int32_t goodID) const {
    std::shared_ptr<ShopRefreshInfo> info;
    if (!shopMap.TryGetValue(static_cast<PurchaseLocation>(shopType), info) || !info) return false;
    // The loop runs to the end, so with a repeated id the last entry decides. Unknown stores and
    // unknown ids count as not bought.
    bool bought = false;
    for (const auto& goods : info->Goods) {
        if (goods && goods->GoodsId() == goodID) bought = goods->Buy() == 1;
    }
    return bought;
}

// Reads the current list and not mapRecharge, so an id that the latest answer left out gives 0.
std::int32_t ShopSystem::GetBuyedTimes(const std::string& goodsID) const {
    for (const auto& entry : rechargeList) {
        if (entry && entry->GoodsId() == goodsID) return entry->BuyedTimes();
    }
    return 0;
}

std::int32_t ShopSystem::GetCanBuyTimes(const std::string& goodsID) const {
    for (const auto& entry : rechargeList) {
        if (entry && entry->GoodsId() == goodsID) return entry->BuyTimes();
    }
    // Goods the server has not listed may be bought once, whereas their bought times default to 0.
    return 1;
}

// The pointer leads into the price map. It is valid until the next RefreshStorePrices or
// UnInitialization clears the map, so it should be looked up again and not stored.
const ProductJsonObject* ShopSystem::GetProductCache(const T_gemStoreResolve& config) const {
    const auto it = GpProductPrices.find(config.Id());
    return it == GpProductPrices.end() ? nullptr : &it->second;
}

// The same lookup in the third-party prices, with the same limit: the next RefreshThirdPartyPrices
// ends the pointer's life.
const GoodsObject* ShopSystem::GetProductCacheBypaymentBean(const T_gemStoreResolve& config) const {
    const auto it = DicGoodsPrices.find(config.Id());
    if (it == DicGoodsPrices.end()) {
        FLogger::Log("GetProductCacheBypaymentBean Return IS Null" + std::to_string(DicGoodsPrices.size()) + "   ");
        return nullptr;
    }
    FLogger::Log("GetProductCacheBypaymentBean Return product ID IS::: " + it->second.productId);
    return &it->second;
}

bool ShopSystem::CanBuyItem(std::int32_t times, const std::string& goodID) const {
    // This one id is limited by the player's own count and needs no table row. The comparison is
    // strict: with a count of 3, times 0 to 2 pass.
    if (goodID == "com.quorvan.galdrenvoke.newmila") return times < Player::MiraGemBoxOpenableCount;
    const auto& table = SrcFactory::t_gemStoreContainer;
    std::shared_ptr<T_gemStoreResolve> row = table ? table->GetBean(goodID) : nullptr;
    // Other goods need a row with Limit 0, and then pass at times 0 and 1 but not at 2. A missing
    // row or table means no.
    return row && row->Limit() == 0 && times < 2;
}

// ---- payment ----

void ShopSystem::SetPayItemInfo(const std::string& CurrencyCode, std::int64_t Price, const std::string& Description,
                                const std::string& item_id, const std::string& ProductName,
                                const std::string& ExtrasParams, OverseaArea Area) {
    // Each payment gets an object of its own, so a holder of the earlier one does not see its
    // fields change.
    auto info = std::make_shared<PayItemInfo>();
    info->CurrencyCode = CurrencyCode;
    info->Price = Price;
    info->Description = Description;
    info->item_id = item_id;
    info->ProductName = ProductName;
    info->ExtrasParams = ExtrasParams;
    info->Area = Area;
    mItemInfo = std::move(info);
    // Started before the platform is called, so the callback finds an overlay to end. If no answer
    // comes, the 3 seconds passed here are its limit.
    shopsystemdetail::BeginLoading(3);
    FLogger::Log("货币码---" + CurrencyCode + "---商品价格---" + money::MicrosToText(Price) + " ---item_id ---" + item_id);
    DoBuyItem();
}

// Takes everything from mItemInfo, so SetPayItemInfo has to store the item first. Without one it
// returns and the platform is not called.
void ShopSystem::DoBuyItem() {
    if (!mItemInfo) return;
    const PayItemInfo& info = *mItemInfo;
    FLogger::LogError("BuyItem -----------  " + info.item_id);
    // The price is handed over in micros and the area as its number; the bridge call then carries
    // them as 4.99 and "google" for a price of 4990000.
    AppHook<SdkHooks>::Current().PayOnClick(info.CurrencyCode, info.Price, info.Description, info.item_id,
                                            info.ProductName, info.ExtrasParams, static_cast<std::int32_t>(info.Area));
}
