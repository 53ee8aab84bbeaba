/*
 * Runs the two paged recharge shops, the Google Play one and the regional one, on a shared base
 * that builds the pages and tiles, moves the strip and refreshes the tiles. A derived shop
 * supplies its rows and how a row is drawn, and attaches itself to the recharge result event and
 * to its own price event. When a purchase result arrives, the channel decides which shop handles
 * it; that shop redraws its tiles and then opens a chain of boxes in which closing one starts the
 * next. Tiles and shops are held through engine references and looked up again at each use, since
 * they can be destroyed in between.
 */
#include "shop/recharge/PayShop.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/recharge/RechargeMessages.h"
#include "shop/ShopHooksImpl.h"
#include "shop/recharge/PackDetailShow.h"
#include "shop/recharge/PayItem.h"
#include "shop/recharge/RechargeGoods.h"
#include "shop/stores/ShopControl.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace payshopdetail {

using RechargeGoods::Special;

using uiparts::Show;

// Without a registered message box hook nothing is shown and onOk never runs, so no step that must
// happen may depend on it.
void Box(const std::string& text, bool isWarning, Callback<> onOk = {}) {
    if (auto box = Hook<MessageBoxHook>::Get()) box->ShowMessage("brul_提示", text, isWarning, 1, std::move(onOk), {}, "", "");
}

void Reward(std::vector<std::shared_ptr<::Reward>> rewards, const std::string& line, Callback<> onClose) {
    if (auto box = Hook<MessageBoxHook>::Get()) box->ShowReward(std::move(rewards), {line}, std::move(onClose), true);
}

// Falls back to google when there is no shop system, which sends a recharge result to PayShop and
// away from PaymentShop.
OverseaArea Channel() {
    ShopSystem* shop = shopsystems::Shop();
    return shop != nullptr ? shop->mOverseaArea : OverseaArea::google;
}

// A missing row gives an empty text, so a result box can still open and lead on to the card
// rewards.
std::string Des03Text(const std::shared_ptr<T_gemStoreResolve>& row) {
    return row ? UITool::AddLineBreaks(LanguageTool::GetTextByKey("brul_" + row->Des03())) : std::string();
}

// The granted goods' row; its absence is logged once and the handling goes on without its texts.
std::shared_ptr<T_gemStoreResolve> GrantedRow(const std::string& goodsId) {
    auto row = RechargeGoods::Row(goodsId);
    if (!row) FLogger::LogWarning("recharge result: no t_gemStore row for " + goodsId + "; its texts stay empty");
    return row;
}

// The month card's figures: the gift's first number and the buff's first two.
std::vector<std::int32_t> ToolsBuffCell() {
    // A missing table and a missing row end alike: one warning and an empty list, which GoUIBoon
    // then reads through CellAt, not by direct indexing.
    const auto& table = SrcFactory::t_toolsbufContainer;
    const auto row = table ? table->GetBean(4) : nullptr;
    if (!row) FLogger::LogWarning("recharge: t_toolsbuf has no row 4");
    return row ? RechargeGoods::IntArrayCell(row->BuffEffect()) : std::vector<std::int32_t>{};
}

std::vector<std::int32_t> GiftsCell() {
    const auto& table = SrcFactory::t_giftsContainer;
    const auto row = table ? table->GetBean(1) : nullptr;
    if (!row) FLogger::LogWarning("recharge: t_gifts has no row 1");
    return row ? RechargeGoods::IntArrayCell(row->Gifts()) : std::vector<std::int32_t>{};
}

// Every tile takes the store's new prices; a price list that fails to apply is logged, not thrown on.
template <class Prices>
void RefreshPrices(const std::vector<engine::Ref<PayItem>>& tiles, const Prices& prices,
                   void (PayItem::*refresh)(const Prices&), const char* listName) {
    // The try block spans the whole loop, so an exception ends the pass: the tiles after it keep
    // their old prices, and the success lines are not logged.
    try {
        for (const auto& ref : tiles) {
            if (PayItem* tile = ref.TryGet()) (tile->*refresh)(prices);
        }
        // The logged size counts the entries of the price list, not the tiles refreshed.
        FLogger::Log(std::string("GameCenter.shopSystem.") + listName + " size = " + std::to_string(prices.size()));
        FLogger::Log("成功刷新GP商品价格");
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("刷新价格出错") + e.what());
    }
}

// A recharge shop's life, begun at its making (`on`) and ended at its end: its slot as the live shop, and
// its handlers of the recharge result and of the arrival of its own price list.
template <class S, class E>
void Attach(S* shop, E priceEvent, bool on) {
    // The slot is filled before the handlers are added, and below it is cleared after they are
    // removed, so a handler of the live shop can rely on it.
    if (on) S::Instance.Set(shop);
    const engine::Ref<S> self(shop);
    // One list serves both directions, on for adding and off for removing. A handler added to it
    // is therefore also removed at the shop's end.
    ListenEvents(on, [&self, priceEvent](const auto& handle) {
        handle(UIEventDefine::UIShop_ResRecharge,
               Callback<std::shared_ptr<const ResRechargeMessage>, std::int32_t>(self, &S::BuyProductCallBack));
        handle(priceEvent, Callback<>(self, &S::RefreshPrice));
    });
    // The slot is cleared only while it still holds this shop. If a newer shop has taken it over,
    // the older one's end must not empty it.
    if (!on && S::Instance.Get() == shop) S::Instance.Reset();
}

}  // namespace payshopdetail

// ---- pages ----

void RechargePages::BuildPages() {
    // Makes all pages first, then puts the tiles into them. Both lists are appended to and not
    // cleared, so this expects to run once per shop, from LoadConfig.
    m_pageIndex = 0;
    const std::vector<std::shared_ptr<T_gemStoreResolve>> rows = Rows();
    const auto count = static_cast<std::int32_t>(rows.size());
    // Rounds up: if a page held 6 tiles, 13 rows would give 13 / 6 = 2 full pages plus 1 for the
    // remainder. No rows give 0 pages.
    m_maxPage = count / MAX_PAGE_COUNT + (count % MAX_PAGE_COUNT != 0 ? 1 : 0);
    // The template is hidden so that only its copies show; each copy is switched on again below.
    payshopdetail::Show(PayArea, false);
    engine::Transform* pages = PayTrans.TryGet();
    for (std::int32_t p = 0; p < m_maxPage; ++p) {
        engine::SceneObject* page = UITool::CreateObject(PayArea.TryGet(), pages);
        if (page == nullptr) {
            FLogger::LogError("recharge shop: no page template");
            break;
        }
        page->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
        page->SetActive(true);
        // Tiles go into the page's PayRect child, or straight into the page when the template has
        // none.
        engine::Transform* rect = page->GetTransform()->Find("PayRect");
        PayTranList.emplace_back(rect != nullptr ? rect : page->GetTransform());
    }
    for (std::int32_t i = 0; i < count; ++i) {
        // Integer division picks the page: with 6 tiles to a page, rows 0 to 5 go to page 0 and
        // row 6 starts page 1.
        const auto p = static_cast<std::size_t>(i / MAX_PAGE_COUNT);
        // Fewer pages than planned exist if page creation stopped early; the rows that would
        // belong to the missing ones get no tile.
        if (p >= PayTranList.size()) break;
        engine::SceneObject* made = UITool::CreateObject(PayItemTemplate.TryGet(), PayTranList[p].TryGet());
        PayItem* tile = made != nullptr ? made->GetComponent<PayItem>() : nullptr;
        if (tile == nullptr) {
            FLogger::LogError("recharge shop: the tile template has no PayItem");
            break;
        }
        made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
        made->SetActive(true);
        // Tiles are stored in row order, so index i means the same position here and in
        // RefreshTiles.
        payItemList.emplace_back(tile);
        ShowRow(*tile, rows[static_cast<std::size_t>(i)]);
    }
    PlaceStrip();
}

// Shows a page by sliding the whole strip left: page 2 sits at minus two page widths. The arrows
// follow the index, and with 0 pages both stay hidden, since 0 > 0 and 0 < -1 are false.
void RechargePages::PlaceStrip() {
    if (engine::Transform* strip = PackTrans.TryGet()) {
        strip->SetLocalPosition(engine::Vector3(-kPageWidth * static_cast<float>(m_pageIndex), 0, 0));
    }
    payshopdetail::Show(PreTip, m_pageIndex > 0);
    payshopdetail::Show(NextTip, m_pageIndex < m_maxPage - 1);
}

// Reads the rows afresh, because a purchase can change their order, and gives row i to tile i, so
// a tile may switch to another goods. No tiles are made or removed: surplus rows stay unshown, and
// surplus tiles keep what they had.
void RechargePages::RefreshTiles() {
    if (payItemList.empty()) return;
    const std::vector<std::shared_ptr<T_gemStoreResolve>> rows = Rows();
    const std::size_t n = std::min(rows.size(), payItemList.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (PayItem* tile = payItemList[i].TryGet()) ShowRow(*tile, rows[i]);
    }
}

void RechargePages::PreOnClick() {
    m_pageIndex = std::max(m_pageIndex - 1, 0);
    PlaceStrip();
}

void RechargePages::NextOnClick() {
    // The outer max matters when there are no pages: the upper bound is then -1, and the index
    // must still be 0.
    m_pageIndex = std::max(std::min(m_pageIndex + 1, m_maxPage - 1), 0);
    PlaceStrip();
}

// Only the press and release points count, not the path between them. A drag to the right goes
// back a page and a drag to the left goes forward, as if the strip were pulled along.
void RechargePages::SwipeTest() {
    if (engine::Input::MouseButtonDown(0)) {
        const engine::Vector3 at = engine::Input::MousePosition();
        downAt = engine::Vector2(at.x, at.y);
        pointerDown = true;
    }
    // A release counts only after a press recorded here; one without it would be measured from a
    // stale start point.
    if (!engine::Input::MouseButtonUp(0) || !pointerDown) return;
    pointerDown = false;
    const float dx = engine::Input::MousePosition().x - downAt.x;
    // A twentieth of the screen width, in whole pixels: at 1920 the drag must exceed 96, so a tap
    // or a small slip does not turn the page.
    const int threshold = engine::Screen::Width() / 20;
    if (dx > 0 && dx > static_cast<float>(threshold)) {
        PreOnClick();
    } else if (dx < 0 && dx < -static_cast<float>(threshold)) {
        NextOnClick();
    }
}

void RechargePages::OnFrame(float) { SwipeTest(); }

std::vector<std::shared_ptr<Reward>> RechargePages::Cards(const ResRechargeMessage& msg) {
    std::vector<std::shared_ptr<Reward>> cards;
    for (const auto& reward : msg.Rewards()) {
        // Null entries are skipped, so the later steps get only real card rewards.
        if (reward && static_cast<std::int32_t>(reward->RewardType()) == RechargeGoods::kRewardCard) cards.push_back(reward);
    }
    return cards;
}

// Opens the first box of the chain: the goods' text, then on OK the cards, then the over-cap tip.
// Without cards the callback stays empty and OK just closes the box.
void RechargePages::ResultBox(const ResRechargeMessage& msg, const std::shared_ptr<T_gemStoreResolve>& row,
                              bool warningCapTip) {
    std::vector<std::shared_ptr<Reward>> cards = Cards(msg);
    Callback<> onOk;
    if (!cards.empty()) {
        const std::string goodsId = msg.GoodsId();
        // The cards and the id are captured by value because the box is confirmed later, when the
        // message passed by reference may be gone.
        onOk = Callback<>([cards, goodsId, warningCapTip] { ShowCards(cards, goodsId, warningCapTip); });
    }
    payshopdetail::Box(payshopdetail::Des03Text(row), false, std::move(onOk));
}

// ---- the Google Play shop ----

void PayShop::OnCreated() { payshopdetail::Attach(this, UIEventDefine::UIShop_RefreshPrice, true); }

void PayShop::OnDestroyed() { payshopdetail::Attach(this, UIEventDefine::UIShop_RefreshPrice, false); }

void PayShop::OnStarted() {
    // Lets OnEnabled tell the first showing from a later one: tiles exist only from here on, so an
    // earlier enable has nothing to refresh.
    started = true;
    LoadConfig();
}

void PayShop::OnEnabled() {
    if (started) RefreshItem();
}

// Lists the rows that are switched on, belong to this shop type and are not regional. Without the
// table the list is empty, which builds a shop with no pages.
std::vector<std::shared_ptr<T_gemStoreResolve>> PayShop::Rows() const {
    std::vector<std::shared_ptr<T_gemStoreResolve>> rows;
    std::vector<std::shared_ptr<T_gemStoreResolve>> boughtOnce;
    const auto& table = SrcFactory::t_gemStoreContainer;
    if (!table) return rows;
    for (const auto& row : table->GetList()) {
        if (!row || row->On() != 1 || row->ShopType() != m_shopType || row->Thrid_pay_02() != 0) continue;
        (PayItem::BoughtOnce(*row) ? boughtOnce : rows).push_back(row);
    }
    rows.insert(rows.end(), boughtOnce.begin(), boughtOnce.end());
    std::sort(rows.begin(), rows.end(), PayItemSortFunc{});
    return rows;
}

void PayShop::ShowRow(PayItem& tile, const std::shared_ptr<T_gemStoreResolve>& row) { tile.RefreshInfo(row); }

void PayShop::LoadConfig() { BuildPages(); }

void PayShop::RefreshItem() { RefreshTiles(); }

// The event brings no prices itself; they are read from the shop system, which must have stored
// them before the event is sent.
void PayShop::RefreshPrice() {
    ShopSystem* shop = shopsystems::Shop();
    if (shop == nullptr) return;
    payshopdetail::RefreshPrices(payItemList, shop->GpProductPrices, &PayItem::RefrshEnPrice, "GP商品价格");
}

void PayShop::PayShow() {
    if (engine::Image* dot = ShopRedDot.TryGet()) dot->SetEnabled(false);
}

// Handles a result only for this shop type and outside the bluePay channel, the reverse of
// PaymentShop's test, so the two shops never both answer one message. The tiles and the popup are
// refreshed before the reward boxes open.
void PayShop::BuyProductCallBack(std::shared_ptr<const ResRechargeMessage> msg, std::int32_t shopType) {
    if (!msg || shopType != m_shopType || payshopdetail::Channel() == OverseaArea::bluePay) return;
    const std::string goodsId = msg->GoodsId();
    const std::shared_ptr<T_gemStoreResolve> row = payshopdetail::GrantedRow(goodsId);
    PayItem* current = CurrentPurchaseItem.TryGet();
    if (current != nullptr) {
        // The purchase is already granted, so an exception while redrawing its tile is logged here
        // and must not keep the rewards from being shown.
        try {
            ShopSystem* shop = shopsystems::Shop();
            if (shop != nullptr) {
                const auto it = shop->GpProductPrices.find(goodsId);
                // The product is renewed before the tile is redrawn; an id missing from the price
                // list leaves the old one in place.
                if (it != shop->GpProductPrices.end()) current->ProductCache = it->second;
            }
            current->RefreshInfo(row);
        } catch (const std::exception& e) {
            FLogger::LogWarning(std::string("recharge result: the purchase tile did not refresh: ") + e.what());
        }
    }
    if (RechargeGoods::Is(goodsId, RechargeGoods::Special::MiraGemBox)) {
        // Uses up one earned purchase: 2 becomes 1, and 0 stays 0. It comes before RefreshItem, so
        // that the gem box tile is drawn with the new count.
        Player::MiraGemBoxOpenableCount = std::max(Player::MiraGemBoxOpenableCount - 1, 0);
    }
    // An open detail popup shows the same goods, so it is refreshed too, but only when the granted
    // row was found.
    if (ShopControl* hub = ShopControl::Current.Get(); hub != nullptr && row) {
        if (PackDetailShow* popup = hub->packDetailShow.TryGet()) popup->RefreshPayItem(row);
    }
    RefreshItem();
    FLogger::Log(" 当前购买商品的ID :: " + goodsId);
    const engine::Ref<PayShop> self(this);
    // The week and month cards lead on to a popup that goes to their benefits page, and the gem
    // box ends with its reward box. Other goods take the general route through ResultBox.
    if (RechargeGoods::Is(goodsId, RechargeGoods::Special::WeekCard)) {
        payshopdetail::Reward(msg->Rewards(), "brul_周卡购买结果弹窗", Callback<>(self, &PayShop::GoWeekBoon));
    } else if (RechargeGoods::Is(goodsId, RechargeGoods::Special::MonthCard)) {
        payshopdetail::Reward(msg->Rewards(), "brul_月卡购买结果弹窗", Callback<>(self, &PayShop::GoUIBoon));
    } else if (RechargeGoods::Is(goodsId, RechargeGoods::Special::MiraGemBox)) {
        payshopdetail::Reward(msg->Rewards(), "brul_米拉的宝石盒购买结果", {});
    } else {
        // The tile may have been destroyed by the refreshes above.
        current = CurrentPurchaseItem.TryGet();
        // Goods outside the diamond shop get their details shown again before the result box.
        // Diamond goods go straight to the box.
        if (current != nullptr && current->configCache && current->configCache->ShopType() != RechargeGoods::kDiamondShop) {
            current->ShowInfoOnClick();
        }
        ResultBox(*msg, row, true);
    }
}

void RechargePages::ShowCards(const std::vector<std::shared_ptr<Reward>>& cards, const std::string& goodsId,
                              bool warningCapTip) {
    // The general line is the default; the balloon pack and the wish goods replace it with their
    // own.
    std::string line = "brul_恭喜你获得如下奖励";
    if (RechargeGoods::Is(goodsId, RechargeGoods::Special::Balloon)) line = "brul_获得史诗卡提示";
    if (RechargeGoods::Is(goodsId, RechargeGoods::Special::Wish)) line = "brul_获得传说卡提示";
    payshopdetail::Reward(cards, line, Callback<>([cards, warningCapTip] { PayShop::CardShowTips(cards, warningCapTip); }));
}

void PayShop::CardReWard(std::vector<std::shared_ptr<Reward>> cards, const std::string& goodsId) {
    ShowCards(cards, goodsId, true);
}

void PayShop::CardShowTips(const std::vector<std::shared_ptr<Reward>>& cards, bool isWarning) {
    // No tip means that no card went over its cap, and the chain of boxes ends here without
    // another one.
    if (const auto tip = Player::OverCapTip(cards)) payshopdetail::Box(*tip, isWarning);
}

// Leaves the shop for a welfare tab: the shop area, the detail popup and the canvas are closed
// first, then the lobby opens the form. The hub and the lobby are checked separately, so either
// part works without the other.
void PayShop::GoToWelfare(std::int32_t tab) {
    if (ShopControl* hub = ShopControl::Current.Get()) {
        // Index 1 needs at least two areas, hence the test for more than one.
        if (hub->AreaLength.size() > 1) payshopdetail::Show(hub->AreaLength[1], false);
        if (PackDetailShow* popup = hub->packDetailShow.TryGet()) popup->ClosePack();
        payshopdetail::Show(hub->ShopCanvas, false);
    }
    if (LobbyView* lobby = LobbyView::Current()) {
        lobby->OpenUICardForm(tab);
        lobby->ShowWorldMapUI(false);
    }
}

void PayShop::GoUIBoon() {
    // The gift data is requested before the popup opens, so the reply has time to arrive before
    // the player moves on to the page.
    if (LobbyView* lobby = LobbyView::Current()) lobby->ReqGiftsMess();
    FLogger::Log("月卡二次弹窗");
    const std::vector<std::int32_t> b = payshopdetail::ToolsBuffCell();
    const std::vector<std::int32_t> g = payshopdetail::GiftsCell();
    // The text takes three numbers in a fixed order: the first gift figure, then the first and
    // second buff figures. Its placeholders depend on that order.
    const std::string text = UITool::AddLineBreaks(LanguageTool::GetTextByKey(
        "brul_月卡购买结果", RechargeGoods::CellAt(g, 0, "t_gifts row 1 gifts"),
        RechargeGoods::CellAt(b, 0, "t_toolsbuf row 4 buffEffect"), RechargeGoods::CellAt(b, 1, "t_toolsbuf row 4 buffEffect")));
    // Built at the first use and kept for later popups. It captures a reference and not a bare
    // pointer, since the popup can be confirmed after the shop is destroyed; then nothing happens.
    if (!monthGo) monthGo = Callback<>([self = engine::Ref<PayShop>(this)] {
        if (PayShop* shop = self.TryGet()) shop->GoToWelfare(3);
    });
    if (auto box = Hook<MessageBoxHook>::Get()) box->ShowGoToPopup(text, monthGo);
}

void PayShop::GoWeekBoon() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->ReqGiftsMess();
    FLogger::Log("月卡二次弹窗");
    const auto row = RechargeGoods::Row(RechargeGoods::Id(RechargeGoods::Special::WeekCard));
    const std::string text =
        UITool::AddLineBreaks(LanguageTool::GetTextByKey(row ? "brul_" + row->Des03() : std::string("brul_周卡购买结果")));
    // Kept apart from monthGo because the target differs: tab 0 here, tab 3 for the month card.
    if (!weekGo) weekGo = Callback<>([self = engine::Ref<PayShop>(this)] {
        if (PayShop* shop = self.TryGet()) shop->GoToWelfare(0);
    });
    if (auto box = Hook<MessageBoxHook>::Get()) box->ShowGoToPopup(text, weekGo);
}

// ---- the regional shop ----

std::int32_t PaymentSortFunc::Compare(const T_gemStoreResolve& x, const T_gemStoreResolve& y) {
    // Larger orders come first: 9 against 1 gives -1. Equal orders give 0, and std::sort promises
    // no particular sequence between such rows.
    if (x.ShopOrder() == y.ShopOrder()) return 0;
    return x.ShopOrder() > y.ShopOrder() ? -1 : 1;
}

std::vector<std::shared_ptr<T_gemStoreResolve>> PaymentShop::GetPayMentList(const std::string& area) {
    std::vector<std::shared_ptr<T_gemStoreResolve>> rows;
    const auto& table = SrcFactory::t_gemStoreContainer;
    if (!table) return rows;
    for (const auto& row : table->GetList()) {
        // Selects by area key and the on switch only; unlike in PayShop::Rows, the shop type plays
        // no part.
        if (row && row->Thrid_pay_01() == area && row->On() == 1) rows.push_back(row);
    }
    return rows;
}

std::vector<std::shared_ptr<T_gemStoreResolve>> PaymentShop::Rows() const {
    std::vector<std::shared_ptr<T_gemStoreResolve>> rows = GetPayMentList(key);
    std::sort(rows.begin(), rows.end(), PaymentSortFunc{});
    return rows;
}

void PaymentShop::ShowRow(PayItem& tile, const std::shared_ptr<T_gemStoreResolve>& row) { tile.RefreshPayment(row); }

void PaymentShop::OnCreated() { payshopdetail::Attach(this, UIEventDefine::UIShop_RefreshThirdPrice, true); }

void PaymentShop::OnDestroyed() { payshopdetail::Attach(this, UIEventDefine::UIShop_RefreshThirdPrice, false); }

void PaymentShop::OnStarted() { LoadConfig(); }

void PaymentShop::LoadConfig() {
    ShopSystem* shop = shopsystems::Shop();
    // Thailand is set first as the default, so an area matched by neither test below still has a
    // defined payment area.
    if (shop != nullptr) shop->mPaymentArea = PaymentArea::Thailand;
    const std::string area = AppHook<SdkHooks>::Current().Area();
    // The SDK reports the area by its Chinese name, Thailand here and Indonesia below, while the
    // table rows use the lowercase English key.
    if (area == "泰国") {
        key = "thailand";
    } else if (area == "印度尼西亚") {
        key = "indonesia";
        if (shop != nullptr) shop->mPaymentArea = PaymentArea::Indonesia;
    }
    // Comes last because Rows filters by the key chosen above; pages built earlier would list the
    // wrong area's goods.
    BuildPages();
}

void PaymentShop::RefreshItem() { RefreshTiles(); }

void PaymentShop::RefreshPrice() {
    ShopSystem* shop = shopsystems::Shop();
    if (shop == nullptr) return;
    FLogger::Log("回调刷新第三方价格 ");
    FLogger::Log("DicGoodsPrices Count" + std::to_string(shop->DicGoodsPrices.size()) + " payItemList Count" +
                 std::to_string(payItemList.size()));
    payshopdetail::RefreshPrices(payItemList, shop->DicGoodsPrices, &PayItem::RefrshPayMentPrice, "DicGoodsPrices");
}

void PaymentShop::BuyProductCallBack(std::shared_ptr<const ResRechargeMessage> msg, std::int32_t shopType) {
    // The counterpart of PayShop's test: only results of the bluePay channel and of this shop type
    // pass.
    if (!msg || payshopdetail::Channel() != OverseaArea::bluePay || shopType != m_shopType) return;
    const std::shared_ptr<T_gemStoreResolve> row = payshopdetail::GrantedRow(msg->GoodsId());
    // A row is required here, while PayShop goes on without one. A goods without the regional mark
    // is left alone even on this channel.
    if (!row || row->Thrid_pay_02() == 0) return;
    RefreshItem();
    // With false, the tip about cards over their cap appears as a plain notice; PayShop passes
    // true and gets the warning form.
    ResultBox(*msg, row, false);
}

// ---- registration ----

void RegisterPayShopTypes() {
    // Both shops register the same two page handlers, which they inherit from RechargePages, and
    // each type lists them for itself.
    SCREEN_TYPE(PayShop)
        SCREEN_METHODS(PayShop, PreOnClick, NextOnClick);
    SCREEN_TYPE(PaymentShop)
        SCREEN_METHODS(PaymentShop, PreOnClick, NextOnClick);
}
