/*
 * Forwards card requests from other parts of the program to the card system and the card screens,
 * and applies the server's card replies to the player's data. The hook methods look up the current
 * card system or screen at the time of the call, and where it is absent they do nothing, log a
 * warning or return a neutral value such as null, false or 0. The reply handlers either rebuild
 * the player's deck and card lists themselves or pass the reply on to the card system. Because
 * both sides share the player data and the card system's new-card lists, the order of updates
 * matters in several handlers.
 */
#include "cards/CardHooksImpl.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

#include "app/player/Player.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "cards/model/CardSystem.h"
#include "cards/model/DeckTools.h"
#include "cards/screens/CardControl.h"
#include "cards/screens/CardDetailShow.h"
#include "cards/screens/CardInfoBox.h"
#include "cards/screens/DeckSelect.h"
#include "cards/screens/ShowCardDetail.h"
#include "cards/screens/UISplash.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "foundation/FLogger.h"
#include "net/hooks/PlayerHook.h"
#include "protocol/cards/CardMessages.h"
#include "ui/framework/UIManager.h"

namespace card_hooks_impl_local {

// The hook's fader as the card layer's UISplash.
class CardSplash : public SplashFader {
public:
    CardSplash(engine::SceneObject* root, bool isDefault, bool isLoops) : splash_(root, isDefault, isLoops) {}
    void StartSplash(float speed, float waittime, Callback<> inBack, Callback<> waitBack, Callback<> startOutCallback,
                     Callback<> outBack) override {
        // The callbacks are taken by value and moved on, so this wrapper keeps no copy of them.
        splash_.StartSplash(speed, waittime, std::move(inBack), std::move(waitBack), std::move(startOutCallback),
                            std::move(outBack));
    }
    void Update() override { splash_.Update(); }
    void StopSplash() override { splash_.StopSplash(); }

private:
    UISplash splash_;
};

}  // namespace card_hooks_impl_local

std::unique_ptr<SplashFader> CardHooksImpl::MakeUISplash(engine::SceneObject* root, bool isDefault, bool isLoops) {
    // No root gives no fader, so callers must be ready for a null result.
    if (root == nullptr) return nullptr;
    return std::make_unique<card_hooks_impl_local::CardSplash>(root, isDefault, isLoops);
}

engine::SceneObject* CardHooksImpl::OpenCardControl() {
    CardControl* control = UIManager::Instance().Open<CardControl>(UILevelDefine::KNone, CardControl::kTemplate);
    return control != nullptr ? control->Owner() : nullptr;
}

void CardHooksImpl::ShowCardControl(engine::SceneObject* cardManager, engine::SceneObject* lastCavas) {
    CardControl* control = cardManager != nullptr ? cardManager->GetComponent<CardControl>() : nullptr;
    if (control == nullptr) {
        FLogger::LogWarning("the card manager has no CardControl");
        return;
    }
    // Set before Show, so the control already knows the previous canvas while it is being shown.
    control->m_lastCavas = lastCavas;
    control->Show();
}

void CardHooksImpl::cardPage(std::int32_t page) {
    if (CardSystem* cards = CardSystem::Current()) {
        // Any number other than IsMaking selects CompleteMake; an unknown page is not reported.
        cards->cardPage = page == CardHooks::IsMaking ? CardSystem::CardPackagePage::IsMaking
                                                      : CardSystem::CardPackagePage::CompleteMake;
    }
}

void CardHooksImpl::RefreshCardCount() {
    CardSystem* cards = CardSystem::Current();
    // Without the card system there are no owned-card records to rebuild.
    if (cards == nullptr) return;
    cards->RefreshCardCount();
}

std::int32_t CardHooksImpl::GetFenchenAboutRarity(std::int32_t rarity) {
    CardSystem* cards = CardSystem::Current();
    // The dust values come with the card system's tables; none are known before it.
    return cards != nullptr ? cards->GetFenchenAboutRarity(rarity) : 0;
}

std::int32_t CardHooksImpl::GetFenchenFlasharity(std::int32_t rarity) {
    CardSystem* cards = CardSystem::Current();
    // As with the other dust value, 0 also stands for "no card system yet", so a caller cannot
    // tell the two apart by the result.
    return cards != nullptr ? cards->GetFenchenFlasharity(rarity) : 0;
}

void CardHooksImpl::AddToNewCardList(std::int32_t cardId) {
    CardSystem* cards = CardSystem::Current();
    if (cards == nullptr) {
        FLogger::LogWarning("a new card without a card system is not listed");
        return;
    }
    // Appends without looking for the id first, so a card reported twice is listed twice.
    cards->NewCardList.push_back(cardId);
}

void CardHooksImpl::GetNewCardList(std::int32_t cardId) {
    CardSystem* cards = CardSystem::Current();
    if (cards == nullptr) {
        FLogger::LogWarning("a gained card without a card system is not marked new");
        return;
    }
    // Despite its name this returns nothing: it hands the gained card to the card system, which
    // does the marking.
    cards->GetNewCardList(cardId);
}

Map<std::int32_t, std::shared_ptr<CardStatisticsInfo>>* CardHooksImpl::CardInfoDict() {
    CardSystem* cards = CardSystem::Current();
    // Points at the card system's own map, not a copy. Edits through it are seen by the card
    // system, and the pointer must not be kept after that system is gone.
    return cards != nullptr ? &cards->CardInfoDict : nullptr;
}

engine::SceneObject* CardHooksImpl::DeckSelectInstance() {
    DeckSelect* picker = DeckSelect::Instance.Get();
    return picker != nullptr ? picker->Owner() : nullptr;
}

bool CardHooksImpl::DeckSelectHideToggleOn() {
    DeckSelect* picker = DeckSelect::Instance.Get();
    const engine::Toggle* toggle = picker != nullptr ? picker->m_hideToggle.TryGet() : nullptr;
    // False covers three cases: no picker, a picker without the toggle, and a toggle that is off.
    return toggle != nullptr && toggle->isOn;
}

void CardHooksImpl::setHideToggle(bool visible) {
    if (DeckSelect* picker = DeckSelect::Instance.Get()) picker->setHideToggle(visible);
}

// The shop's back action closes the purchase panel only while it is shown.
void CardHooksImpl::ClosePackDetail() {
    CardDetailShow* panel = CardDetailShow::Instance.Get();
    engine::Transform* detail = panel != nullptr ? panel->BuyCardDetailTrans.TryGet() : nullptr;
    // A non-null detail implies a non-null panel, which is why the panel is used here without
    // another check.
    if (detail != nullptr && detail->Owner()->ActiveInHierarchy()) panel->ClosePackDetail();
}

void CardHooksImpl::ShowDeckList(engine::Transform* content, Callback<> selectDeckCall) {
    if (DeckSelect* picker = DeckSelect::Instance.Get()) {
        // The callback goes to the picker; in the branch without a picker it is dropped and never
        // called, so callers must not wait for it.
        picker->ShowDeckList(content, std::move(selectDeckCall));
    } else {
        FLogger::LogWarning("the deck list was asked for without a deck picker");
    }
}

void CardHooksImpl::ShowCardInfo(engine::SceneObject* detail, std::int32_t card, engine::Vector3 cardPos) {
    ShowCardDetail* view = detail != nullptr ? detail->GetComponent<ShowCardDetail>() : nullptr;
    if (view == nullptr) {
        FLogger::LogWarning("the card detail view has no ShowCardDetail");
        return;
    }
    view->ShowCardInfo(card, cardPos);
}

// The shop's dust and mystery stores open the purchase panel through this; a shop without the panel
// leaves the tap without effect, as the tile does when the panel is missing.
void CardHooksImpl::ShowStoreCardInfo(std::int32_t mallIndex, std::int32_t cardId, std::int32_t price,
                                      std::int32_t location, std::shared_ptr<const T_libraryBean> product) {
    CardDetailShow* panel = CardDetailShow::Instance.Get();
    if (panel == nullptr) {
        FLogger::LogWarning("the store's card purchase panel is not there; the tap is ignored");
        return;
    }
    // The location is cast as it comes, with no range check, so callers must pass a number that
    // PurchaseLocation defines.
    panel->ShowCardInfo(mallIndex, cardId, price, static_cast<PurchaseLocation>(location), std::move(product));
}

void CardHooksImpl::OpenCardInfoBox(const std::shared_ptr<const dCard>& card, engine::Vector3 queryPosition,
                                    BattlefieldUnit* unit) {
    CardInfoBox* box = CardInfoBox::Instance.Get();
    if (box == nullptr) {
        // The battle view cannot carry this layer's box, so the box is made under its anchor on the first
        // inspection of a battle and stays there until the screen goes.
        BattleUI_Sys* screen = BattleUI_Sys::Current();
        // Without a battle screen the anchor passed is null. If no box comes back, the branch
        // below handles it.
        box = MakeCardInfoBox(screen != nullptr ? screen->CardInfobox.TryGet() : nullptr);
    }
    if (box == nullptr) {
        // Said once: the battle screen asks on every inspection.
        if (!CardInfoBox::missingWarned) FLogger::LogWarning("the battle screen carries no card info box; cards are not shown");
        // The flag is shared through the class and is not reset here, so a later battle that also
        // lacks the box stays silent too.
        CardInfoBox::missingWarned = true;
        return;
    }
    box->Open(card, queryPosition, unit);
}

void CardHooksImpl::CloseCardInfoBox() {
    if (CardInfoBox* box = CardInfoBox::Instance.Get()) box->Close();
}

// ---- the module-104 replies ----

void CardSystemLink::OnCardGroupInfo(std::shared_ptr<ResCardGroupInfoMessage> message) {
    if (!message) return;
    // The reply replaces the whole deck list: the old decks are cleared first, either through the
    // player hook or directly, and then rebuilt from the message.
    auto& data = *Player::PlayerData;
    data.UnlockedRecommendGroups = message->UnlockedRecommendGroups();
    if (auto player = Hook<PlayerHook>::Require("CardSystem.OnCardGroupInfo")) {
        player->ClearDeckList();
    } else {
        data.DeckList.clear();
    }
    auto& groups = message->Groups();
    // Sorts the message's own list in place, and groups that compare equal keep the order in which
    // they arrived. Empty entries are skipped only in the loop below, so DeckSort meets them here
    // and has to be able to order them.
    std::stable_sort(groups.begin(), groups.end(), DeckSort{});
    std::shared_ptr<DefalutCardGroupInfo> battleDefault;
    for (const auto& d : message->Defaults()) {
        // The first default with fight type 1 wins; later ones are not looked at.
        if (d && d->FightType() == 1) {
            battleDefault = d;
            break;
        }
    }
    for (const auto& group : groups) {
        if (!group) {
            FLogger::LogWarning("the deck list holds an empty deck entry; skipped");
            continue;
        }
        auto deck = std::make_shared<DeckRecord>();
        deck->GroupId = group->GroupId();
        deck->Name = group->Name();
        deck->Deck = group->Cards();
        deck->recommedId = group->RecommedId();
        // Runs after the fields are copied, since it works on the record as filled so far.
        DeckTools::RecalculateDeck(*deck);
        data.DeckList.push_back(deck);
        if (battleDefault && battleDefault->GroupId() == deck->GroupId) {
            // The index is taken from the list just extended, not from the position in the
            // message, so skipped entries do not shift it. With groups A, empty, B and B as the
            // default, the list has two decks after B is added and the number becomes 1, not 2. If
            // no deck matches, the current number is left as it was.
            Player::CurrentDeckNumber(static_cast<std::int32_t>(data.DeckList.size()) - 1);
        }
    }
}

void CardSystemLink::OnCardLibInfo(std::shared_ptr<ResCardLibInfoMessage> message) {
    if (!message) return;
    auto& owned = Player::PlayerData->HaveCardList;
    // The reply is a full snapshot: cards it does not mention are gone from the collection
    // afterwards.
    owned.clear();
    for (const auto& entry : message->Cards()) {
        if (!entry) continue;
        std::int32_t num = entry->Num();
        // The count comes from the message and decides how many elements are appended below, so
        // the cap bounds the growth of the list.
        if (num > kMaxCopiesPerEntry) {
            FLogger::LogWarning("card " + std::to_string(entry->CardId()) + " arrives with " + std::to_string(num) +
                                " copies; " + std::to_string(kMaxCopiesPerEntry) + " are kept");
            num = kMaxCopiesPerEntry;
        }
        // Ownership is stored as one element per copy: an entry with 3 copies adds its id three
        // times. A count of zero or less adds none.
        for (std::int32_t i = 0; i < num; ++i) owned.push_back(entry->CardId());
    }
    // Called once the list is complete, so the refresh does not see a half-filled collection.
    Player::RefreshPlayerCards();
}

void CardSystemLink::OnNewCards(std::vector<std::int32_t> cardIds) {
    CardSystem* cards = CardSystem::Current();
    if (cards == nullptr) {
        FLogger::LogWarning("new-card notice without a card system");
        return;
    }
    // Fills only NewCardList; unlike OnAddCard it leaves NewCardListFive alone and adds nothing to
    // the owned cards.
    cards->NewCardList.insert(cards->NewCardList.end(), cardIds.begin(), cardIds.end());
}

void CardSystemLink::OnAddCard(std::int32_t cardId, std::int32_t newcard) {
    if (CardSystem* cards = CardSystem::Current(); cards != nullptr && newcard == 1) {
        // Each notice flagged 1 is listed, even for a card already owned. For an unowned card the
        // id enters both lists; once a copy is in HaveCardList, a further notice adds it only to
        // this one.
        cards->NewCardList.push_back(cardId);
        // Read before the copy is added: a card owned for the first time is new since the last pack.
        const auto& owned = Player::PlayerData->HaveCardList;
        if (std::find(owned.begin(), owned.end(), cardId) == owned.end()) cards->NewCardListFive.push_back(cardId);
    }
    // Stands outside the condition, so the copy is acquired even without a card system or when the
    // card is not flagged as new.
    Player::AcquireCard(cardId, 1);
}

namespace cardhooksimpldetail {

// The hub's card system, or none with a warning naming the reply that found none.
CardSystem* System(const char* reply) {
    CardSystem* cards = CardSystem::Current();
    if (cards == nullptr) FLogger::LogWarning(std::string(reply) + " without a card system");
    return cards;
}

// A reply that carries a message: handled by the hub's card system when there is one and the message came.
template <class Message>
void Deliver(const char* reply, const std::shared_ptr<Message>& message,
             void (CardSystem::*handle)(const std::remove_const_t<Message>&)) {
    // The system is asked for before the message is tested, so a missing card system is warned
    // about even when the message is empty too. An empty message with a system present is dropped
    // silently.
    CardSystem* cards = System(reply);
    if (cards && message) (cards->*handle)(*message);
}

}  // namespace cardhooksimpldetail

void CardSystemLink::OnCreateReplyArrived(std::int32_t result) {
    // Carries only a result code, so there is no message to test and Deliver is not used. The
    // warning label is the same as for the create reply below.
    if (CardSystem* cards = cardhooksimpldetail::System("create reply")) cards->OnCreateReplyArrived(result);
}
void CardSystemLink::OnResCreateCardGroup(std::shared_ptr<ResCreateCardGroupResultMessage> message) {
    cardhooksimpldetail::Deliver("create reply", message, &CardSystem::OnResCreateCardGroup);
}
void CardSystemLink::OnResRemoveDeckCallback(std::int64_t groupId) {
    if (CardSystem* cards = cardhooksimpldetail::System("delete reply")) cards->OnResRemoveDeckCallback(groupId);
}
void CardSystemLink::OnReqCopyDeckCallback(std::shared_ptr<ResCopyCardGroupInfoMessage> message) {
    cardhooksimpldetail::Deliver("copy reply", message, &CardSystem::OnReqCopyDeckCallback);
}
void CardSystemLink::OnReqChangeDeckNameCallback(std::shared_ptr<const ResSetCardGroupNameResultMessage> message) {
    // The message is const here, unlike the other delivered replies, so Message is deduced as a
    // const type. The remove_const in Deliver keeps the handler's parameter out of the deduction;
    // otherwise the two arguments would yield different types and the call would not compile.
    cardhooksimpldetail::Deliver("rename reply", message, &CardSystem::OnReqChangeDeckNameCallback);
}
void CardSystemLink::OnReqSaveDeckCallback() {
    if (CardSystem* cards = cardhooksimpldetail::System("save reply")) cards->OnReqSaveDeckCallback();
}
void CardSystemLink::SetIsSaving(bool saving) {
    // Without a card system the flag is dropped with no warning, unlike the replies above.
    if (CardSystem* cards = CardSystem::Current()) cards->isSaving = saving;
}
