/*
 * Sends the purchase request for a card pack and keeps one purchase in flight at a time. Buy and
 * BuyAgain run their checks first, then start the loading overlay and hand over to Send, which
 * marks the wait and records the currency. IsOpening ends that wait by itself once the overlay
 * time has passed. The state is static, so every screen that buys a pack shares it.
 */
#include "shop/packs/CardPackPurchase.h"

#include <string>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/TutorialHooks.h"
#include "cards/model/CardSystem.h"
#include "engine/runtime/Time.h"
#include "foundation/FLogger.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/Networker.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "shop/ShopHooksImpl.h"
#include "shop/packs/CardPackageSystem.h"
#include "shop/stores/CurrencyUtil.h"
#include "shop/stores/ShopControl.h"

namespace cardpackpurchasedetail {

// Doubles as the test for a known currency: null makes Buy and BuyAgain refuse before anything is
// sent.
const char* ShortageText(std::int32_t currency) {
    switch (currency) {
        case PackCurrency::Gold: return "brul_你的金币不足抽取失败";
        case PackCurrency::Dust: return "brul_你的粉尘不足抽取失败";
        case PackCurrency::Diamond: return "brul_你的钻石不足抽取失败";
        default: return nullptr;
    }
}

// The request for `pack` in `currency`; the wait for its reply starts and the currency is kept for the reply.
void Send(const PackStruc& pack, std::int32_t currency) {
    // Reads the pack's table row without a check, so callers must have made sure that cardBean is
    // set.
    ReqBuyCardPackageMessage request;
    request.PayTimes(pack.extractNum);
    request.PackageId(pack.cardBean->Id());
    request.Currency(currency);
    Networker::Instance().SendMessage(request, ReqBuyCardPackageMessage::ID);
    CardPackPurchase::isOpening = true;
    CardPackPurchase::openedAt = engine::Time::UnscaledNow();
    ShopControl::mPackShopConsumeType = currency;
}

}  // namespace cardpackpurchasedetail

bool CardPackPurchase::IsOpening() {
    // A request sent at 10.0 still blocks at 12.9 and stops blocking at 13.0. Unscaled time keeps
    // the wait running when the game's time scale changes.
    if (isOpening && engine::Time::UnscaledNow() - openedAt >= kOverlaySeconds) isOpening = false;
    return isOpening;
}

bool CardPackPurchase::Buy(const PackStruc& pack, std::int32_t currency, std::int32_t price,
                           const std::function<void()>& ownSteps) {
    if (IsOpening()) return false;
    const char* shortage = cardpackpurchasedetail::ShortageText(currency);
    if (shortage == nullptr || !pack.cardBean) {
        FLogger::LogError("CardPackPurchase: no pack or an unknown currency " + std::to_string(currency));
        return false;
    }
    // Compares with the price the caller showed; holding exactly that amount passes. The return
    // comes before the overlay starts, so a refusal leaves nothing waiting.
    if (CurrencyUtil::Instance().GetPlayerCurrency(currency) < price) {
        if (auto box = Hook<MessageBoxHook>::Get()) box->ShowMessage("brul_提示", shortage, true, 1, {}, {}, "", "");
        return false;
    }
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(kOverlaySeconds);
    // Set before the request goes out, so the hub already names this pack when the reply is
    // handled.
    ShopControl::CurrentPurchasePack = pack;
    if (CardSystem* cards = GameCenter::System<CardSystem>(GameCenter::cardSystem)) cards->ClearNewCardListFive();
    cardpackpurchasedetail::Send(pack, currency);
    // Runs after Send, so the steps already see the purchase as in flight and its currency
    // recorded.
    if (ownSteps) ownSteps();
    return true;
}

bool CardPackPurchase::BuyAgain(const PackStruc& pack, std::int32_t currency) {
    if (IsOpening()) return false;
    if (!pack.cardBean || cardpackpurchasedetail::ShortageText(currency) == nullptr) {
        FLogger::LogError("CardPackPurchase: no pack or an unknown currency " + std::to_string(currency));
        return false;
    }
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(kOverlaySeconds);
    cardpackpurchasedetail::Send(pack, currency);
    return true;
}

void CardPackPurchase::GoldTutorialStep() {
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (tutorial.HasTutorialForm() && tutorial.isGuide()) tutorial.DoGuideUI(GuideValue(UIGuide::TriggerDirectly), 0);
}

void CardPackPurchase::SpendAdvertDiscount(std::int32_t packId) {
    CardPackageSystem* packs = shopsystems::CardPacks();
    // Only the discount of the bought pack is cleared; -1 stands for no pack.
    if (packs != nullptr && packs->AdSalePackageId == packId) packs->AdSalePackageId = -1;
}
