// The result side of the opening screen: the buy-again buttons, the card-point bar and the
// recommended-deck tips.

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TaskHooks.h"
#include "app/player/Player.h"
#include "app/profile/UIPrieceForm.h"
#include "cards/model/CardSystem.h"
#include "cards/screens/ScreenParts.h"
#include "cards/screens/UIRecommendCardsTips.h"
#include "config/SrcFactory.h"
#include "config/dCard.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shop/ShopHooksImpl.h"
#include "shop/packs/CardPackAni.h"
#include "shop/packs/CardPackPurchase.h"
#include "shop/packs/CardPackageSystem.h"
#include "shop/packs/PointsThreshold.h"
#include "shop/stores/CurrencyUtil.h"
#include "shop/stores/ShopControl.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace cardpackaniresults_detail {

// A buy-again button for `price` of a currency the player holds `amount` of.
void SetUp(const engine::Ref<engine::Button>& button, std::int32_t price, std::int32_t amount) {
    // An empty reference leaves the button's object untouched, so a layout without one of the
    // three buttons still refreshes the others.
    engine::Button* b = button.TryGet();
    if (b == nullptr) return;
    // A price of 0 means the pack isn't sold for this currency, and the whole button goes. Later
    // steps in Refresh only hide buttons, so this call alone can show one again.
    b->Owner()->SetActive(price > 0);
    // Holding exactly the price is enough: with a price of 100, an amount of 100 keeps the button
    // live, while 99 tints the price red, blocks presses and applies the disabled material.
    const bool enough = amount >= price;
    if (engine::Text* text = uiparts::ChildOf<engine::Text>(b->Owner()->GetTransform(), "price").TryGet()) {
        text->SetText(std::to_string(price));
        text->SetColor(enough ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0.5f, 0.5f, 1));
    }
    b->SetInteractable(enough);
    // The null material matters on a repeated refresh: it takes off the disabled look left by an
    // earlier one.
    if (engine::Image* image = b->Owner()->GetComponent<engine::Image>()) image->SetMaterial(enough ? nullptr : UITool::DisColor());
}

// A missing key counts as 0, so a pack with no record reads as never opened.
std::int32_t EntryOf(Map<std::int32_t, std::int32_t>& map, std::int32_t key) {
    std::int32_t value = 0;
    map.TryGetValue(key, value);
    return value;
}

// No entry, a null entry and a count below 1 all answer true: without a record that grants a
// purchase, the pack can't be bought again.
bool CanBuyNoMore(CardPackageSystem& packs, std::int32_t packId) {
    std::shared_ptr<CardPackageCanBuyInfo> info;
    return !packs.M_DicCardPackCanBuyInfos().TryGetValue(packId, info) || !info || info->CanBuyTimes() < 1;
}

}  // namespace cardpackaniresults_detail

void CardPackAni::HideBuyButtons() {
    uiparts::ShowOwner(m_goldBtn, false);
    uiparts::ShowOwner(m_diamond, false);
    uiparts::ShowOwner(m_dustBtn, false);
}

// Works on the hub's pack by reference, so the count and costs stored here are what a later
// buy-again uses. The order matters: SetUp first shows each button by its price, then the limits
// hide some. Run the other way round, SetUp would bring hidden buttons back.
void CardPackAni::Refresh() {
    namespace d = cardpackaniresults_detail;
    PackStruc& pack = ShopControl::CurrentPurchasePack;
    CardPackageSystem* packs = shopsystems::CardPacks();
    if (!pack.cardBean || packs == nullptr) return;
    const T_cardshopResolve& row = *pack.cardBean;
    const std::int32_t packId = row.Id();
    if (engine::Image* art = m_packBg.TryGet()) {
        // The picture names come from the table: the resources take only logical names.
        if (auto sprite = CustomResources::GetSpriteByName("UI/Shop/" + row.Picture())) art->SetSprite(std::move(sprite));
    }
    // Must come before the price lookup, which takes this count. BuyAgain also sends it as the
    // request's pay times.
    pack.extractNum = d::EntryOf(packs->PackPayTimes(), packId);
    const CardPackPrice price = CurrencyUtil::Instance().GetCardCurrencyOrPrice(packId, pack.extractNum);
    pack.curDiamondCost = price.diamond;
    pack.curGoldCost = price.gold;
    const CurrencyUtil& wallet = CurrencyUtil::Instance();
    d::SetUp(m_goldBtn, price.gold, wallet.GetPlayerCurrency(PackCurrency::Gold));
    d::SetUp(m_diamond, price.diamond, wallet.GetPlayerCurrency(PackCurrency::Diamond));
    d::SetUp(m_dustBtn, price.dust, wallet.GetPlayerCurrency(PackCurrency::Dust));
    // A Num of 0 means no total limit. With Num 10, nine recorded openings leave 10 - 9 = 1 and
    // the buttons stay; the tenth leaves 0 and hides them. The daily limit is checked on its own.
    if ((row.Num() > 0 && row.Num() - d::EntryOf(packs->PackTimes(), packId) < 1) || isTodayOver()) HideBuyButtons();
    // A store that sells for one currency hides the other two buttons.
    const auto only = ShopControl::mPackShopConsumeType;
    // CardPackPurchase writes the currency of each sent request here, so after a purchase only
    // that currency's button can remain. A value outside the three kinds leaves the buttons as the
    // prices set them.
    if (only == PackCurrency::Diamond || only == PackCurrency::Dust || only == PackCurrency::Gold) {
        if (only != PackCurrency::Gold) uiparts::ShowOwner(m_goldBtn, false);
        if (only != PackCurrency::Diamond) uiparts::ShowOwner(m_diamond, false);
        if (only != PackCurrency::Dust) uiparts::ShowOwner(m_dustBtn, false);
    }
    // Refresh consults the can-buy record for these two pack ids only, because CanBuyNoMore treats
    // a missing record as sold out and would hide the buttons of a pack that has none.
    if ((packId == 13 || packId == 14) && d::CanBuyNoMore(*packs, packId)) HideBuyButtons();
    if (UIPrieceForm* bar = mUIPrieceForm.TryGet()) bar->Refresh();
}

// DayTimes below 1 means no daily limit. With DayTimes 3, two purchases today leave 1 and answer
// false; three leave 0 and answer true. Without the pack system the count is taken as 0.
bool CardPackAni::isTodayOver() const {
    const PackStruc& pack = ShopControl::CurrentPurchasePack;
    CardPackageSystem* packs = shopsystems::CardPacks();
    if (!pack.cardBean || pack.cardBean->DayTimes() < 1) return false;
    const std::int32_t today = packs != nullptr ? cardpackaniresults_detail::EntryOf(packs->PackPayTimes(), pack.cardBean->Id()) : 0;
    return pack.cardBean->DayTimes() - today < 1;
}

void CardPackAni::onBuyGold() { BuyAgain(PackCurrency::Gold); }
void CardPackAni::onBuyDust() { BuyAgain(PackCurrency::Dust); }
void CardPackAni::onBuyDiamond() { BuyAgain(PackCurrency::Diamond); }

// The in-flight check has to stay first: everything after it hides the screen, and a refused tap
// would otherwise close the results with no new opening on its way.
void CardPackAni::BuyAgain(std::int32_t currency) {
    // One purchase at a time, as every other buy button.
    if (CardPackPurchase::IsOpening()) return;
    HideTip();
    Owner()->SetActive(false);
    if (engine::SceneObject* bar = m_progressSliderObj.TryGet()) bar->SetActive(false);
    // With no pack to buy, the screen is already hidden, so OKend finishes the closing instead of
    // sending a request.
    if (!ShopControl::CurrentPurchasePack.cardBean) {
        OKend();
        return;
    }
    CardPackPurchase::BuyAgain(ShopControl::CurrentPurchasePack, currency);
}

// An update for a pack other than the one on screen is ignored. Here the can-buy record counts for
// every pack id, unlike in Refresh.
void CardPackAni::RefreshCard(std::int32_t packId) {
    const PackStruc& pack = ShopControl::CurrentPurchasePack;
    CardPackageSystem* packs = shopsystems::CardPacks();
    if (!pack.cardBean || packs == nullptr || pack.cardBean->Id() != packId) return;
    if (cardpackaniresults_detail::CanBuyNoMore(*packs, packId)) HideBuyButtons();
}

// Fills numMap, which ShowSlider later reads, with recommended decks that use a kept card and
// still lack copies of it. The map is cleared before the early return, so tips of an earlier
// opening never carry over.
void CardPackAni::PlayCardRecommend(const std::vector<std::int32_t>& keptCardIds) {
    numMap.Clear();
    CardSystem* cards = GameCenter::System<CardSystem>(GameCenter::cardSystem);
    const auto& table = SrcFactory::T_cardRecommendContainer;
    if (cards == nullptr || !table) return;
    std::vector<std::int32_t> found;
    for (const std::int32_t id : keptCardIds) {
        // Twinkle ids lie above the offset; the remainder is the base card's id, the form in which
        // the deck contents are looked up.
        const std::int32_t baseId = id > dCard::TwinkleIdOffset ? id % dCard::TwinkleIdOffset : id;
        for (const auto& row : table->GetList()) {
            if (!row) continue;
            if (row->Type() >= 1 && cards->UnLockRaceNum(0) < cards->LockRaceMax(row->Type())) continue;
            std::int32_t needed = 0;
            if (!row->ContentMap().TryGetValue(baseId, needed)) continue;
            // If a deck needs 2 copies, owning 1 adds it to the list and owning 2 does not.
            if (static_cast<std::int32_t>(cards->PalyerCardIDs(row->Id(), baseId).size()) < needed) found.push_back(row->Id());
        }
    }
    // Two kept cards can name the same deck, so repeats are dropped here and each deck gets one
    // tip.
    for (const std::int32_t id : found) {
        if (!numMap.ContainsKey(id)) numMap.Add(id, cards->CardPageNum(id));
    }
}

// Runs as a coroutine over several seconds. The scene references are looked up again after each
// wait, since the objects may be gone by then.
engine::Routine CardPackAni::ShowSlider() {
    co_await engine::Seconds{3};
    if (engine::SceneObject* bar = m_progressSliderObj.TryGet()) bar->SetActive(true);
    if (UIRecommendCardsTips* tip = uiRecommendCardsTips.TryGet(); tip != nullptr && !tip->Owner()->ActiveSelf()) {
        tip->Owner()->SetActive(true);
    }
    co_await engine::Seconds{1.5f};
    const std::int32_t points = Player::PlayerData ? Player::PlayerData->Points : 0;
    // boonBound lets the listener be added once; a second run would otherwise open the form twice
    // on one press.
    if (!boonBound && points >= ProgressSlider()) {
        if (engine::Button* button = m_button.TryGet()) {
            button->onClick.AddListener(Callback<>(engine::Ref<CardPackAni>(this), &CardPackAni::ShowUIBoonForm)).Release();
            boonBound = true;
        }
    }
    // A copy: a tip may start another opening, which rebuilds the map.
    std::vector<std::pair<std::int32_t, std::int32_t>> tips;
    for (const auto& entry : numMap) tips.emplace_back(entry.Key, entry.Value);
    for (const auto& [deckId, count] : tips) {
        UIRecommendCardsTips* tip = uiRecommendCardsTips.TryGet();
        if (tip == nullptr) continue;
        tip->ShopRecommendTips(CardSystem::RecommendRow(deckId), count + 1);
        co_await engine::Seconds{TipPopupInterval};
    }
}

// Without a next threshold this is 0, which a point count of 0 or more reaches in ShowSlider.
std::int32_t CardPackAni::ProgressSlider() const { return pointsthreshold::Next().value_or(0); }

void CardPackAni::ShowUIBoonForm() {
    TaskHooks& tasks = AppHook<TaskHooks>::Current();
    // The form object is kept and reused, so a second press doesn't open another one.
    if (!m_buttonObj) m_buttonObj = tasks.OpenBoonForm();
    OKend();
    if (ShopControl* hub = ShopControl::Current.Get()) hub->BackOnClick();
    tasks.BoonShow(2);
}

void CardPackAni::OnGetIntoRecommend() {
    if (UIRecommendCardsTips* tip = uiRecommendCardsTips.TryGet()) tip->SetStartTime(10);
}
