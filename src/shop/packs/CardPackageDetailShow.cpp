/*
 * Turns a pack record into a filled, priced panel and starts purchases from it. Show copies the
 * record into m_packCache and its row into tempBean, then PriceTheShownPack writes the three
 * currentPack prices. RefreshButton and the buy methods both read those fields, so the amount
 * displayed is the amount asked for. For the two points packs PointsPackRule runs afterwards and
 * replaces the rule text and the button state. The panel counts as open while mask is active, and
 * a UIRrefeshBuyInfo event for the shown pack runs Show again on the cached record.
 */
#include "shop/packs/CardPackageDetailShow.h"

#include <string>

#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "config/tables/ShopTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "shop/ShopHooksImpl.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/tool/TemplateParts.h"
#include "shop/packs/CardPackPurchase.h"
#include "shop/stores/CurrencyUtil.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/InfinityGridLayoutGroup.h"

namespace packdetaildetail {

using uiparts::SetText;
using uiparts::Show;

// Null when the function table is not loaded; callers treat a null row as a pack without an unlock
// hint.
std::shared_ptr<T_functionBean> UnlockRow(const T_cardshopResolve& row) {
    const auto& table = SrcFactory::t_functionContainer;
    return table ? table->GetBean(row.Unlock()) : nullptr;
}

// A pack with no entry, or with a null one, counts as having no purchases left, which keeps its
// buttons off in PointsPackRule.
std::int32_t CanBuyTimes(CardPackageSystem& packs, std::int32_t packId) {
    std::shared_ptr<CardPackageCanBuyInfo> info;
    return packs.M_DicCardPackCanBuyInfos().TryGetValue(packId, info) && info ? info->CanBuyTimes() : 0;
}

}  // namespace packdetaildetail

std::string CardPackageDetailShow::GetCardPackageName(std::int32_t packId) {
    // The index is the pack id, so the order matters and a new name must go in at its own id. Ids
    // 0 and 11 are empty slots that give an empty title; the last id is 17.
    static constexpr const char* kNames[] = {
        "",              "brul_新手包图鉴", "brul_启程包图鉴",   "brul_精英包图鉴",   "brul_帝国包图鉴",   "brul_蛮石包图鉴",
        "brul_天堂包图鉴", "brul_禅意包图鉴", "brul_炼狱包图鉴",   "brul_冬神包图鉴",   "brul_隐秘包图鉴",   "",
        "brul_专家包图鉴", "brul_王者卡包图鉴", "brul_闪卡包图鉴", "brul_新卡包图鉴", "brul_新卡钻石包图鉴", "brul_新卡金币包图鉴",
    };
    if (packId < 1 || packId >= static_cast<std::int32_t>(std::size(kNames))) return "";
    const std::string key = kNames[packId];
    return key.empty() ? std::string() : LanguageTool::GetTextByKey(key);
}

// ---- lifecycle ----

void CardPackageDetailShow::OnCreated() {
    Instance.Set(this);
    const engine::Ref<CardPackageDetailShow> self(this);
    if (engine::Button* b = goldButton.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &CardPackageDetailShow::GoldBuy)));
    if (engine::Button* b = diamondButton.TryGet()) {
        Own(b->onClick.AddListener(Callback<>(self, &CardPackageDetailShow::DiamondBuy)));
    }
    if (engine::Button* b = dustButton.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &CardPackageDetailShow::DustBuy)));
    if (!disColorMat) disColorMat = UITool::DisColor();
    // RefreshCard has two overloads, so the cast picks the one that takes a pack id. OnDestroyed
    // must build the same target and method pair to take this handler off again.
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIRrefeshBuyInfo,
        Callback<std::int32_t>(self, static_cast<void (CardPackageDetailShow::*)(std::int32_t)>(&CardPackageDetailShow::RefreshCard)));
}

void CardPackageDetailShow::OnStarted() {
    if (engine::SceneObject* panel = mask.TryGet()) uiment = engine::Ref<UIManagement>(UIManagementOf(panel));
}

void CardPackageDetailShow::OnEnabled() {
    // A panel left open when its object was disabled comes back closed.
    if (IsOpen()) Hide();
}

void CardPackageDetailShow::OnDestroyed() {
    const engine::Ref<CardPackageDetailShow> self(this);
    EventManager::Instance().UnRegisterEventHandle(
        UIEventDefine::UIRrefeshBuyInfo,
        Callback<std::int32_t>(self, static_cast<void (CardPackageDetailShow::*)(std::int32_t)>(&CardPackageDetailShow::RefreshCard)));
    // The slot is cleared only if it still holds this panel, so a newer panel that has taken it
    // keeps its place.
    if (Instance.Get() == this) Instance.Reset();
}

bool CardPackageDetailShow::IsOpen() const { return mask && mask->ActiveSelf(); }

void CardPackageDetailShow::Hide() {
    // The namespace is spelled out because the member Show would otherwise hide the helper of the
    // same name.
    packdetaildetail::Show(mask, false);
    packdetaildetail::Show(buttonGroup1, true);
    packdetaildetail::Show(buttonGroup, false);
}

void CardPackageDetailShow::RefreshCard(std::int32_t packId) {
    // Refreshes for other packs are dropped, and so are those that arrive while the panel is
    // closed; without the IsOpen test an event would reopen it.
    if (!m_packCache.cardBean || m_packCache.cardBean->Id() != packId || !IsOpen()) return;
    Show(m_packCache);
}

// ---- opening ----

void CardPackageDetailShow::Show(const PackStruc& packCache) {
    if (!packCache.cardBean) {
        FLogger::LogWarning("CardPackageDetailShow: a pack without its row is not shown");
        return;
    }
    m_packCache = packCache;
    // The cells are made when the panel first opens: most visits to the shop never open it.
    if (!cellsMade) CreateCells();
    packdetaildetail::Show(mask, true);
    tempBean = packCache.cardBean;
    const T_cardshopResolve& row = *tempBean;
    const std::int32_t packId = row.Id();

    RefreshRace(row);
    RefreshCardIdList(row);
    HighlightTab(-1);
    FillGrid(raceCardId, true);

    packdetaildetail::SetText(titleText, GetCardPackageName(packId));
    ShowCount(raceCardId.size());
    const std::int32_t count = static_cast<std::int32_t>(raceCardId.size());
    // The branch asks whether the pack has an unlock row, not whether the player has met it. With
    // a row, the card count goes into the text first and the unlock hint is formatted into the
    // result.
    if (const auto unlock = packdetaildetail::UnlockRow(row)) {
        const std::string hint = Format(CurrencyUtil::Instance().GetUnlockDocs(unlock->Type()), unlock->Value());
        const std::string rule = LanguageTool::GetTextByKey("brul_" + row.CardDes(), count);
        packdetaildetail::SetText(ruleText, UITool::AddLineBreaks(Format(rule, hint)));
    } else {
        packdetaildetail::SetText(ruleText, UITool::AddLineBreaks(LanguageTool::GetTextByKey("brul_" + row.CardDes())));
    }

    PriceTheShownPack();
    const bool unlocked = Player::IsFunctionUnlocked(row.Unlock());
    RefreshButton(unlocked);
    if (unlocked) {
        SetButtonEnable();
    } else {
        SetButtonDisable();
    }
    // This has to follow the general rule text and button state, since it overwrites both: an
    // unlocked points pack with no purchases left is enabled above and disabled again here.
    if (packId == kLegendaryPack || packId == kTwinklePack) PointsPackRule();

    packdetaildetail::Show(buttonGroup1, false);
    packdetaildetail::Show(buttonGroup, true);
    if (UIManagement* entry = uiment.TryGet()) entry->SetOpenAction(Callback<>(engine::Ref<CardPackageDetailShow>(this), &CardPackageDetailShow::Hide));
}

void CardPackageDetailShow::PriceTheShownPack() {
    const T_cardshopResolve& row = *tempBean;
    const std::int32_t packId = row.Id();
    CardPackageSystem* packs = shopsystems::CardPacks();
    std::int32_t opened = 0;
    if (packs != nullptr) packs->PackTimes().TryGetValue(packId, opened);
    // With no pack system the list is empty and opened stays 0. The reference keeps the temporary
    // vector alive until the method ends.
    const auto& daily = packs != nullptr ? packs->DailyPackage() : std::vector<std::int32_t>{};
    const CurrencyUtil& currency = CurrencyUtil::Instance();
    CardPackPrice price;
    // The first condition that holds decides.
    if (opened < row.Free()) {
        // With Free 2 and one pack opened, 1 < 2 holds and the gold price is dropped, leaving the
        // diamond or dust price. A Free of 0 can't match a count of 0, so such packs fall through
        // to the later rules.
        price = currency.GetCardCurrencyOrPrice(packId, 0);
        price.gold = 0;
    } else if (m_packCache.extractNum >= 1) {
        // A pack already bought takes the price row of its purchase count, and this comes before
        // the daily halving, so the two don't combine.
        price = currency.GetCardCurrencyOrPrice(packId, m_packCache.extractNum);
    } else if (std::find(daily.begin(), daily.end(), packId) != daily.end()) {
        price = currency.GetCardCurrencyOrPrice(packId, 0);
        // Integer division rounds down: 75 diamonds become 37. Gold and dust keep their full
        // price.
        price.diamond /= 2;
    } else if (packId == 3) {
        price = currency.GetCardCurrencyOrPrice(packId, 0);
        // While locked, pack 3 shows its full price; the half price appears once its unlock
        // condition is met.
        if (Player::IsFunctionUnlocked(row.Unlock())) price.diamond /= 2;
    } else {
        price = currency.GetCardCurrencyOrPrice(packId, 0);
    }
    currentPackDiamond = price.diamond;
    currentPackGold = price.gold;
    currentPackDust = price.dust;
}

void CardPackageDetailShow::PointsPackRule() {
    const T_cardshopResolve& row = *tempBean;
    const std::int32_t packId = row.Id();
    CardPackageSystem* packs = shopsystems::CardPacks();
    if (packs == nullptr) return;
    BuyInfoItem info;
    const bool hasInfo = packs->MapBuyInfo().TryGetValue(packId, info);
    const std::int32_t canBuyTimes = packdetaildetail::CanBuyTimes(*packs, packId);
    const std::int32_t points = Player::PlayerData ? Player::PlayerData->Points : 0;
    const bool unlocked = Player::IsFunctionUnlocked(row.Unlock());
    const std::string prefix = packId == kLegendaryPack ? "brul_传说卡包规则_状态" : "brul_闪卡包规则_状态";
    // Dust is a divisor below, so a missing entry or a value of 0 must be caught here. The panel
    // still opens, with 0 as the points needed.
    const bool usable = hasInfo && info.Dust > 0;
    if (!usable) {
        FLogger::LogWarning("CardPackageDetailShow: pack " + std::to_string(packId) +
                            (hasInfo ? " has no points per purchase" : " has no purchase-right entry") +
                            "; the points still needed show as 0");
    }
    std::string text;
    if (!unlocked) {
        const auto unlock = packdetaildetail::UnlockRow(row);
        // The unlock value less the packs opened so far: 50 required and 5 opened leaves 45.
        const std::int32_t left = unlock ? unlock->Value() - packs->PackNum() : 0;
        text = Format(LanguageTool::GetTextByKey(prefix + "0"), row.Mark(), info.Dust, info.MaxNum, left);
    } else if (!usable || canBuyTimes < info.MaxNum) {
        // Points missing to the next multiple of Dust. With 250 points and Dust 100, 250 / 100 is
        // 2, so the target is 300 and 50 are needed. Exactly 200 points gives 100, a whole further
        // step.
        const std::int32_t needed = usable ? info.Dust * (points / info.Dust + 1) - points : 0;
        text = Format(LanguageTool::GetTextByKey(prefix + "1"), row.Mark(), info.Dust, info.MaxNum, needed);
    } else {
        text = Format(LanguageTool::GetTextByKey(prefix + "2"), row.Mark(), info.Dust, info.MaxNum);
    }
    packdetaildetail::SetText(ruleText, UITool::AddLineBreaks(text));
    // The buttons follow the purchases left and the lock, not the text chosen above: a pack
    // without a usable rule can still be bought if it has purchases left.
    if (canBuyTimes > 0 && unlocked) {
        SetButtonEnable();
    } else {
        SetButtonDisable();
    }
}

// ---- price buttons ----

void CardPackageDetailShow::RefreshButton(bool isUnlocked) {
    struct PriceButton {
        std::int32_t price;
        std::int32_t currency;
        const engine::Ref<engine::SceneObject>& object;
        const engine::Ref<engine::Text>& text;
    };
    const PriceButton buttons[] = {{currentPackDiamond, PackCurrency::Diamond, diamondBtnObj, diamondText},
                                   {currentPackGold, PackCurrency::Gold, goldBtnObj, goldText},
                                   {currentPackDust, PackCurrency::Dust, dustBtnObj, dustText}};
    for (const PriceButton& b : buttons) {
        // The loop judges each currency alone; the rules on which prices may appear together are
        // applied after it.
        if (b.price < 1) {
            packdetaildetail::Show(b.object, false);
            continue;
        }
        const bool enough = CurrencyUtil::Instance().GetPlayerCurrency(b.currency) >= b.price;
        const std::string price = std::to_string(b.price);
        // A locked pack shows FF0000 whatever the player owns. Once unlocked, the colour tells
        // whether the player can pay.
        packdetaildetail::SetText(b.text, isUnlocked ? UITool::AddColor(enough ? "FFFFFF" : "FF7A7AFF", price) : UITool::AddColor("FF0000", price));
        packdetaildetail::Show(b.object, true);
    }
    // A dust price excludes the other two: with gold 100, diamond 50 and dust 30 the loop shows
    // three buttons and this leaves the dust one.
    if (currentPackDust != 0) {
        packdetaildetail::Show(goldBtnObj, false);
        packdetaildetail::Show(diamondBtnObj, false);
        packdetaildetail::Show(dustBtnObj, true);
        return;
    }
    packdetaildetail::Show(dustBtnObj, false);
    // With no gold price the diamond button stays as the loop left it, so a pack with neither
    // price shows no button.
    if (currentPackGold == 0) {
        packdetaildetail::Show(goldBtnObj, false);
    } else if (currentPackDiamond != 0) {
        packdetaildetail::Show(goldBtnObj, true);
        packdetaildetail::Show(diamondBtnObj, true);
    } else {
        packdetaildetail::Show(diamondBtnObj, false);
    }
}

void CardPackageDetailShow::SetButtonEnable() { SetBuyButtons(true); }

void CardPackageDetailShow::SetButtonDisable() { SetBuyButtons(false); }

// The three buy buttons take taps, or are greyed and take none.
void CardPackageDetailShow::SetBuyButtons(bool enabled) {
    for (const auto& ref : {goldButton, diamondButton, dustButton}) {
        engine::Button* b = ref.TryGet();
        if (b == nullptr) continue;
        // The null material takes the grey one off again. Hidden buttons are switched too, so one
        // that RefreshButton shows later already has the right state.
        if (auto* image = b->Owner()->GetComponent<engine::Image>()) image->SetMaterial(enabled ? nullptr : disColorMat);
        b->SetInteractable(enabled);
    }
}

// ---- buying ----

void CardPackageDetailShow::Buy(std::int32_t currency, std::int32_t price) {
    // Gold purchases carry a tutorial step as their callback; diamond and dust pass an empty
    // function.
    CardPackPurchase::Buy(m_packCache, currency, price,
                          currency == PackCurrency::Gold ? std::function<void()>(&CardPackPurchase::GoldTutorialStep)
                                                         : std::function<void()>());
}

void CardPackageDetailShow::GoldBuy() { Buy(PackCurrency::Gold, currentPackGold); }

void CardPackageDetailShow::DiamondBuy() { Buy(PackCurrency::Diamond, currentPackDiamond); }

void CardPackageDetailShow::DustBuy() { Buy(PackCurrency::Dust, currentPackDust); }

// ---- registration ----

void RegisterCardPackageDetailShowType() {
    SCREEN_TYPE(CardPackageDetailShow)
        SCREEN_METHODS(CardPackageDetailShow, Hide, GetAllCardList);
}
