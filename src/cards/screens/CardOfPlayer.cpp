/*
 * Runs one card tile of the collection: it draws the card and its counts, covers it when it cannot
 * go into the deck, and turns clicks and drags into actions. A card is first stored by one
 * Refresh, and the other then works out the covers, the limit flags and CardId from it. Clicking
 * and dragging rely on those results: the flags decide whether a drag may start, and CardId names
 * the card to open or to take off the new list. The drag itself is handed over to the shared
 * MoveCardInfo layer.
 */
#include "cards/screens/CardOfPlayer.h"

#include <algorithm>
#include <string>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "cards/model/CardSystem.h"
#include "cards/screens/CardControl.h"
#include "cards/screens/MoveCardInfo.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/CardInfo.h"
#include "config/DeckRecord.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/input/PointerData.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Text.h"
#include "protocol/cards/CardMessages.h"
#include "ui/tool/UITool.h"

namespace cardofplayerdetail {

// Does nothing for a reference that is not bound, so callers need not check the optional parts of
// a tile.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.TryGet()) o->SetActive(shown);
}

// Removes `id` from the list; true when it was there.
bool RemoveId(std::vector<std::int32_t>& list, std::int32_t id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace cardofplayerdetail

void CardOfPlayer::OnCreated() {
    UICardCommonForm* view = UIUICardCommonForm.TryGet();
    if (view == nullptr) return;
    view->AddOnClick(Callback<>(engine::Ref<CardOfPlayer>(this), &CardOfPlayer::ClickCard));
    // The handlers capture a Ref and look the tile up on each call, so an event that arrives after
    // the tile is destroyed finds null and is ignored.
    engine::Ref<CardOfPlayer> self(this);
    view->AddOnBeginDrag([self](engine::PointerData& data) {
        if (CardOfPlayer* tile = self.TryGet()) tile->OnBeginDrag(data);
    });
    view->AddDrag([self](engine::PointerData& data) {
        if (CardOfPlayer* tile = self.TryGet()) tile->OnDrag(data);
    });
    view->AddOnEndDrag([self](engine::PointerData& data) {
        if (CardOfPlayer* tile = self.TryGet()) tile->OnEndDrag(data);
    });
}

void CardOfPlayer::Refresh(const std::shared_ptr<CardInfo>& card) {
    cardInfo = card;
    // A null card is stored, but the view is not redrawn and keeps the picture it had.
    if (UICardCommonForm* view = UIUICardCommonForm.TryGet(); view != nullptr && card) view->Refresh(card);
}

void CardOfPlayer::Show(bool b) {
    if (Owner()->ActiveSelf() != b) Owner()->SetActive(b);
}

void CardOfPlayer::Refresh(const std::vector<std::int32_t>* RaceList, std::int32_t /*MaxNum*/) {
    using cardofplayerdetail::SetShown;
    CardSystem* cards = CardSystem::Current();
    if (CardControl::Instance.Get() == nullptr || cards == nullptr || !cardInfo) return;
    const auto race = static_cast<std::int32_t>(cardInfo->GetCardRace());
    // Races limit the choice only when the list holds exactly two; with no list or another size
    // the race cover is lifted.
    if (RaceList == nullptr || RaceList->size() != 2) {
        isRaceLimit = false;
        SetShown(CardMask, false);
    } else if (std::find(RaceList->begin(), RaceList->end(), race) != RaceList->end()) {
        isRaceLimit = false;
        if (NumMask) SetShown(CardMask, false);
    } else {
        isRaceLimit = true;
        if (RaceMask) {
            SetShown(CardMask, true);
            SetShown(RaceMask, true);
            SetShown(NumMask, false);
        }
    }
    engine::Text* count = CountText.TryGet();
    // Shows free copies over owned ones: CardNum 2 and HasNum 3 give "2/3".
    if (cardInfo->CardNum >= 1) {
        SetShown(NumMask, false);
        isNumLimit = false;
        if (count != nullptr) count->SetText(std::to_string(cardInfo->CardNum) + "/" + std::to_string(cardInfo->HasNum));
    } else {
        // This runs after the race check, so when both limits hold the count cover replaces the
        // race cover. isRaceLimit stays true all the same, and CanDrag tests both flags.
        SetShown(CardMask, true);
        SetShown(RaceMask, false);
        SetShown(NumMask, true);
        isNumLimit = true;
        const std::vector<std::string> parts = {UITool::AddColor(kNoCopyColor, "0"), "/", std::to_string(cardInfo->HasNum)};
        if (count != nullptr) count->SetText(UITool::ConcatStrings(parts));
    }
    // ClearNew and ClickCard use this id, so it stays 0 until this redraw has run once with a
    // card.
    CardId = cardInfo->GetCardID();
    const auto& fresh = cards->NewCardList;
    SetShown(NewCardBg, std::find(fresh.begin(), fresh.end(), CardId) != fresh.end());
    RefreshRecommendSign();
}

void CardOfPlayer::StartRecommendSign() {
    recommendSign_ = true;
    cardofplayerdetail::SetShown(RecommendSign, true);
}

void CardOfPlayer::EndRecommendSign() {
    recommendSign_ = false;
    cardofplayerdetail::SetShown(RecommendSign, false);
}

void CardOfPlayer::RefreshRecommendSign() {
    // Switches the sign off first, so every early return below leaves it off.
    EndRecommendSign();
    CardSystem* cards = CardSystem::Current();
    if (cards == nullptr || cards->RaceCache >= 0 || !cards->deckInfo || !cardInfo) return;
    auto row = CardSystem::RecommendRow(cards->deckInfo->recommedId);
    if (!row) return;
    const std::int32_t id = cardInfo->GetCardID();
    const std::int32_t base = CardSystem::BaseCardId(id);
    // A card and its twinkle copy count as the same card for a recommendation. For base 1001 the
    // twin is 1001 + TwinkleIDMin, and copies of both in the deck are added up.
    const std::int32_t twin = base + CardSystem::TwinkleIDMin;
    const auto inDeck = static_cast<std::int32_t>(std::count_if(cards->deckInfo->Deck.begin(), cards->deckInfo->Deck.end(),
                                                                [&](std::int32_t c) { return c == base || c == twin; }));
    const std::int32_t other = id == base ? twin : base;
    // Free copies are added up over both versions too, so a tile can carry the sign because the
    // other version still has a copy.
    std::int32_t available = cardInfo->CardNum;
    for (const auto& record : cards->cardOfPlayer) {
        if (record && record->GetCardID() == other) {
            available += record->CardNum;
            break;
        }
    }
    for (const auto& entry : row->ContentList()) {
        // An entry is read as base id and wanted count, and a shorter one is skipped before its
        // second value is read. With {1001, 2} and one copy in the deck, 2 > 1 holds and the sign
        // shows if a copy is free.
        if (entry.size() < 2 || entry[0] != base) continue;
        if (available >= 1 && entry[1] > inDeck) {
            StartRecommendSign();
            return;
        }
    }
}

void CardOfPlayer::ClearNew() {
    CardSystem* cards = CardSystem::Current();
    // The server is told only when the id was really on the list, so a second click or drag on the
    // same tile sends nothing.
    if (cards == nullptr || !cardofplayerdetail::RemoveId(cards->NewCardList, CardId)) return;
    ReqShowNewCardMessage message;
    message.CardId(CardId);
    CardSystem::Send(message);
}

void CardOfPlayer::ClickCard() {
    if (GameMainSystem* system = GameCenter::gameMainSystem.get()) system->PreCardPage = PreCardDetailPage::CardPackage;
    // The mark is hidden at once here, because ClearNew changes only the list and not the tile.
    cardofplayerdetail::SetShown(NewCardBg, false);
    ClearNew();
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    // Without player data the step counts as 0, which is below kDetailGuideStep, so an open
    // tutorial form then keeps the detail page shut.
    const std::int32_t guideId = Player::PlayerData ? Player::PlayerData->GuideId : 0;
    if (tutorial.HasTutorialForm() && guideId < kDetailGuideStep) return;
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowCardDetail(CardId, Owner()->GetTransform()->Position());
}

// The two limit flags are those of the last redraw; they are not worked out again here.
bool CardOfPlayer::CanDrag() const { return CardSystem::isInDeckFace && !isRaceLimit && !isNumLimit; }

void CardOfPlayer::OnBeginDrag(engine::PointerData& data) {
    MoveCardInfo* layer = MoveCardInfo::Instance.Get();
    if (layer != nullptr) layer->isCanDrag = true;
    // The mark itself stays until the next redraw.
    ClearNew();
    // The new mark has been cleared by now even if the drag is refused, so touching a covered tile
    // also counts as having seen the card.
    if (!CanDrag() || layer == nullptr || !cardInfo) return;
    layer->TrackPointer(data.position);
    layer->DragCard(engine::Vector3(data.position.x, data.position.y, 0));
    layer->isDragFromDeck = false;
    layer->isSingleCard = false;
    layer->Refresh(cardInfo);
    // Shows what is left while one copy is carried: CardNum 3 gives "x2". Only the text changes;
    // CardNum keeps its value.
    if (engine::Text* count = CountText.TryGet()) count->SetText("x" + std::to_string(cardInfo->CardNum - 1));
}

void CardOfPlayer::OnDrag(engine::PointerData& data) {
    if (!CanDrag()) return;
    // The layer is looked up on every event and may be absent, in which case the movement is
    // dropped.
    if (MoveCardInfo* layer = MoveCardInfo::Instance.Get()) layer->OnDrag(data);
}

void CardOfPlayer::OnEndDrag(engine::PointerData& data) {
    if (!CanDrag()) return;
    if (MoveCardInfo* layer = MoveCardInfo::Instance.Get()) layer->OnEndDrag(data);
}

void RegisterCardOfPlayerType() { SCREEN_TYPE(CardOfPlayer) SCREEN_METHODS(CardOfPlayer, ClickCard); }
