/*
 * Fills one goods tile of the recharge shop and turns its taps into the detail popup or a
 * purchase. A tile is on one of two roads: RefreshInfo puts it on the Google Play road with
 * configCache and ProductCache, RefreshPayment on the regional road with thirdCache, and each
 * clears the other's row so the taps can tell which applies. Price tables can come later and
 * replace the price of the current row. Both PayItemClick overloads end in
 * ShopSystem::SetPayItemInfo, which receives currency, price in micros and goods id. The refreshes
 * share isCanbuy, so their order inside RefreshInfo matters.
 */
#include "shop/recharge/PayItem.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "app/hooks/AppHook.h"
#include "app/hooks/Money.h"
#include "app/player/Player.h"
#include "app/player/PlayerRulesHooks.h"
#include "cards/screens/ScreenParts.h"
#include "cards/screens/UICardCommonForm.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "foundation/ServerClock.h"
#include "foundation/TimeUtils.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "shop/ShopHooksImpl.h"
#include "ui/tool/TemplateParts.h"
#include "shop/recharge/PackDetailShow.h"
#include "shop/recharge/PayShop.h"
#include "shop/recharge/RechargeGoods.h"
#include "shop/stores/ShopControl.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace payitemdetail {

using RechargeGoods::Special;

using uiparts::SetText;
using uiparts::Show;

// Takes the key without its prefix, as the table rows store it. Keys written out in this code
// already carry "brul_" and go to LanguageTool directly; passing one here would double the prefix.
std::string Text(const std::string& stem) { return LanguageTool::GetTextByKey("brul_" + stem); }

std::string Lines(const std::string& stem) { return UITool::AddLineBreaks(Text(stem)); }

// The text is handed over as a language key, not as translated text. Without a message box hook
// nothing is shown.
void Box(const std::string& text, bool isWarning) {
    if (auto box = Hook<MessageBoxHook>::Get()) box->ShowMessage("brul_提示", text, isWarning, 1, {}, {}, "", "");
}

void EndLoading() {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
}

void BeginLoading() {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(3);
}

// Falls back to google when there is no shop state, so a tap then takes the Google Play road,
// where PayItemClick itself reports the missing state.
OverseaArea Channel() {
    ShopSystem* shop = shopsystems::Shop();
    return shop != nullptr ? shop->mOverseaArea : OverseaArea::google;
}

// Icon names without a model: LoadAni stops at once for them and the tile keeps its flat sprite.
// The comparison is exact, so a new plain icon needs its own entry.
bool IsDiamondModelless(const std::string& name) {
    static constexpr std::string_view kPlain[] = {"diamond_pile", "diamond_packet", "diamond_bucket", "diamond_box",
                                                  "diamond_biggest"};
    for (std::string_view plain : kPlain) {
        if (plain == name) return true;
    }
    return false;
}

// Having the buff is enough here; ShowTimer also compares its limit with the server time.
bool HoldsBuff(std::int32_t buff) { return AppHook<PlayerRulesHooks>::Current().BuffMap().ContainsKey(buff); }

// The detail popup of the live hub, or none.
PackDetailShow* Popup() {
    // Null when there is no live hub or the hub has no popup, so callers check the pointer and a
    // tap then does nothing.
    ShopControl* hub = ShopControl::Current.Get();
    return hub != nullptr ? hub->packDetailShow.TryGet() : nullptr;
}

void RefreshHubShop() {
    if (ShopControl* hub = ShopControl::Current.Get()) hub->RefreshShop();
}

}  // namespace payitemdetail

// ---- lifecycle ----

void PayItem::OnCreated() {
    payitemdetail::SetText(payTipText, "");
    payitemdetail::SetText(LockText, "");
    payitemdetail::Show(mConfirm, false);
    // BuyOnClick compares against this id, so it has to be set before the first tap.
    // ShowInfoOnClick reads it afresh.
    milaPayID = RechargeGoods::Id(RechargeGoods::Special::MiraGemBox);
}

void PayItem::FindImages() {
    if (imagesFound) return;
    // Set before the search, so a tile without a grayPanel is not searched again and the list is
    // not filled twice.
    imagesFound = true;
    engine::Transform* panel = Owner()->GetTransform()->Find("grayPanel");
    if (panel == nullptr) return;
    for (engine::Image* image : panel->Owner()->GetComponentsInChildren<engine::Image>(true)) {
        imageList.emplace_back(image);
    }
}

void PayItem::SetImageUnDisColor() {
    FindImages();
    for (const auto& ref : imageList) {
        // The list holds refs, so an image destroyed since the search is skipped. A null material
        // takes away the grey one.
        if (engine::Image* image = ref.TryGet()) image->SetMaterial(nullptr);
    }
}

void PayItem::SetPriceText(const std::string& text) { payitemdetail::SetText(payPrice, text); }

// ---- Google Play road ----

void PayItem::ShowTitleAndIcon(const T_gemStoreResolve& row) {
    payitemdetail::SetText(titleName, payitemdetail::Text(row.Name()));
    // The name becomes part of a resource path, so a name that IsSafeCell refuses loads neither
    // sprite nor model. The title is already set by then, and the tile keeps its former picture.
    if (!RechargeGoods::IsSafeCell(row.Icon())) {
        FLogger::LogError("PayItem: refused the icon name \"" + row.Icon() + "\" of " + row.Id());
        return;
    }
    if (engine::Image* icon = Icon.TryGet()) {
        icon->SetSprite(CustomResources::GetSpriteByName(kIconFolder + row.Icon()));
        // Comes after SetSprite because the native size is that of the sprite just set.
        icon->SetNativeSize();
    }
    LoadAni(row.Icon());
}

void PayItem::RefreshInfo(const std::shared_ptr<T_gemStoreResolve>& row) {
    if (!row) return;
    SetImageUnDisColor();
    payitemdetail::SetText(payTipText, "");
    payitemdetail::SetText(LockText, "");
    // Switches the tile to the Google Play road. It has to happen before the refreshes below,
    // which all read configCache.
    configCache = row;
    thirdCache = nullptr;
    const bool bought = RechargeGoods::IsBought(*row);
    payitemdetail::SetText(LockText, payitemdetail::Lines(bought ? row->Des02() : row->Des01()));
    ShowTitleAndIcon(*row);
    SetPriceText("\uFFE5" + std::to_string(row->Price()));
    ShopSystem* shop = shopsystems::Shop();
    const ProductJsonObject* product = shop != nullptr ? shop->GetProductCache(*row) : nullptr;
    // The product is copied, so the tile does not depend on how long the shop keeps its entry. A
    // missing product clears the old one; otherwise a reused tile could sell at the price of the
    // goods before.
    ProductCache = product != nullptr ? std::optional<ProductJsonObject>(*product) : std::nullopt;
    // Without a product the row's own price is shown in dollars, for example "$5" for a price of
    // 5.
    SetPriceText(ProductCache ? UITool::CalcGPCurrency(ProductCache->price) : "$" + std::to_string(row->Price()));
    const bool functionUnlocked = Player::IsFunctionUnlocked(row->TFunction());
    if (functionUnlocked && isUnlockWeekGift()) {
        uiparts::ShowOwner(LockText, true);
        // Limit 0 allows one purchase. Once bought, the confirm mark takes the place of the pay
        // button, so exactly one of the two is visible.
        const bool once = bought && row->Limit() == 0;
        payitemdetail::Show(payBtn, !once);
        payitemdetail::Show(mConfirm, once);
    } else {
        // An unlocked function in this branch means that the week box has no purchases left, so it
        // shows its bought text. Other goods get here through a locked function and show their
        // unlock condition.
        if (RechargeGoods::Is(*row, RechargeGoods::Special::WeekBox) && functionUnlocked) {
            payitemdetail::SetText(LockText, payitemdetail::Lines(row->Des02()));
        } else {
            payitemdetail::SetText(LockText, payitemdetail::Text(row->Name() + "解锁条件"));
        }
        payitemdetail::Show(payBtn, true);
        payitemdetail::Show(mConfirm, false);
    }
    if (engine::SceneObject* badge = m_teJia.TryGet()) {
        const bool balloon = RechargeGoods::Is(*row, RechargeGoods::Special::Balloon);
        // Set for every row and not just for the balloon, because the tile may have shown another
        // goods before.
        badge->SetActive(balloon);
        if (balloon) {
            if (engine::Text* text = uiparts::ChildOf<engine::Text>(badge->GetTransform(), "text").TryGet()) {
                text->SetText(LanguageTool::GetTextByKey("brul_新手超值礼包"));
            }
        }
    }
    // The order matters. RefreshMiraWealth sets isCanbuy, which RefreshLockState reads for Mira's
    // fortune; RefreshMiraGemBox comes last because it resets isCanbuy and replaces the lock image
    // and model state for the gem box. The timers overwrite the LockText set above.
    RefreshMonthCardTimer();
    RefreshMiraWealth();
    RefreshWeekCardTimer();
    RefreshLockState();
    RefreshMiraGemBox();
}

// Only the week box can be locked by this; for other goods, for no row and without shop state the
// answer is true. With 0 purchases left the week box is locked, with 1 it is open.
bool PayItem::isUnlockWeekGift() const {
    const auto& row = configCache;
    if (!row || !RechargeGoods::Is(*row, RechargeGoods::Special::WeekBox)) return true;
    ShopSystem* shop = shopsystems::Shop();
    return shop == nullptr || shop->GetCanBuyTimes(row->Id()) > 0;
}

void PayItem::RefreshLockState() {
    if (!configCache) return;
    // Mira's fortune without a purchase left stays locked: its own refresh ran just before this one.
    const bool miraSpent = RechargeGoods::Is(*configCache, RechargeGoods::Special::MiraFortune) && !isCanbuy;
    const bool locked = !(Player::IsFunctionUnlocked(configCache->TFunction()) && isUnlockWeekGift()) || miraSpent;
    RefreshAniState(locked);
    payitemdetail::Show(LockImage, locked);
}

// Shows the time left while the buff runs, otherwise how long a purchase will last. A buff stored
// as null counts as not held, and one whose limit equals the server time has already run out.
void PayItem::ShowTimer(std::int32_t buff, const char* leftKey, const char* validKey) {
    uiparts::ShowOwner(LockText, true);
    std::shared_ptr<BuffInfo> info;
    const bool held = AppHook<PlayerRulesHooks>::Current().BuffMap().TryGetValue(buff, info) && info;
    if (held && ServerTime() < info->Limit()) {
        payitemdetail::SetText(LockText, LanguageTool::GetTextByKey(leftKey) + TimeUtils::SplitTimeHour(info->Limit()));
    } else {
        payitemdetail::SetText(LockText, LanguageTool::GetTextByKey(validKey));
    }
}

void PayItem::RefreshMonthCardTimer() {
    if (!configCache || !RechargeGoods::Is(*configCache, RechargeGoods::Special::MonthCard)) return;
    ShowTimer(RechargeGoods::kMonthCardBuff, "brul_月卡剩余时间", "brul_购买后30天有效");
}

void PayItem::RefreshWeekCardTimer() {
    if (!configCache || !RechargeGoods::Is(*configCache, RechargeGoods::Special::WeekCard)) return;
    ShowTimer(RechargeGoods::kWeekCardBuff, "brul_周卡剩余时间", "brul_购买后7天有效");
}

void PayItem::RefreshMiraWealth() {
    // Reset for every goods before the type check, so a tile that showed a spent Mira's fortune
    // earlier does not keep that answer for its next row.
    isCanbuy = true;
    if (!configCache || !RechargeGoods::Is(*configCache, RechargeGoods::Special::MiraFortune)) return;
    FindImages();
    // Brings the player's Mira numbers up to date first; the opened packs and purchases are read
    // from Player below.
    Player::RefreshMiraWealth();
    const std::optional<std::int32_t> perPurchase = RechargeGoods::MiraUnlockPacks();
    if (!perPurchase) {
        // Without a usable setting no purchase is earned: nothing to divide by.
        FLogger::LogWarning("PayItem: MiraFortuneUnlockPacks is not positive; Mira's fortune is not for sale");
        isCanbuy = false;
        payitemdetail::SetText(payTipText, LanguageTool::GetTextByKey("brul_米拉的财富可购买次数", 0));
        RefreshAniState(true);
        uiparts::ShowOwner(LockText, true);
        payitemdetail::SetText(LockText, LanguageTool::GetTextByKey("brul_米拉解锁条件", std::string()));
        return;
    }
    const std::int32_t u = *perPurchase;
    // Each full u opened packs earns one purchase. With u = 10, 37 packs opened and 2 purchases
    // made: 37 / 10 = 3, minus 2, leaves 1.
    const std::int32_t left = Player::MiraPacksOpened / u - Player::MiraPurchaseCount;
    // More purchases than earned would give a negative number, which is shown as 0 and counts as
    // nothing left.
    payitemdetail::SetText(payTipText, LanguageTool::GetTextByKey("brul_米拉的财富可购买次数", std::max(left, 0)));
    isCanbuy = left > 0;
    RefreshAniState(!isCanbuy);
    uiparts::ShowOwner(LockText, !isCanbuy);
    if (!isCanbuy) {
        // Packs still to open for the next purchase: with u = 10 and 37 opened, 10 - 7 = 3. Right
        // on a multiple, such as 40, it is the full 10.
        payitemdetail::SetText(LockText, LanguageTool::GetTextByKey("brul_米拉解锁条件", u - Player::MiraPacksOpened % u));
    }
}

void PayItem::RefreshMiraGemBox() {
    // Ends the use of isCanbuy for Mira's fortune: from here on it answers for the gem box and is
    // true for other goods. Code that needs the fortune's answer must run earlier, as
    // RefreshLockState does.
    isCanbuy = true;
    if (!configCache || !RechargeGoods::Is(*configCache, RechargeGoods::Special::MiraGemBox)) return;
    const std::int32_t n = Player::MiraGemBoxOpenableCount;
    payitemdetail::SetText(payTipText, "");
    isCanbuy = n > 0;
    uiparts::ShowOwner(LockText, true);
    if (isCanbuy) {
        payitemdetail::SetText(LockText, LanguageTool::GetTextByKey("brul_米拉的宝石盒购买后显示", n));
    } else {
        payitemdetail::SetText(LockText,
                               LanguageTool::GetTextByKey("brul_米拉的宝石盒购买前显示",
                                                          RechargeGoods::GlobalInt(kGemBoxCardsRow) - Player::MiraGemBoxLastCardCount));
    }
    // Replaces what RefreshLockState has just set, so for the gem box the count of openable boxes
    // alone decides the lock.
    payitemdetail::Show(LockImage, !isCanbuy);
    RefreshAniState(!isCanbuy);
}

// Gives the tile an animated model in place of its flat icon. True means that a model is in place;
// on false after the old one is gone, skeletonModel is empty and RefreshAniState does nothing.
bool PayItem::LoadAni(const std::string& name) {
    if (payitemdetail::IsDiamondModelless(name)) return false;
    // The old model goes before the new one is looked up, so a reused tile does not carry two
    // models or keep one of another goods.
    if (UICardSkeleton* old = skeletonModel.TryGet()) engine::SceneObject::Destroy(old->Owner());
    skeletonModel = {};
    if (!RechargeGoods::IsSafeCell(name)) {
        FLogger::LogError("PayItem: refused the model name \"" + name + "\"");
        return false;
    }
    auto model = CustomResources::GetTemplateByName(kModelFolder + name);
    if (!model) return false;
    engine::Image* icon = Icon.TryGet();
    // The model hangs under the icon, so it moves and hides with it; without an icon it has no
    // parent.
    engine::SceneObject* made = UITool::CreateObject(model, icon != nullptr ? icon->Owner()->GetTransform() : nullptr);
    if (made == nullptr) return false;
    made->SetName(name);
    made->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    UICardSkeleton* skeleton = made->GetComponent<UICardSkeleton>();
    // A template that already brings its skeleton component keeps it; adding another would leave
    // two on one object.
    if (skeleton == nullptr) skeleton = made->AddComponent<UICardSkeleton>();
    skeleton->InitSkeleton();
    // The icon is made transparent instead of inactive, since an inactive icon would hide the
    // model below it too. It happens only when a model was made, so otherwise the sprite stays
    // visible.
    if (icon != nullptr) icon->SetColor(engine::Color(0, 0, 0, 0));
    skeletonModel = engine::Ref<UICardSkeleton>(skeleton);
    return true;
}

void PayItem::RefreshAniState(bool isLock) {
    if (UICardSkeleton* model = skeletonModel.TryGet()) model->RefreshPayItem(isLock);
}

// ---- regional road ----

void PayItem::ShowRegionalPrice(const T_gemStoreResolve& row, const GoodsObject& goods) {
    const std::optional<std::string> number = RechargeGoods::ShortPriceText(goods.price);
    // Thrown before the text is touched, so on a bad price the tile keeps what it showed. Both
    // callers catch it and log.
    if (!number) throw std::invalid_argument("the price \"" + goods.price + "\" of " + row.Id() + " is no decimal");
    SetPriceText(RechargeGoods::CurrencySymbol(goods.currency) + *number);
}

void PayItem::RefreshPayment(const std::shared_ptr<T_gemStoreResolve>& row) {
    if (!row) return;
    ShowTitleAndIcon(*row);
    // The price from the row itself, with the baht sign for "thailand" and "Rp" otherwise: a price
    // of 50 reads "Rp50". It is shown first and stays unless the price table has a usable entry.
    const std::string fallback = (row->Thrid_pay_01() == "thailand" ? "\u0E3F" : "Rp") + std::to_string(row->Price());
    SetPriceText(fallback);
    ShopSystem* shop = shopsystems::Shop();
    if (shop != nullptr && !shop->DicGoodsPrices.empty()) {
        if (const GoodsObject* goods = shop->GetProductCacheBypaymentBean(*row)) {
            try {
                ShowRegionalPrice(*row, *goods);
            } catch (const std::exception& e) {
                // A price that cannot be read must not stop the refresh, since the switch to the
                // regional row follows below.
                FLogger::LogError(std::string("RefreshPayment  ") + e.what());
                SetPriceText(fallback);
            }
        } else {
            FLogger::Log(row->Id() + "  第三方RefreshPayment  GoodsObject IS NULL -------------");
            SetPriceText(fallback);
        }
    }
    payitemdetail::Show(m_teJia, false);
    payitemdetail::SetText(LockText, payitemdetail::Lines(RechargeGoods::IsBought(*row) ? row->Des02() : row->Des01()));
    payitemdetail::Show(LockImage, false);
    // Switches the tile to the regional road. Clearing configCache matters most: the taps look at
    // it first and would otherwise still sell the Google Play goods.
    thirdCache = row;
    configCache = nullptr;
    ProductCache.reset();
}

// ---- price tables ----

void PayItem::RefrshEnPrice(const std::map<std::string, ProductJsonObject>& prices) {
    // A tile on the regional road has no configCache and ignores Google prices; RefrshPayMentPrice
    // does the same the other way round.
    if (!configCache) return;
    const auto it = prices.find(configCache->Id());
    if (it == prices.end()) {
        FLogger::LogError(configCache->Id() + " ID的商品没有对应的谷歌价格");
        return;
    }
    // Stored as well as shown: the taps pay with ProductCache, so a tile refreshed before the
    // prices came can be bought from now on.
    ProductCache = it->second;
    SetPriceText(UITool::CalcGPCurrency(it->second.price));
}

void PayItem::RefrshPayMentPrice(const std::map<std::string, GoodsObject>& prices) {
    if (!thirdCache) return;
    FLogger::Log(" T_paymentBean ID  " + thirdCache->Id() + "商品列表数量" + std::to_string(prices.size()));
    // Only the text changes here. The purchase looks the price up again in the shop state, so
    // nothing is cached on the tile.
    const auto it = prices.find(thirdCache->Id());
    if (it == prices.end()) {
        FLogger::LogError("商品没有对应的第三方价格ID::" + thirdCache->Id());
        return;
    }
    try {
        ShowRegionalPrice(*thirdCache, it->second);
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("RefrshPayMentPrice  ") + e.what());
    }
}

// ---- taps ----

void PayItem::BuyOnClick() {
    if (configCache) {
        // A copy of the pointer keeps the row alive and unchanged through the call, even if a
        // refresh replaces configCache meanwhile.
        const auto row = configCache;
        // Diamond goods are paid straight from the tile. The gem box is the exception and opens
        // the popup, like the goods of the other shop types.
        if (row->ShopType() != RechargeGoods::kDiamondShop || row->Id() == milaPayID) {
            if (PackDetailShow* popup = payitemdetail::Popup()) popup->ShowPayItem(row, ProductCache);
            return;
        }
        if (payitemdetail::Channel() == OverseaArea::google) {
            PayItemClick(row, ProductCache);
        } else {
            FLogger::LogError("PayItem: " + row->Id() + " has no regional row under the regional channel");
        }
        return;
    }
    // A regional row is paid only while the channel is bluePay; under another channel the tap does
    // nothing.
    if (thirdCache && payitemdetail::Channel() == OverseaArea::bluePay) PayItemClick(thirdCache);
}

void PayItem::ShowInfoOnClick() {
    milaPayID = RechargeGoods::Id(RechargeGoods::Special::MiraGemBox);
    if (configCache) {
        const auto row = configCache;
        if (row->ShopType() != RechargeGoods::kDiamondShop || row->Id() == milaPayID) {
            // Unlike BuyOnClick, this asks for a price before it opens the popup: without one the
            // hub's shop is refreshed and the player is told that the price request failed.
            if (!ProductCache) {
                FLogger::LogError("  ProductCache  IS  null && Cfg ID == " + row->Id());
                payitemdetail::RefreshHubShop();
                payitemdetail::Box("brul_请求价格失败", false);
                return;
            }
            FLogger::LogError("  ProductCache  IS Not Null && Cfg ID == " + row->Id());
            if (PackDetailShow* popup = payitemdetail::Popup()) popup->ShowPayItem(row, ProductCache);
            return;
        }
        if (payitemdetail::Channel() == OverseaArea::google) PayItemClick(row, ProductCache);
        return;
    }
    if (thirdCache && payitemdetail::Channel() == OverseaArea::bluePay) PayItemClick(thirdCache);
}

// Both conditions are needed: a goods bought before but with another limit may be bought again.
bool PayItem::BoughtOnce(const T_gemStoreResolve& row) { return row.Limit() == 0 && RechargeGoods::IsBought(row); }

void PayItem::ShowBoughtOnceBox(bool isWarning) { payitemdetail::Box("brul_该类型商品限购1次", isWarning); }

// Empty when the amount text is not a whole number, so the caller decides how to fail.
std::optional<std::int64_t> PayItem::ProductMicros(const ProductJsonObject& product) {
    return money::ParseMicros(product.price_amount_micros);
}

void PayItem::PayItemClick(const std::shared_ptr<T_gemStoreResolve>& row, const std::optional<ProductJsonObject>& product) {
    if (!row) return;
    // Checked before the product, so a used-up goods reports its limit and not a missing price.
    if (BoughtOnce(*row)) {
        ShowBoughtOnceBox(false);
        return;
    }
    if (!product) {
        FLogger::LogError("  ProductCache 2 IS  null && Cfg ID == " + row->Id());
        payitemdetail::Box("brul_请求价格失败", false);
        payitemdetail::RefreshHubShop();
        return;
    }
    FLogger::LogError("  ProductCache 2 IS Not null && Cfg ID == " + row->Id());
    try {
        // Ended here only when an exception is caught; after a successful hand-over the loading
        // tip is still on when this method returns.
        payitemdetail::BeginLoading();
        // Tells PayShop which tile the purchase came from; for a purchase in the popup that is the
        // popup's own tile.
        if (PayShop* shop = PayShop::Instance.Get()) shop->CurrentPurchaseItem = engine::Ref<PayItem>(this);
        ProductCache = product;
        FLogger::Log("_mGemStoreBeanConfig " + row->Name());
        FLogger::Log("_mProductCache.price_amount_micros  " + product->price_amount_micros);
        // "4990000" becomes 4990000, which is 4.99 in the product's currency. The amount stays a
        // whole number, so no rounding comes in.
        const std::optional<std::int64_t> micros = ProductMicros(*product);
        if (!micros) throw std::invalid_argument("the price micros \"" + product->price_amount_micros + "\" are no whole number");
        // Missing shop state is thrown like a bad price, so both go through the one catch that
        // closes the loading tip.
        ShopSystem* shop = shopsystems::Shop();
        if (shop == nullptr) throw std::runtime_error("no shop state");
        shop->SetPayItemInfo(product->price_currency_code, *micros, "购买" + row->Name(), row->Id(), row->Name(), "",
                             shop->mOverseaArea);
    } catch (const std::exception& e) {
        payitemdetail::EndLoading();
        FLogger::LogError(std::string(e.what()) + "  购买商品信息有误 ");
    }
}

void PayItem::PayItemClick(const std::shared_ptr<T_gemStoreResolve>& row) {
    if (!row) return;
    try {
        FLogger::LogError("T_paymentBean " + row->Id());
        std::string currency = "USD";
        std::int64_t micros = 0;
        ShopSystem* shop = shopsystems::Shop();
        if (shop == nullptr) throw std::runtime_error("no shop state");
        if (!shop->DicGoodsPrices.empty()) {
            if (const GoodsObject* goods = shop->GetProductCacheBypaymentBean(*row)) {
                // The regional price is a decimal text and is turned into micros exactly: "4.99"
                // gives 4990000. Text that is no decimal throws before currency or amount change,
                // so the two always belong together.
                const std::optional<std::int64_t> exact = money::DecimalToMicros(goods->price);
                if (!exact) throw std::invalid_argument("the price \"" + goods->price + "\" is no decimal");
                currency = goods->currency;
                micros = *exact;
            } else {
                FLogger::Log("  第三方 PayItemClick  GoodsObject IS NULL -------------" + row->Id());
                // An entry missing from the filled table falls back to the row's price in dollars,
                // matching the "USD" set above: 5 gives 5000000.
                micros = money::DollarsToMicros(row->Price());
            }
        }
        FLogger::Log("第三方购买ID " + row->Id() + "----货币符号---" + currency);
        shop->SetPayItemInfo(currency, micros, "购买" + row->Name(), row->Id(), row->Name(), "", OverseaArea::bluePay);
    } catch (const std::exception& e) {
        FLogger::LogError(std::string(e.what()) + "  购买商品信息有误 ");
    }
}

// ---- order ----

std::int32_t PayItemSortFunc::isBought(const T_gemStoreResolve& row) {
    // For the order, a one-purchase goods counts as bought while the player holds the buff in its
    // TherReaward, which is a different test from RechargeGoods::IsBought.
    return row.Limit() == 0 && payitemdetail::HoldsBuff(row.TherReaward()) ? 1 : 0;
}

std::int32_t PayItemSortFunc::Compare(const T_gemStoreResolve& x, const T_gemStoreResolve& y) {
    // Unlocked goods come before locked ones, but only when neither row is in the diamond shop;
    // otherwise the lock state is left out of the comparison.
    if (x.ShopType() != RechargeGoods::kDiamondShop && y.ShopType() != RechargeGoods::kDiamondShop) {
        const bool ux = Player::IsFunctionUnlocked(x.TFunction());
        const bool uy = Player::IsFunctionUnlocked(y.TFunction());
        if (ux && !uy) return -1;
        if (uy && !ux) return 1;
    }
    const std::int32_t bx = isBought(x);
    const std::int32_t by = isBought(y);
    // Goods already bought move behind the others, whatever their ShopOrder.
    if (bx != by) return bx < by ? -1 : 1;
    // The larger ShopOrder comes first: 30 stands before 20. Equal values give 0.
    if (x.ShopOrder() != y.ShopOrder()) return x.ShopOrder() > y.ShopOrder() ? -1 : 1;
    return 0;
}

// ---- registration ----

void RegisterPayItemType() {
    // The two tap methods are registered with the type; both PayItemClick overloads are left out
    // and are reached from code.
    SCREEN_TYPE(PayItem)
        SCREEN_METHODS(PayItem, BuyOnClick, ShowInfoOnClick);
}
