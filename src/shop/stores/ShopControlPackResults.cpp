// The card-pack side of the shop hub: the purchase answer, the opening screen it leads to, the way back to
// the shop and the unlock tips that follow.

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "cards/model/CardSystem.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "shop/ShopHooksImpl.h"
#include "ui/tool/TemplateParts.h"
#include "shop/packs/CardPackAni.h"
#include "shop/packs/CardPackPurchase.h"
#include "shop/packs/CardPackageDetailShow.h"
#include "shop/recharge/PackDetailShow.h"
#include "shop/stores/CardsOtherShop.h"
#include "shop/stores/ShopControl.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace shopcontrolpackresults_detail {

using uiparts::Show;

// Does nothing while no lobby view is live, so callers need no check of their own.
void LobbyPanel(bool on) {
    if (LobbyView* lobby = LobbyView::Current()) Show(lobby->GameMainCanvasObj, on);
}

// Without a message box hook the box is dropped and neither callback runs, so a chain of boxes
// that goes on from onOk stops there.
void Box(const std::string& text, bool isWarning, std::int32_t mode, Callback<> onOk, Callback<> onCancel,
         const std::string& okText = "") {
    if (auto box = Hook<MessageBoxHook>::Get()) {
        box->ShowMessage("brul_提示", text, isWarning, mode, std::move(onOk), std::move(onCancel), okText, "");
    }
}

// The refusal box of a purchase answer's result; none for success, 5 and unlisted codes.
const char* RefusalText(std::int32_t result) {
    switch (result) {
        case 1: return "brul_抱歉，该卡包已售完";
        case 2: return "brul_抱歉，该卡包未解锁";
        case 3: return "brul_抱歉，您的金币不足";
        case 4: return "brul_抱歉，数据错误，请重启游戏";
        case 6: return "brul_抱歉，您的钻石不足";
        default: return nullptr;
    }
}

CardSystem* Cards() { return GameCenter::System<CardSystem>(GameCenter::cardSystem); }

}  // namespace shopcontrolpackresults_detail

// Both directions use the same list of handlers, so an event added here takes part in switching on
// and switching off alike.
void ShopControl::ListenPackResults(bool on) {
    const engine::Ref<ShopControl> self(this);
    ListenEvents(on, [&self](const auto& handle) {
        handle(UIEventDefine::UICardPackage_Buy,
               Callback<std::shared_ptr<const ResBuyCardPackageMessage>>(self, &ShopControl::BuyPackCallback));
        handle(UIEventDefine::UICardUnlokShow, Callback<>(self, &ShopControl::OnShowCardLock));
    });
}

// Ends the wait, frees the buy button and reports the reply before looking at the message, so that
// a null answer or a refusal cannot leave the shop waiting. Only result 0 goes on to the opening.
void ShopControl::BuyPackCallback(std::shared_ptr<const ResBuyCardPackageMessage> obj) {
    namespace d = shopcontrolpackresults_detail;
    if (auto loading = Hook<LoadingTipHook>::Get()) loading->EndLoading();
    if (PackDetailShow* popup = packDetailShow.TryGet()) popup->PackBuyBtnEnable(true);
    CardPackPurchase::ReplyArrived();
    if (!obj) return;
    const std::int32_t result = obj->Result();
    // A refusal with a text shows its box and returns to the shop. Result 5 and unlisted codes end
    // here silently and leave the panels as they are.
    if (result != 0) {
        if (const char* text = d::RefusalText(result)) {
            d::Box(text, false, 1, {}, {});
            FinishOpenPack();
        }
        return;
    }
    // These two only set flags and counters. The tips themselves wait in MilaBox and SecretStore
    // until OnShowCardLock shows them.
    CalcMiraGemBox();
    MysteryShopUnlockTip();
    // The arrays start at zero and are filled by the reward's position, so a short answer or a
    // null reward leaves card id 0, which CalcDustFromCards skips.
    PackInts cards{};
    PackInts changes{};
    PackInts converted{};
    std::vector<std::int32_t> drawn;
    const auto& rewards = obj->Cards();
    // A pack holds five cards; more would run past every array of the opening.
    if (rewards.size() > static_cast<std::size_t>(kPackCards)) {
        FLogger::LogError("ShopControl: a pack answer with " + std::to_string(rewards.size()) +
                          " cards; the first five are opened, the rest dropped");
    }
    for (std::size_t i = 0; i < rewards.size() && i < static_cast<std::size_t>(kPackCards); ++i) {
        const auto& reward = rewards[i];
        if (!reward) continue;
        cards[i] = reward->RewardId();
        changes[i] = reward->ChangeNumber();
        // A change number of 1 or more marks a converted card. Its id is kept for the dust lookup,
        // while a card with change number 0 leaves 0 here and so gets no dust.
        if (changes[i] >= 1) converted[i] = reward->RewardId();
        drawn.push_back(reward->RewardId());
    }
    if (CurrentPurchasePack.cardBean) {
        if (LobbyView* lobby = LobbyView::Current()) lobby->CheckWelfareRedDot();
    }
    EventManager::Instance().Broadcast(UIEventDefine::UICardUnlockHint);
    RefreshCardPackage(0);
    const PackFlags isNew = IsNewCard(drawn);
    const PackInts dust = CalcDustFromCards(converted);
    ShowCardPackAni(cards, isNew, dust, changes);
    Player::RefreshPlayerCards();
    if (CardSystem* system = d::Cards()) system->RefreshCardCount();
}

// Counts one per call, and BuyPackCallback calls it once per successful answer, however many cards
// came. With a row value of 10, a count of 8 becomes 9 and waits; a count of 9 becomes 10, adds a
// box and starts again at 0.
void ShopControl::CalcMiraGemBox() {
    // From three openable boxes on, the count stands still as well, so 3 boxes and a count of 5
    // stay as they are.
    if (Player::MiraGemBoxOpenableCount > kMostMiraBoxes - 1) return;
    ++Player::MiraGemBoxLastCardCount;
    const auto& table = SrcFactory::t_globalContainer;
    const auto row = table ? table->GetBean(kMiraBoxRow) : nullptr;
    if (!row) {
        FLogger::LogWarning("ShopControl: no t_global row 27, the Mira gem box never fills");
        return;
    }
    // The count has already gone up by now, so packs are still counted when the row is absent;
    // they just never turn into a box.
    if (Player::MiraGemBoxLastCardCount >= row->IntValue()) {
        ++Player::MiraGemBoxOpenableCount;
        Player::MiraGemBoxLastCardCount = 0;
        MilaBox = true;
    }
}

// Sets the flag but never clears it, so a tip still pending from an earlier purchase survives.
// OnShowCardLock clears it when the tip is shown.
void ShopControl::MysteryShopUnlockTip() {
    if (Player::JustReachedUnlock(kMysteryFunction)) SecretStore = true;
}

// Flags follow the order of the given ids, not of the new-card list. With 1003 and 1001 new, the
// ids 1001, 1002, 1003 give true, false, true, and the unused places stay false. An id that occurs
// twice is flagged in both places, and ids past the fifth are ignored.
ShopControl::PackFlags ShopControl::IsNewCard(const std::vector<std::int32_t>& cardIds) {
    PackFlags flags{};
    CardSystem* system = shopcontrolpackresults_detail::Cards();
    if (system == nullptr) return flags;
    const auto& fresh = system->NewCardListFive;
    for (std::size_t i = 0; i < cardIds.size() && i < flags.size(); ++i) {
        flags[i] = std::find(fresh.begin(), fresh.end(), cardIds[i]) != fresh.end();
    }
    return flags;
}

ShopControl::PackInts ShopControl::CalcDustFromCards(const PackInts& cardIds) {
    PackInts dust{};
    CardSystem* system = shopcontrolpackresults_detail::Cards();
    for (std::size_t i = 0; i < cardIds.size(); ++i) {
        const std::int32_t id = cardIds[i];
        if (id < 1 || system == nullptr) continue;
        // A card without a definition gives no dust; the opening screen reports it.
        const auto card = DBtools::GetCardMod(id);
        if (!card) continue;
        const auto rarity = static_cast<std::int32_t>(card->Rarity);
        // Ids from TwinkleIdOffset up are twinkle copies and use their own dust table, so two
        // cards of equal rarity can give different amounts.
        dust[i] = id < dCard::TwinkleIdOffset ? system->GetFenchenAboutRarity(rarity) : system->GetFenchenFlasharity(rarity);
    }
    return dust;
}

// Reuses the opening screen after the first call. The panels are switched only once a screen
// exists, so a failed creation never leaves an empty opening panel in front of the player.
void ShopControl::ShowCardPackAni(const PackInts& cards, const PackFlags& isNew, const PackInts& dust,
                                  const PackInts& changes) {
    namespace d = shopcontrolpackresults_detail;
    CardPackAni* screen = cardPackAni.TryGet();
    if (screen == nullptr) {
        engine::Transform* panel = OpenPackCanvas ? OpenPackCanvas->GetTransform() : nullptr;
        engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(kOpeningTemplate), panel);
        if (made == nullptr) {
            FLogger::LogError("ShopControl: the opening screen could not be made; the pack is not shown");
            // The purchase has already succeeded here, so the player is taken back to the shop,
            // and BuyPackCallback still refreshes the cards afterwards.
            FinishOpenPack();
            return;
        }
        screen = made->AddComponent<CardPackAni>();
        made->GetTransform()->SetLocalScale(engine::Vector3(70, 70, 70));
        made->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        cardPackAni = engine::Ref<CardPackAni>(screen);
    }
    d::LobbyPanel(false);
    d::Show(ShopCanvas, false);
    PveHooks& pve = AppHook<PveHooks>::Current();
    // isInPve remembers that the PvE canvas was hidden here, so that the guide branch of
    // FinishOpenPack can show it again.
    if (pve.ScenePveExists() && pve.IsCanvasPveActive()) {
        pve.HideCanvasPve();
        isInPve = true;
    }
    d::Show(OpenPackCanvas, true);
    screen->OpenPack(cards, isNew, dust, changes);
}

// Also runs after a refusal or a failed creation, when no opening was shown, so each step has to
// work from whatever state the panels are in.
void ShopControl::FinishOpenPack() {
    namespace d = shopcontrolpackresults_detail;
    d::LobbyPanel(true);
    d::Show(ShopCanvas, true);
    if (CardPackageDetailShow* detail = cardDesObj.TryGet()) {
        // A mask that is showing is turned off and on again and ends as it began; a hidden one
        // stays hidden.
        if (engine::SceneObject* mask = detail->mask.TryGet(); mask != nullptr && mask->ActiveSelf()) {
            mask->SetActive(false);
            mask->SetActive(true);
        }
    }
    d::Show(OpenPackCanvas, false);
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    // At guide step 35 the tutorial goes on outside the shop. This has to follow the general
    // return above, because it hides the shop canvas that was just shown.
    if (tutorial.HasTutorialForm() && Player::PlayerData && Player::PlayerData->GuideId == 35) {
        if (isInPve) AppHook<PveHooks>::Current().ShowCanvasPve();
        if (PackDetailShow* popup = packDetailShow.TryGet()) popup->ClosePack();
        d::Show(ShopCanvas, false);
        tutorial.DoGuideUI(GuideValue(UIGuide::TapShopBack), 0);
    }
    RefreshGold();
}

// The order is the queued packs, then the mystery store, then the Mira box. A pack tip's OK button
// calls this method again, so the queue drains one box at a time.
void ShopControl::OnShowCardLock() {
    namespace d = shopcontrolpackresults_detail;
    const engine::Ref<ShopControl> self(this);
    // A skipped pack goes round the loop again instead of returning, so a store or Mira tip that
    // waited behind the last pack can still show in the same call.
    while (true) {
        // This runs only while SecretStore is unset, so the block after it cannot open a second
        // box. The flag is cleared before the box opens, which keeps a later call from repeating
        // it.
        if (MilaBox && cardShopIDs.empty() && !SecretStore) {
            MilaBox = false;
            d::Box(LanguageTool::GetTextByKey("brul_米拉的宝石盒解锁提示"), true, 2, Callback<>(self, &ShopControl::GoMilaBox), {});
        }
        if (cardShopIDs.empty() && SecretStore) {
            SecretStore = false;
            GoSecretShop();
        }
        if (cardShopIDs.empty()) return;
        const std::int32_t packId = cardShopIDs.front();
        cardShopIDs.pop_front();
        const auto& table = SrcFactory::t_cardshopContainer;
        const auto row = table ? table->GetBean(packId) : nullptr;
        std::string text;
        if (packId == 15) {
            // Pack 15 is announced only while none of the packs in CardIds has been opened.
            if (GetCardNum()) continue;
            text = LanguageTool::GetTextByKey("brul_新卡包解锁提示");
        } else if (row) {
            // The table name becomes a language key: "pack_1" is looked up as "brul_pack_1" and
            // the result fills the {0} of the tip.
            text = LanguageTool::GetTextByKey("brul_种族包解锁提示{0}", LanguageTool::GetTextByKey("brul_" + row->Name()));
        } else {
            FLogger::LogWarning("ShopControl: an unlock tip for pack " + std::to_string(packId) + ", which the table lacks");
            continue;
        }
        d::Box(text, true, 1, Callback<>(self, &ShopControl::OnShowCardLock), {});
        return;
    }
}

// Prepares the store's button, then asks whether to go there. Cancel returns to OnShowCardLock,
// which can then reach a waiting Mira box.
void ShopControl::GoSecretShop() {
    if (PackDetailShow* popup = packDetailShow.TryGet()) popup->ClosePack();
    const bool locked = !Player::IsFunctionUnlocked(kMysteryFunction);
    // Index 3 is the value of ShopsType::MysteriousShop. The image is enabled for the current
    // section and also for a locked store, which needs it to carry the DisColor material.
    if (ButtonDown.size() > 3) {
        if (engine::Image* pressed = ButtonDown[3].TryGet()) {
            pressed->SetEnabled(m_shopType == ShopsType::MysteriousShop || locked);
            pressed->SetMaterial(locked ? UITool::DisColor() : nullptr);
        }
    }
    if (CardsOtherShop* store = CardsOtherShop::Instance.Get()) {
        if (engine::SceneObject* scale = store->tween.TryGet()) scale->SetActive(true);
    }
    const engine::Ref<ShopControl> self(this);
    // The box can outlive the hub, so the callback keeps a Ref and checks it when the button is
    // pressed.
    shopcontrolpackresults_detail::Box("brul_开启神秘黑市", true, 2, Callback<>([self] {
                                           ShopControl* hub = self.TryGet();
                                           if (hub == nullptr) return;
                                           hub->ShowShopSection(3);
                                           if (CardsOtherShop* store = CardsOtherShop::Instance.Get()) store->Show();
                                       }),
                                       Callback<>(self, &ShopControl::OnShowCardLock), "brul_前往");
}

void ShopControl::GoMilaBox() {
    if (PackDetailShow* popup = packDetailShow.TryGet()) popup->ClosePack();
    // This is the hub's own Show, which takes a section, not the helper of the detail namespace
    // that shows or hides an object.
    Show(static_cast<std::int32_t>(ShopsType::DiamondShop));
}

// Despite its name this answers yes or no: whether a pack listed in CardIds has a count above
// zero. A missing entry counts like 0, and without a pack system the answer is false.
bool ShopControl::GetCardNum() const {
    CardPackageSystem* packs = shopsystems::CardPacks();
    if (packs == nullptr) return false;
    for (const std::int32_t id : CardIds) {
        std::int32_t count = 0;
        if (packs->PackTimes().TryGetValue(id, count) && count > 0) return true;
    }
    return false;
}
