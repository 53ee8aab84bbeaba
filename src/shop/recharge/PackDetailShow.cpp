/*
 * Runs one popup with two faces: a card pack bought with gold or diamonds, and a store product
 * paid through the platform. ShowPack and ShowPayItem open it, swap the visible part and cache
 * what is on display; RefreshPack and RefreshPayItem later update it only if the same item is
 * still showing. In pack mode PackPrices computes the prices and remaining stock, and
 * RefreshPackBtn must follow it because it judges the buttons from those fields. The buy methods
 * read the cached item and prices rather than taking arguments. Both faces share the root, the
 * mask, the canvas order and the way of closing.
 */
#include "shop/recharge/PackDetailShow.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/player/Player.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/SrcFactory.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/FLogger.h"
#include "net/hooks/LoadingTipHook.h"
#include "shop/ShopHooksImpl.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/tool/EnsureComponent.h"
#include "ui/tool/TemplateParts.h"
#include "shop/packs/CardPack.h"
#include "shop/packs/CardPackPurchase.h"
#include "shop/recharge/PayItem.h"
#include "shop/recharge/PayShop.h"
#include "shop/recharge/RechargeGoods.h"
#include "shop/stores/CurrencyUtil.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/LatePictures.h"
#include "ui/tool/UITool.h"

namespace packdetailshowdetail {

using RechargeGoods::Special;

using uiparts::SetText;
using uiparts::Show;

// Does nothing when the template has no such label, as do the other helpers that go through
// TryGet.
void SetColour(const engine::Ref<engine::Text>& t, engine::Color colour) {
    if (engine::Text* label = t.TryGet()) label->color = colour;
}

// A missing map or an id without an entry counts as 0, so a pack never bought needs no special
// case.
std::int32_t CountOf(Map<std::int32_t, std::int32_t>* counts, std::int32_t id) {
    std::int32_t n = 0;
    if (counts != nullptr) counts->TryGetValue(id, n);
    return n;
}

// The amount of the diamond reward; with `stopAtTriple` a reward of exactly three numbers ends the reading.
std::int32_t DiamondReward(const T_gemStoreResolve& row, bool stopAtTriple) {
    std::int32_t diamonds = 0;
    for (const auto& reward : row.RewardList()) {
        if (stopAtTriple && reward.size() == 3) break;
        if (reward.size() >= 2 && reward[0] == RechargeGoods::kRewardDiamond) diamonds = reward[1];
    }
    return diamonds;
}

// Mira's fortune is for sale: enough packs opened for another purchase.
bool MiraFortuneBuyable() {
    const std::optional<std::int32_t> u = RechargeGoods::MiraUnlockPacks();
    if (!u) {
        FLogger::LogWarning("PackDetailShow: MiraFortuneUnlockPacks is not positive; Mira's fortune is not for sale");
        return false;
    }
    return Player::MiraPacksOpened / *u - Player::MiraPurchaseCount > 0;
}

}  // namespace packdetailshowdetail

// ---- lifecycle ----

void PackDetailShow::OnCreated() {
    engine::SceneObject* self = Owner();
    uiparts::Ensure<engine::UiHitTester>(self);
    engine::Canvas* canvas = uiparts::Ensure<engine::Canvas>(self);
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    // The management entry is resolved once and kept for the later SetOpenAction calls. A back-key
    // callback that is already set is left in place.
    if (engine::SceneObject* root = PackDetailTran.TryGet(); root != nullptr && !uiment) {
        UIManagement* entry = UIManagementOf(root);
        uiment = engine::Ref<UIManagement>(entry);
        // The back key closes through the popup, so the mask goes with it.
        if (!entry->callback) entry->callback = Callback<>(engine::Ref<PackDetailShow>(this), &PackDetailShow::ClosePack);
    }
    // Brings the mask in line with whatever state the template gave the root, since from here on
    // SetOpen moves the two together.
    packdetailshowdetail::Show(Mask, IsOpen());
}

void PackDetailShow::OnStarted() {
    static constexpr uiparts::Picture kPictures[] = {{kBackground, "Mask/bg"}};
    uiparts::LoadPictures(engine::Ref<engine::Script>(this), kPictures);
}

// Raises the popup's canvas above its parent's order, or hands sorting back to the parent.
void PackDetailShow::Sort(bool above) {
    if (engine::Canvas* canvas = Owner()->GetComponent<engine::Canvas>()) {
        canvas->overrideSorting = above;
        canvas->sortingOrder = above ? kSortingOrder : 0;
    }
}

bool PackDetailShow::IsOpen() const {
    const engine::SceneObject* root = PackDetailTran.TryGet();
    return root != nullptr && root->ActiveSelf();
}

void PackDetailShow::SetOpen(bool open) {
    packdetailshowdetail::Show(PackDetailTran, open);
    packdetailshowdetail::Show(Mask, open);
}

// Hides the popup but leaves the canvas order raised and the tutorial untouched; ClosePackDetail
// does both of those as well. The cached item also stays, and IsOpen is what keeps later refreshes
// out.
void PackDetailShow::ClosePack() { SetOpen(false); }

void PackDetailShow::ClosePackDetail() {
    Sort(false);
    SetOpen(false);
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (tutorial.HasTutorialForm()) tutorial.DoGuideUI(GuideValue(UIGuide::ClosePackDescription), 0);
}

// ---- pack mode ----

void PackDetailShow::PackPrices(const T_cardshopResolve& row) {
    const CardPackPrice price = CurrencyUtil::Instance().GetCardCurrencyOrPrice(row.Id(), _mPackCache.extractNum);
    CurrentPackCoin = price.gold;
    CurrentPackDiamond = price.diamond;
    CurrentPackDust = price.dust;
    CardPackageSystem* packs = shopsystems::CardPacks();
    // Stock left is the row's limit minus the recorded times, so a limit of 10 with 4 recorded
    // leaves 6. For a row without a limit the result can be negative, which is why isSoldOut looks
    // at Num before trusting it.
    mPackNum = row.Num() - packdetailshowdetail::CountOf(packs != nullptr ? &packs->PackTimes() : nullptr, row.Id());
    packdetailshowdetail::SetText(GoldNumText, std::to_string(CurrentPackCoin));
    bool half = false;
    // The diamond price can be halved only while extractNum is below 1. The conditions are joined
    // into one flag, so a pack that meets both is halved once, not twice.
    if (_mPackCache.extractNum < 1) {
        if (packs != nullptr) {
            for (std::int32_t id : packs->DailyPackage()) half = half || id == row.Id();
        }
        half = half || (row.Id() == 3 && Player::IsFunctionUnlocked(row.Unlock()));
    }
    // Integer division rounds down, so 25 becomes 12. The field itself is changed, so the button
    // check and DiamondBuy use the same halved price the label shows.
    if (half) CurrentPackDiamond /= 2;
    packdetailshowdetail::SetText(DiamondNumText, std::to_string(CurrentPackDiamond));
}

void PackDetailShow::ShowPack(const PackStruc& pack) {
    if (!pack.cardBean) return;
    const engine::Ref<PackDetailShow> self(this);
    UITool::RegisterCurrentForm(Callback<>(self, &PackDetailShow::ClosePack));
    SetOpen(true);
    packdetailshowdetail::Show(CardPackItem, true);
    packdetailshowdetail::Show(PayPackItem, false);
    const T_cardshopResolve& row = *pack.cardBean;
    packdetailshowdetail::SetText(TitleText, LanguageTool::GetTextByKey("brul_" + row.Name()));
    // The cache is set before PackPrices and RefreshPackBtn, which read it. Clearing the store row
    // makes RefreshPayItem and PayItemClick return at once while a pack is showing.
    _mPackCache = pack;
    _mGemStoreBeanConfig = nullptr;
    Sort(true);
    const auto& functions = SrcFactory::t_functionContainer;
    const auto unlock = functions ? functions->GetBean(row.Unlock()) : nullptr;
    std::string desc;
    // The unlock condition is itself a pattern filled with the function's value, and the result is
    // then placed in the description. Without a matching row the description is fetched with no
    // argument.
    if (unlock) {
        const std::string condition = Format(CurrencyUtil::Instance().GetUnlockDocs(unlock->Type()), unlock->Value());
        desc = LanguageTool::GetTextByKey("brul_" + row.CardDes(), condition);
    } else {
        desc = LanguageTool::GetTextByKey("brul_" + row.CardDes());
    }
    packdetailshowdetail::SetText(PackDesc, UITool::AddLineBreaks(desc));
    PackPrices(row);
    if (CardPack* item = mCardPack.TryGet()) {
        item->RefreshPack(pack);
        SetPackModelLayer();
    }
    RefreshPackBtn();
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (tutorial.HasTutorialForm() && tutorial.isGuide()) {
        if (engine::Button* gold = GoldBtn.TryGet()) {
            const engine::Vector3 at = gold->Owner()->GetTransform()->Position();
            const std::string where = std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z);
            FLogger::Log(where + "GoldBtn.transform.position");
            FLogger::Log(where + "金币按钮位置");
        }
        tutorial.DoGuideUI(GuideValue(UIGuide::OpenPackDescription), 0);
        if (UIManagement* entry = uiment.TryGet()) entry->SetOpenAction(Callback<>(self, &PackDetailShow::ClosePack));
    }
}

// The skeleton gets one order above the popup's canvas, so the model is drawn in front of the
// background. Both callers repeat this after the pack item has been refreshed.
void PackDetailShow::SetPackModelLayer() {
    if (CardPack* item = mCardPack.TryGet()) item->SetSkeletonLayer(kSortingOrder + 1);
}

void PackDetailShow::RefreshPack(const PackStruc& pack) {
    // An update for another pack, or one that arrives while the popup is closed, must not replace
    // the cache, or the buy buttons would act on something the player is not looking at.
    if (!IsOpen() || !pack.cardBean || !_mPackCache.cardBean || _mPackCache.cardBean->Id() != pack.cardBean->Id()) return;
    _mPackCache = pack;
    if (CardPack* item = mCardPack.TryGet()) {
        item->RefreshPack(pack);
        SetPackModelLayer();
    }
    PackPrices(*pack.cardBean);
    RefreshPackBtn();
}

// Compares the row's daily limit with today's recorded payments. A limit of 5 with 5 payments
// leaves 0 and gives true; with 4 payments it gives false. A limit below 1 means there is none,
// and without a pack system the count is 0.
bool PackDetailShow::isTodayOver() const {
    if (!_mPackCache.cardBean) return false;
    const T_cardshopResolve& row = *_mPackCache.cardBean;
    if (row.DayTimes() < 1) return false;
    CardPackageSystem* packs = shopsystems::CardPacks();
    return row.DayTimes() - packdetailshowdetail::CountOf(packs != nullptr ? &packs->PackPayTimes() : nullptr, row.Id()) < 1;
}

// Only a row with a limit of at least 1 can sell out. mPackNum comes from PackPrices, so the
// answer is as fresh as its last run.
bool PackDetailShow::isSoldOut() const {
    return _mPackCache.cardBean && _mPackCache.cardBean->Num() >= 1 && mPackNum < 1;
}

// Greying also blocks presses, and passing false undoes both by clearing the material and making
// the button interactable. The popup's own DiscolorMaterial is preferred, with the shared one as
// fallback.
void PackDetailShow::GreyButton(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& icon, bool grey) {
    const std::shared_ptr<engine::Material> material = grey ? (DiscolorMaterial ? DiscolorMaterial : UITool::DisColor()) : nullptr;
    if (engine::Button* b = button.TryGet()) {
        if (engine::Image* image = b->Owner()->GetComponent<engine::Image>()) image->SetMaterial(material);
        b->SetInteractable(!grey);
    }
    if (engine::Image* i = icon.TryGet()) i->SetMaterial(material);
}

// Starts from the fully enabled look, so nothing from the previous pack remains, and then takes
// away what does not apply. The labels must already hold the plain numbers from PackPrices,
// because only a short balance rewrites them here.
void PackDetailShow::RefreshPackBtn() {
    packdetailshowdetail::SetColour(GoldNumText, engine::Color::white);
    packdetailshowdetail::SetColour(DiamondNumText, engine::Color::white);
    GreyButton(GoldBtn, GoldIamge, false);
    GreyButton(DiamondBtn, DiamondIamge, false);
    // A price of 0 or less means the pack is not sold in that currency, so its button disappears
    // instead of being greyed.
    if (engine::Button* b = GoldBtn.TryGet()) b->Owner()->SetActive(CurrentPackCoin > 0);
    if (engine::Button* b = DiamondBtn.TryGet()) b->Owner()->SetActive(CurrentPackDiamond > 0);
    const bool locked = _mPackCache.cardBean && !Player::IsFunctionUnlocked(_mPackCache.cardBean->Unlock());
    // Any of these reasons blocks both currencies, so the balance check below is skipped and the
    // price keeps its grey colour.
    if (isSoldOut() || locked || isTodayOver()) {
        packdetailshowdetail::SetColour(GoldNumText, UITool::GreyWhiteFont);
        packdetailshowdetail::SetColour(DiamondNumText, UITool::GreyWhiteFont);
        GreyButton(GoldBtn, GoldIamge, true);
        GreyButton(DiamondBtn, DiamondIamge, true);
        return;
    }
    // Until player data exists both balances count as 0, so any positive price is treated as too
    // high. With 500 gold against a price of 800, the gold button is greyed and the number gets
    // the shortage colour, while the diamond button is judged separately.
    const PlayerDataInfo* data = Player::PlayerData.get();
    const std::int32_t gold = data != nullptr ? data->Gold : 0;
    const std::int32_t diamonds = data != nullptr ? data->Diamonds : 0;
    if (gold < CurrentPackCoin) {
        packdetailshowdetail::SetText(GoldNumText, UITool::AddColor(kShortColour, std::to_string(CurrentPackCoin)));
        GreyButton(GoldBtn, GoldIamge, true);
    }
    if (diamonds < CurrentPackDiamond) {
        packdetailshowdetail::SetText(DiamondNumText, UITool::AddColor(kShortColour, std::to_string(CurrentPackDiamond)));
        GreyButton(DiamondBtn, DiamondIamge, true);
    }
}

// Changes only whether the buttons react, not how they look. The buy callbacks switch both off so
// a second press cannot start another purchase, and the next RefreshPackBtn settles their state
// anew.
void PackDetailShow::PackBuyBtnEnable(bool enable) {
    if (engine::Button* b = GoldBtn.TryGet()) b->SetInteractable(enable);
    if (engine::Button* b = DiamondBtn.TryGet()) b->SetInteractable(enable);
}

void PackDetailShow::GoldBuy() {
    if (engine::Button* gold = GoldBtn.TryGet()) {
        const engine::Vector3 at = gold->Owner()->GetTransform()->Position();
        FLogger::Log(std::to_string(at.x) + ", " + std::to_string(at.y) + "金币按钮位置");
    }
    const engine::Ref<PackDetailShow> self(this);
    // The callback holds a Ref instead of this, because the popup may be destroyed before it runs.
    // The tutorial step does not need the popup and runs either way.
    CardPackPurchase::Buy(_mPackCache, PackCurrency::Gold, CurrentPackCoin, [self] {
        if (PackDetailShow* popup = self.TryGet()) popup->PackBuyBtnEnable(false);
        CardPackPurchase::GoldTutorialStep();
    });
}

void PackDetailShow::DiamondBuy() {
    const engine::Ref<PackDetailShow> self(this);
    CardPackPurchase::Buy(_mPackCache, PackCurrency::Diamond, CurrentPackDiamond, [self] {
        if (PackDetailShow* popup = self.TryGet()) popup->PackBuyBtnEnable(false);
    });
}

// ---- pay-goods mode ----

void PackDetailShow::SetBtnUnColor(bool flag) {
    engine::Button* button = payBtn.TryGet();
    if (button != nullptr) {
        if (engine::Image* image = button->Owner()->GetComponent<engine::Image>()) {
            image->SetMaterial(flag ? nullptr : (DiscolorMaterial ? DiscolorMaterial : UITool::DisColor()));
        }
        button->SetInteractable(flag);
    }
    packdetailshowdetail::SetColour(payPrice, flag ? engine::Color::white : engine::Color(UITool::GreyWhiteFont));
}

// Only the week box is limited here, by its remaining purchases. Other goods, an empty cache and a
// shop state that does not exist yet all count as unlocked.
bool PackDetailShow::isUnlockWeekGift() const {
    const auto& row = _mGemStoreBeanConfig;
    if (!row || !RechargeGoods::Is(*row, RechargeGoods::Special::WeekBox)) return true;
    ShopSystem* shop = shopsystems::Shop();
    return shop == nullptr || shop->GetCanBuyTimes(row->Id()) > 0;
}

// The pay button goes away only for a row with limit 0 that has already been bought; a row with
// any other limit keeps it.
void PackDetailShow::PayButtonShown(const T_gemStoreResolve& row) {
    if (engine::Button* button = payBtn.TryGet()) button->Owner()->SetActive(row.Limit() != 0 || !RechargeGoods::IsBought(row));
}

// Picks the description and button state by kind of goods. setButton governs only the
// function-unlock check in the general branch; the two Mira goods set the button on every call,
// because their state depends on counts that change as packs are opened.
void PackDetailShow::PayDescriptions(const T_gemStoreResolve& row, bool setButton) {
    using RechargeGoods::Special;
    if (RechargeGoods::Is(row, Special::MiraFortune)) {
        Player::RefreshMiraWealth();
        RreshPackDes(row);
        SetBtnUnColor(packdetailshowdetail::MiraFortuneBuyable());
    } else {
        if (setButton) SetBtnUnColor(Player::IsFunctionUnlocked(row.TFunction()));
        packdetailshowdetail::SetText(PackDesc, LanguageTool::GetTextByKey("brul_" + row.Des04()));
    }
    // The gem box has already passed through the general branch above, so this must come after it
    // to replace both the plain description and the button state.
    if (RechargeGoods::Is(row, Special::MiraGemBox)) {
        RreshPackDes(row);
        SetBtnUnColor(Player::MiraGemBoxOpenableCount > 0);
    }
    if (RechargeGoods::Is(row, Special::MonthCard)) RreshPackDes(row);
}

void PackDetailShow::ShowTile(const std::shared_ptr<T_gemStoreResolve>& row) {
    PayItem* tile = mPayItem.TryGet();
    if (tile == nullptr) return;
    tile->SetImageUnDisColor();
    tile->RefreshInfo(row);
    tile->RefreshMonthCardTimer();
    tile->RefreshMiraWealth();
    tile->RefreshWeekCardTimer();
    tile->RefreshMiraGemBox();
    // Hidden last, so the tile's own button and bought mark stay out of sight whatever the refresh
    // calls did. The popup has its own pay button.
    packdetailshowdetail::Show(tile->payBtn, false);
    packdetailshowdetail::Show(tile->mConfirm, false);
}

void PackDetailShow::ShowPayItem(const std::shared_ptr<T_gemStoreResolve>& row, const std::optional<ProductJsonObject>& product) {
    if (!row) return;
    // Clears the greying left by the previously shown product before the checks below decide
    // again.
    SetBtnUnColor(true);
    const engine::Ref<PackDetailShow> self(this);
    UITool::RegisterCurrentForm(Callback<>(self, &PackDetailShow::ClosePack));
    _mGemStoreBeanConfig = row;
    _mProductCache = product;
    packdetailshowdetail::Show(PayPackItem, true);
    SetOpen(true);
    packdetailshowdetail::Show(CardPackItem, false);
    Sort(true);
    if (PayItem* tile = mPayItem.TryGet()) {
        tile->SetImageUnDisColor();
        tile->RefreshInfo(row);
        if (PayShop* shop = PayShop::Instance.Get()) shop->CurrentPurchaseItem = mPayItem;
        if (engine::Image* icon = tile->Icon.TryGet()) icon->raycastTarget = false;
    }
    packdetailshowdetail::SetText(payPrice, "\uFFE5" + std::to_string(row->Price()));
    // The platform's price text is used when there is a product; otherwise the row's own price is
    // shown in dollars.
    packdetailshowdetail::SetText(payPrice, product ? UITool::CalcGPCurrency(product->price) : "$" + std::to_string(row->Price()));
    const std::string suffix = RechargeGoods::Suffix(row->Id());
    FLogger::Log(suffix);
    AppHook<SdkHooks>::Current().AppFlyer(SdkHooks::kStatisticViewShop, {suffix});
    PayDescriptions(*row, true);
    packdetailshowdetail::SetText(TitleText, LanguageTool::GetTextByKey("brul_" + row->Name()));
    PayButtonShown(*row);
    ShowTile(row);
    // The week box also needs purchases left. PayDescriptions looked only at the function unlock,
    // so this has to run after it to have the last word.
    if (RechargeGoods::Is(*row, RechargeGoods::Special::WeekBox)) {
        SetBtnUnColor(Player::IsFunctionUnlocked(row->TFunction()) && isUnlockWeekGift());
    }
    if (UIManagement* entry = uiment.TryGet()) entry->SetOpenAction(Callback<>(self, &PackDetailShow::ClosePack));
}

// Ignores rows other than the one on display, and also checks that the pay part is visible,
// because the popup may be open on a card pack.
void PackDetailShow::RefreshPayItem(const std::shared_ptr<T_gemStoreResolve>& row) {
    if (!row || !IsOpen() || !_mGemStoreBeanConfig || _mGemStoreBeanConfig->Id() != row->Id()) return;
    if (const engine::SceneObject* part = PayPackItem.TryGet(); part == nullptr || !part->ActiveSelf()) return;
    SetBtnUnColor(true);
    PayButtonShown(*row);
    PayDescriptions(*row, false);
    ShowTile(row);
}

void PackDetailShow::RreshPackDes(const T_gemStoreResolve& row) {
    using RechargeGoods::Special;
    if (RechargeGoods::Is(row, Special::MiraFortune)) {
        Player::RefreshMiraWealth();
        const std::optional<std::int32_t> u = RechargeGoods::MiraUnlockPacks();
        if (!u) {
            FLogger::LogWarning("PackDetailShow: MiraFortuneUnlockPacks is not positive; the description has no count");
            packdetailshowdetail::SetText(PackDesc, LanguageTool::GetTextByKey("brul_" + row.Des04(), std::string()));
            return;
        }
        // Shows how many packs are still needed for the next purchase. With u = 10 and 25 opened,
        // 10 - 5 = 5; right after a full set, at 30, it shows 10 rather than 0.
        packdetailshowdetail::SetText(PackDesc,
                                  LanguageTool::GetTextByKey("brul_" + row.Des04(), *u - Player::MiraPacksOpened % *u));
        return;
    }
    if (RechargeGoods::Is(row, Special::MiraGemBox)) {
        const std::int32_t d = packdetailshowdetail::DiamondReward(row, true);
        const std::int32_t cards = RechargeGoods::GlobalInt(PayItem::kGemBoxCardsRow);
        const std::int32_t size = RechargeGoods::GlobalInt(PayItem::kGemBoxSizeRow);
        // Below 3 openable boxes the text also tells how many cards are missing for the next one:
        // with 50 needed and a last count of 12, it shows 38. From 3 on, the second text leaves
        // that number out.
        if (Player::MiraGemBoxOpenableCount < 3) {
            packdetailshowdetail::SetText(PackDesc, LanguageTool::GetTextByKey("brul_米拉的宝石盒规则1", d, cards, size,
                                                                           cards - Player::MiraGemBoxLastCardCount));
        } else {
            packdetailshowdetail::SetText(PackDesc, LanguageTool::GetTextByKey("brul_米拉的宝石盒规则2", d, cards, size));
        }
        return;
    }
    if (RechargeGoods::Is(row, Special::MonthCard)) {
        const std::int32_t d = packdetailshowdetail::DiamondReward(row, false);
        const auto& tools = SrcFactory::t_toolsbufContainer;
        const auto buff = tools ? tools->GetBean(4) : nullptr;
        if (!buff) FLogger::LogWarning("PackDetailShow: t_toolsbuf has no row 4");
        // A missing table or row yields an empty list and a log line, and the description is still
        // written.
        const std::vector<std::int32_t> b = buff ? RechargeGoods::IntArrayCell(buff->BuffEffect()) : std::vector<std::int32_t>{};
        const auto& giftTable = SrcFactory::t_giftsContainer;
        const auto gift = giftTable ? giftTable->GetBean(1) : nullptr;
        if (!gift) FLogger::LogWarning("PackDetailShow: t_gifts has no row 1");
        const std::vector<std::int32_t> g = gift ? RechargeGoods::IntArrayCell(gift->Gifts()) : std::vector<std::int32_t>{};
        packdetailshowdetail::SetText(
            PackDesc, LanguageTool::GetTextByKey("brul_月卡购买规则", d, RechargeGoods::CellAt(g, 0, "t_gifts row 1 gifts"),
                                                 RechargeGoods::CellAt(b, 0, "t_toolsbuf row 4 buffEffect"),
                                                 RechargeGoods::CellAt(b, 1, "t_toolsbuf row 4 buffEffect"),
                                                 buff ? buff->BuffTime() / 1440 : 0));
    }
}

void PackDetailShow::PayItemClick() {
    const auto row = _mGemStoreBeanConfig;
    if (!row) return;
    // Tested before the loading overlay starts, so the early return leaves no overlay to take
    // down.
    if (PayItem::BoughtOnce(*row)) {
        PayItem::ShowBoughtOnceBox(true);
        return;
    }
    try {
        if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(3);
        // The purchase is tied to this popup's tile again at the click, in case the shop has
        // pointed at another tile since ShowPayItem.
        if (PayShop* shop = PayShop::Instance.Get()) shop->CurrentPurchaseItem = mPayItem;
        FLogger::Log("_mGemStoreBeanConfig " + row->Name());
        if (!_mProductCache) throw std::runtime_error("no platform product");
        FLogger::Log("_mProductCache.price_amount_micros  " + _mProductCache->price_amount_micros);
        // The platform delivers the price as text. Text that is not a whole number stops the
        // purchase here, before anything reaches SetPayItemInfo.
        const std::optional<std::int64_t> micros = PayItem::ProductMicros(*_mProductCache);
        if (!micros) throw std::invalid_argument("the price micros \"" + _mProductCache->price_amount_micros + "\" are no whole number");
        ShopSystem* shop = shopsystems::Shop();
        if (shop == nullptr) throw std::runtime_error("no shop state");
        shop->SetPayItemInfo(_mProductCache->price_currency_code, *micros, "购买" + row->Name(), row->Id(), row->Name(), "",
                             OverseaArea::google);
    } catch (const std::exception& e) {
        // Every failure inside the try block ends here, so the overlay begun above does not stay
        // up over a purchase that never started. On success this method leaves the overlay
        // running.
        if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
        FLogger::LogError(std::string(e.what()) + "  购买商品信息有误 _mProductCache ");
    }
}

// ---- registration ----

void RegisterPackDetailShowType() {
    // Four methods are registered by name with the type. ClosePackDetail, which also lowers the
    // canvas and moves the tutorial on, is not among them.
    SCREEN_TYPE(PackDetailShow)
        SCREEN_METHODS(PackDetailShow, GoldBuy, DiamondBuy, PayItemClick, ClosePack);
}
