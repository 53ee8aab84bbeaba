/*
 * Runs the parts common to the card stores: making and filling the goods tiles, pricing and
 * requesting refreshes, the countdown and the advert offer. The shop record is the source for
 * goods and refresh counts; a refresh event for the store's own type leads to Rebuild, which
 * redraws from that record. RefreshCountTexts also picks the row that prices the next refresh, and
 * RefreshCardsShop acts on that choice, so the texts must have been drawn before a refresh is
 * asked for. Sending a refresh changes no count here; the new one is read from the record at the
 * next redraw.
 */
#include "shop/stores/CardStore.h"

#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "config/SrcFactory.h"
#include "config/tables/ShopTables.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/ServerClock.h"
#include "foundation/TimeUtils.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/Networker.h"
#include "protocol/shop/ShopMessages.h"
#include "shop/ShopHooksImpl.h"
#include "ui/tool/TemplateParts.h"
#include "shop/stores/CardInShop.h"
#include "shop/stores/CurrencyUtil.h"
#include "shop/stores/ShopControl.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace cardstoredetail {

using uiparts::SetText;

void EnableButton(const engine::Ref<engine::Button>& b, bool on) {
    if (engine::Button* button = b.TryGet()) button->SetInteractable(on);
}

// A page's refresh on both shop refreshes, and the advert close, registered or unregistered together.
void Listen(CardStore* page, const Callback<std::int32_t>& refresh, bool on) {
    // One list serves both directions, so an event added here is also removed on unsubscribing.
    // Unsubscribe has to be given the same target and method that Subscribe was given.
    ListenEvents(on, [page, &refresh](const auto& handle) {
        handle(UIEventDefine::UIShop_Refresh, refresh);
        handle(UIEventDefine::UIShop_Refresh_Goods, refresh);
        handle(UIEventDefine::CloseAds, Callback<>(engine::Ref<CardStore>(page), &CardStore::CloseAds));
    });
}

}  // namespace cardstoredetail

std::string CardStore::CurrencyName(std::int32_t rewardType) {
    return LanguageTool::GetTextByKey(UITool::GetRewardName(static_cast<RewardType>(rewardType)));
}

std::shared_ptr<ShopRefreshInfo> CardStore::Record() const {
    return shopsystems::StoreRecord(Location());
}

// ---- tiles ----

void CardStore::CreateTiles() {
    // A tile's place in CardsInShop is its mall index, which FillTiles and SellOut rely on. A
    // failed creation therefore ends the loop instead of leaving a gap that would shift the later
    // tiles.
    for (std::int32_t i = 0; i < kTiles; ++i) {
        engine::SceneObject* made = UITool::CreateObject(TemplateCardInShop.TryGet(), Layout.TryGet());
        CardInShop* tile = made != nullptr ? made->GetComponent<CardInShop>() : nullptr;
        if (tile == nullptr) {
            FLogger::LogWarning("the card store's tile template has no CardInShop: no tiles made");
            return;
        }
        made->SetActive(true);
        made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
        tile->Location = Location();
        CardsInShop.emplace_back(tile);
    }
}

void CardStore::FillTiles() {
    const std::shared_ptr<ShopRefreshInfo> info = Record();
    // Without a record the tiles keep what they show.
    if (!info) return;
    const auto& library = SrcFactory::t_libraryContainer;
    // Entries beyond the seventh are ignored. A null entry or unknown goods skips its own slot
    // only, so entry 3 still lands on tile 3 when entry 2 is bad.
    for (std::size_t i = 0; i < info->Goods.size() && i < static_cast<std::size_t>(kTiles); ++i) {
        const auto& entry = info->Goods[i];
        if (!entry) continue;
        std::shared_ptr<const T_libraryBean> row = library ? library->GetBean(entry->GoodsId()) : nullptr;
        // The lookup comes before the tile check, so missing goods are logged even if no tile
        // exists for that slot.
        if (!row) {
            LogMissingGoods(entry->GoodsId());
            continue;
        }
        if (i >= CardsInShop.size()) continue;
        if (CardInShop* tile = CardsInShop[i].TryGet()) {
            tile->RefreshInfo(row, static_cast<std::int32_t>(i), Location(), entry->Discount());
        }
    }
}

void CardStore::Rebuild(std::int32_t shopType) {
    // The refresh events carry a shop type and reach every subscribed store, so each one drops the
    // types that are not its own.
    if (shopType != ShopType()) return;
    ShopSystem* shop = shopsystems::Shop();
    // Without a shop system the store counts as not fully collected and shows its goods.
    const bool allGot = shop != nullptr && shop->GetIsALlGot(ShopType()) == 1;
    uiparts::Show(NullTips, allGot);
    uiparts::Show(AllItem, !allGot);
    FillTiles();
    RefreshCountTexts();
}

void CardStore::SellOut(std::int32_t slot) {
    // The negative test has to come first, because a negative slot cast to size_t would turn into
    // a huge index.
    if (slot < 0 || static_cast<std::size_t>(slot) >= CardsInShop.size()) return;
    if (CardInShop* tile = CardsInShop[static_cast<std::size_t>(slot)].TryGet()) tile->SellOut();
}

// ---- refreshes ----

void CardStore::LoadRefreshRows() {
    // Clearing first lets this run more than once, as the mystery store does on creation and again
    // on start, without doubling the rows and with them the free count.
    _RefreshBeanList.clear();
    const auto& table = SrcFactory::t_refreshContainer;
    if (!table) return;
    for (const auto& row : table->GetList()) {
        if (row && row->Type() == ShopType()) _RefreshBeanList.push_back(row);
    }
}

void CardStore::CountFreeRows() {
    _FreeCount = 0;
    for (const auto& row : _RefreshBeanList) {
        // A row priced 0 is a free refresh: prices 0, 0, 10 give a free count of 2.
        if (row->Number() == 0) ++_FreeCount;
    }
}

// Must run before the first RefreshCountTexts, which needs both the rows and the free count.
void CardStore::InitRefreshUSD() {
    const std::shared_ptr<ShopRefreshInfo> info = Record();
    _RefreshCount = info ? info->RefreshTimes : 0;
    LoadRefreshRows();
    CountFreeRows();
}

void CardStore::RefreshCountTexts() {
    const std::shared_ptr<ShopRefreshInfo> info = Record();
    _RefreshCount = info ? info->RefreshTimes : 0;
    // Dropped before the search so that running out of rows leaves it null, which RefreshCardsShop
    // takes as the daily limit.
    _RefreshInfoCache = nullptr;
    for (const auto& row : _RefreshBeanList) {
        // Time numbers the refreshes from 1, so the next one is the used count plus one. With
        // prices 0, 0, 10: two used picks the third row and its cost of 10, and three used finds
        // no row and shows the limit text.
        if (row->Time() == _RefreshCount + 1) {
            _RefreshInfoCache = row;
            break;
        }
    }
    engine::Image* icon = RefreshIcon.TryGet();
    if (!_RefreshInfoCache) {
        if (icon != nullptr) icon->Owner()->SetActive(false);
        uiparts::Enable(RefreshCount, true);
        cardstoredetail::SetText(RefreshCount, LanguageTool::GetTextByKey("brul_刷新已达上限"));
        return;
    }
    // Subtracting the used count is right only while the zero-priced rows come first in Time
    // order. With two free rows, one used leaves 1 and two used leaves 0, which moves on to the
    // priced display.
    const std::int32_t freeLeft = _FreeCount - _RefreshCount;
    if (freeLeft >= 1) {
        ShowFreeRefreshes(freeLeft);
        return;
    }
    const std::int32_t cost = _RefreshInfoCache->Number();
    if (icon != nullptr) {
        icon->Owner()->SetActive(true);
        icon->SetSprite(UITool::GetSmallRewardIcon(static_cast<RewardType>(_RefreshInfoCache->Currency())));
        icon->SetNativeSize();
        // A cost of 0 can still arrive here if a zero-priced row follows a priced one; the icon
        // and the amount are then both hidden instead of showing a 0.
        icon->SetEnabled(cost > 0);
    }
    uiparts::Enable(MoneyText(), cost > 0);
    cardstoredetail::SetText(MoneyText(), std::to_string(cost));
    cardstoredetail::SetText(RefreshCount, "");
}

void CardStore::RefuseRefresh(const std::string& text) {
    // The button stays disabled while the message is open, and Messboxclose, passed as the box's
    // callback, enables it again.
    cardstoredetail::EnableButton(RefreshBtn, false);
    if (auto box = Hook<MessageBoxHook>::Get()) {
        box->ShowMessage("brul_提示", text, true, 1, Callback<>(engine::Ref<CardStore>(this), &CardStore::Messboxclose), {},
                         "", "");
    }
}

// Takes the first case that fits: no row left is refused, a free refresh is sent at once, and a
// priced one goes through the confirmation box unless the player has turned that off. With the box
// off, the held currency is compared with the cost before sending.
void CardStore::RefreshCardsShop() {
    if (!_RefreshInfoCache) {
        RefuseRefresh("brul_您今日的刷新次数已达上限");
        return;
    }
    if (_RefreshCount < _FreeCount) {
        SendRefreshCardsShop();
        return;
    }
    const std::int32_t currency = _RefreshInfoCache->Currency();
    const std::int32_t cost = _RefreshInfoCache->Number();
    if (isShowRefreshBox) {
        ShopControl* hub = ShopControl::Current.Get();
        if (hub == nullptr) {
            FLogger::LogWarning("the refresh box needs the shop screen: no refresh");
            return;
        }
        // The toggle belongs to the shop screen, so a tick left from an earlier box is cleared.
        // Doing it without notifying keeps its change listeners from running.
        if (engine::Toggle* toggle = hub->RefreshBoxToggle.TryGet()) toggle->SetIsOnWithoutNotify(false);
        const engine::Ref<CardStore> self(this);
        // Confirming runs SendRefreshCardsShop later, and it reads the count and the row as they
        // are then, not as they were when the box opened.
        hub->ShowRefreshBox(LanguageTool::GetTextByKey("brul_是否花费{0}x{1}进行刷新", CurrencyName(currency), cost),
                            Callback<>(self, &CardStore::SendRefreshCardsShop), Callback<bool>(self, &CardStore::CloseBox));
        return;
    }
    if (CurrencyUtil::Instance().GetPlayerCurrency(currency) >= cost) {
        SendRefreshCardsShop();
        return;
    }
    RefuseRefresh(LanguageTool::GetTextByKey("brul_您的{0}不足", CurrencyName(currency)));
}

void CardStore::SendRefreshCardsShop() {
    ReqShopRefreshMessage request;
    request.ShopType(ShopType());
    // Sends the number of refreshes already used, not the number of the new one: after one refresh
    // the request carries 1.
    request.RefreshTimes(_RefreshCount);
    Networker::Instance().SendMessage(request, request.GetId());
    if (_RefreshInfoCache) {
        // Leaves the currency of the refresh just requested on the shop system, taken from the
        // same row that priced it.
        if (ShopSystem* shop = shopsystems::Shop()) shop->Currency = _RefreshInfoCache->Currency();
    }
}

void CardStore::SendRefreshTimes() {
    ReqShopRefreshTimesMessage request;
    request.ShopType(ShopType());
    Networker::Instance().SendMessage(request, request.GetId());
}

void CardStore::Messboxclose() { cardstoredetail::EnableButton(RefreshBtn, true); }

// The box's toggle means "do not ask again", so a tick turns the confirmation off for the later
// priced refreshes of this store object.
void CardStore::CloseBox(bool isOn) { isShowRefreshBox = !isOn; }

void CardStore::Countdown() {
    const std::shared_ptr<ShopRefreshInfo> info = Record();
    // Runs each frame. Once the deadline is reached the text stays as last written until a record
    // with a later time arrives.
    if (!info || ServerTime() >= info->NextRefreshTime) return;
    cardstoredetail::SetText(TimeText(), LanguageTool::GetTextByKey("brul_商店自动刷新倒计时", TimeUtils::SplitTimeHour(info->NextRefreshTime)));
}

// ---- events and adverts ----

void CardStore::Subscribe(Callback<std::int32_t> refresh) { cardstoredetail::Listen(this, refresh, true); }

void CardStore::Unsubscribe(Callback<std::int32_t> refresh) { cardstoredetail::Listen(this, refresh, false); }

void CardStore::BindAdverts() {
    const engine::Ref<CardStore> self(this);
    for (const auto& control : {FbAdsTextBtn, FbAdsIconBtn}) {
        if (engine::Button* b = control.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &CardStore::PlayAdOnClick)));
    }
}

void CardStore::MakeAdvertGraphic() {
    engine::Button* icon = FbAdsIconBtn.TryGet();
    if (icon == nullptr) return;
    // Each call creates another graphic under the icon button, so a store should call this once.
    engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(kAdvertGraphic), icon->GetTransform());
    if (made == nullptr) return;
    if (engine::Transform* video = made->GetTransform()->Find("ad_video")) {
        icon->targetGraphic = engine::Ref<engine::Graphic>(video->Owner()->GetComponent<engine::Graphic>());
    }
}

void CardStore::ShowAdverts(bool on) {
    // Hides the offer by scaling it to zero, which leaves the object's active state untouched.
    const float s = on ? 1.0f : 0.0f;
    if (engine::SceneObject* ads = FBAdsObj.TryGet()) ads->GetTransform()->SetLocalScale(engine::Vector3(s, s, s));
}

void CardStore::OpenAds() { ShowAdverts(true); }

void CardStore::CloseAds() { ShowAdverts(false); }

// A click only asks. The advert starts from PlayAd once the player accepts, while declining is
// reported to the SDK hook.
void CardStore::PlayAdOnClick() {
    // The offer swaps the box's buttons: watching sits on the right, where the store's buy buttons are.
    MessageBox::ShowMessage("brul_广告", "brul_广告_前往观看弹窗", false, MessageBoxButtonChoice::OkAndCancel,
                            Callback<>(engine::Ref<CardStore>(this), &CardStore::PlayAd),
                            Callback<>([] { AppHook<SdkHooks>::Current().PutRefuseAds(); }), "brul_广告_前往观看",
                            "brul_取消", true);
}

void CardStore::PlayAd() {
    // The offer is taken away before the advert starts, so it cannot be pressed a second time
    // meanwhile.
    CloseAds();
    AppHook<SdkHooks>::Current().StartAds(AdvertPosition());
}
