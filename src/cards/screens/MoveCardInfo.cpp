/*
 * Keeps a single card's two looks, the big card and the deck row, under the pointer and turns the
 * drop into a deck change. Pointer events store the raw point in lastPointer_, OnDrag converts it
 * and moves the layer's own transform, and that transform's x against xPos picks the look and
 * later the outcome of the drop. Nothing here sets isCanDrag or isDragFromDeck to true: whoever
 * starts a drag does so, and hands over the card with Refresh, before OnDrag runs. OnPressCard
 * borrows the same big card for the press preview.
 */
#include "cards/screens/MoveCardInfo.h"

#include <string>

#include "app/lobby/LobbyView.h"
#include "cards/model/CardSystem.h"
#include "cards/screens/CardControl.h"
#include "cards/screens/CardInDeck.h"
#include "cards/screens/DeckDetail.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/CardInfo.h"
#include "config/dCard.h"
#include "engine/device/Device.h"
#include "engine/input/PointerData.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/hooks/MessageBoxHook.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace movecardinfodetail {

void SetShown(engine::Transform* t, bool shown) {
    if (t != nullptr) t->Owner()->SetActive(shown);
}

bool InDeckFace() { return CardSystem::isInDeckFace; }

}  // namespace movecardinfodetail

void MoveCardInfo::OnCreated() {
    Instance.Set(this);
    // The icon's template scale is read once here, because Refresh passes it to DrawDeckRow for
    // every card it draws.
    if (engine::Image* icon = CardIcon.TryGet()) cardScale = icon->Owner()->GetTransform()->LocalScale();
    MeasureScreen();
    // Zero scale hides the twinkle image while its object stays active; it shows again only when a
    // row of twinkle copies alone is drawn.
    if (engine::Image* twinkle = Twinkle.TryGet()) twinkle->Owner()->GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
    if (engine::Image* back = TwinkleBack.TryGet()) back->material = nullptr;
}

void MoveCardInfo::OnStarted() {
    // The rest place must be read before the first drag, since dragging moves this same transform.
    // OnPressCard returns the big card here.
    if (engine::Transform* card = CardTrans.TryGet()) mCardPos = card->Position();
    if (CardControl* manager = CardControl::Instance.Get()) xPos = manager->xdistance;
    if (engine::SceneObject* glass = GlassMask.TryGet()) glass->SetActive(false);
    movecardinfodetail::SetShown(CardTrans.TryGet(), false);
}

// Runs only from OnCreated, so PointerToWorld works with the screen size of that moment. With no
// lobby, canvas or scaler the reference is the screen itself and the scale comes out as 1.
void MoveCardInfo::MeasureScreen() {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    // Integer halves: a width of 1281 gives an offset of 640, not 640.5.
    screenOffset = engine::Vector3(static_cast<float>(width / 2), static_cast<float>(height / 2), 0);
    engine::Vector2 reference{static_cast<float>(width), static_cast<float>(height)};
    if (LobbyView* lobby = LobbyView::Current()) {
        if (engine::Canvas* canvas = lobby->GameMainCanvas.TryGet()) {
            if (auto* scaler = canvas->Owner()->GetComponent<engine::CanvasScale>()) reference = scaler->referenceResolution;
        }
    }
    // A reference width of 1920 on a 1280 wide screen gives 1.5. A size of zero falls back to 1
    // and so avoids the division.
    screenScale = engine::Vector3(width > 0 ? reference.x / static_cast<float>(width) : 1.0f,
                                  height > 0 ? reference.y / static_cast<float>(height) : 1.0f, 0);
}

engine::Vector3 MoveCardInfo::PointerToWorld(engine::Vector2 pointer) const {
    engine::Vector3 canvasScale{1, 1, 1};
    if (LobbyView* lobby = LobbyView::Current()) {
        if (engine::SceneObject* canvas = lobby->GameMainCanvasObj.TryGet()) canvasScale = canvas->GetTransform()->LocalScale();
    }
    // With a 1280x720 screen, a 1920x1080 reference and a canvas scale of 1, the pointer (740,
    // 360) is 100 right of the centre and lands at (150, 0, 0).
    return engine::Vector3((pointer.x - screenOffset.x) * canvasScale.x * screenScale.x,
                           (pointer.y - screenOffset.y) * canvasScale.y * screenScale.y, 0);
}

bool MoveCardInfo::BigCardShown() const {
    const engine::Transform* card = CardTrans.TryGet();
    return card != nullptr && card->Owner()->ActiveSelf();
}

// Places the card from lastPointer_, so TrackPointer or a pointer handler has to have run first;
// otherwise the card appears at an old point.
void MoveCardInfo::DragCard(engine::Vector3 /*position*/) {
    if (engine::Transform* card = CardTrans.TryGet()) {
        card->SetPosition(PointerToWorld(lastPointer_));
        card->Owner()->SetActive(true);
    }
}

void MoveCardInfo::DradDeck(engine::Vector3 /*position*/) {
    if (engine::Transform* row = CardInDeckTrans.TryGet()) {
        row->SetPosition(PointerToWorld(lastPointer_));
        // A single card's row look stays hidden at the start; OnDrag then shows or hides it by
        // side, whatever isSingleCard says.
        row->Owner()->SetActive(!isSingleCard);
    }
}

// A null card still replaces cardInfo, and OnDrag and OnEndDrag then stop before they change a
// look or the deck. A card without dCardInfo updates the big card only, and the row look keeps its
// last drawing.
void MoveCardInfo::Refresh(const std::shared_ptr<CardInfo>& card) {
    cardInfo = card;
    if (!card) return;
    if (UICardCommonForm* view = UIUICardCommonForm.TryGet()) view->Refresh(card);
    if (!card->dCardInfo) return;
    // The dragged row shows the stripes only for a stack of twinkle copies alone.
    auto* group = dynamic_cast<CardSystem::CardInCardGroup*>(card.get());
    // A plain collection record is not a group, so the cast gives null and no stripes. A group of
    // 2 copies with 2 twinkle gets them, one of 3 with 1 does not.
    const bool allTwinkle = group != nullptr && group->CardNum == group->TwinkleCount;
    const std::int32_t id = card->GetCardID();
    DrawDeckRow({CardNameText.TryGet(), CardCostText.TryGet(), CardIcon.TryGet(), LongImage.TryGet(),
                 CardRaceIcon.TryGet(), Twinkle.TryGet(), TwinkleBack.TryGet()},
                *card->dCardInfo, id, CardSystem::BaseCardId(id), cardScale, allTwinkle ? "TwinkleStripes_0" : nullptr);
}

// b is true for a press and false for the release. Unlike Refresh, a press leaves the deck-row
// look undrawn.
void MoveCardInfo::OnPressCard(const std::shared_ptr<CardInfo>& card, engine::Vector3 /*position*/, bool b) {
    engine::Transform* big = CardTrans.TryGet();
    if (b) {
        // The first press holds until its release, so a second one replaces neither cardInfo nor
        // the preview.
        if (isPressing) return;
        cardInfo = card;
        if (UICardCommonForm* view = UIUICardCommonForm.TryGet(); view != nullptr && card) view->Refresh(card);
        // Always at the rest place: the row's own position would put the preview under the finger.
        if (big != nullptr) {
            big->SetLocalScale(engine::Vector3(1, 1, 1));
            big->SetPosition(mCardPos);
            big->Owner()->SetActive(true);
        }
        isPressing = true;
        return;
    }
    if (big != nullptr) {
        big->SetLocalScale(engine::Vector3(1, 1, 1));
        big->Owner()->SetActive(false);
    }
    // The mask has to go with the preview: while it is active, OnBeginDrag and OnDrag do nothing
    // but record the pointer.
    if (engine::SceneObject* glass = GlassMask.TryGet()) glass->SetActive(false);
    isPressing = false;
}

void MoveCardInfo::OnBeginDrag(engine::PointerData& data) {
    // Recorded before the checks, so DragCard, DradDeck and a drop on focus change have the latest
    // point even when this handler returns early.
    lastPointer_ = data.position;
    const engine::SceneObject* glass = GlassMask.TryGet();
    if (!movecardinfodetail::InDeckFace() || (glass != nullptr && glass->ActiveSelf())) return;
    const engine::Vector3 screen(data.position.x, data.position.y, 0);
    if (engine::Transform* big = CardTrans.TryGet()) {
        big->SetLocalScale(engine::Vector3(1, 1, 1));
        big->SetPosition(screen);
    }
    if (engine::Transform* row = CardInDeckTrans.TryGet()) row->SetPosition(screen);
}

void MoveCardInfo::OnDrag(engine::PointerData& data) {
    lastPointer_ = data.position;
    const engine::SceneObject* glass = GlassMask.TryGet();
    if (!movecardinfodetail::InDeckFace() || (glass != nullptr && glass->ActiveSelf()) || !isCanDrag) return;
    const engine::Vector3 world = PointerToWorld(data.position);
    // The layer itself must move even though it is the two looks that show: the side test below
    // and the one in OnEndDrag both read this position.
    Owner()->GetTransform()->SetPosition(world);
    engine::Transform* big = CardTrans.TryGet();
    engine::Transform* row = CardInDeckTrans.TryGet();
    if (big != nullptr) big->SetPosition(world);
    if (row != nullptr) row->SetPosition(world);
    if (!cardInfo) return;
    // The border itself belongs to the collection: x equal to xPos shows the big card, and only a
    // larger x shows the row.
    const bool deckSide = Owner()->GetTransform()->Position().x > xPos;
    movecardinfodetail::SetShown(row, deckSide);
    movecardinfodetail::SetShown(big, !deckSide);
}

// The side is taken from where the last OnDrag left the layer, not from data.position, so the drop
// agrees with the look the player last saw.
void MoveCardInfo::OnEndDrag(engine::PointerData& data) {
    lastPointer_ = data.position;
    if (!movecardinfodetail::InDeckFace()) return;
    // Cleared ahead of the branches below, so each of them leaves the drag ended and later OnDrag
    // calls are ignored until a new start.
    isCanDrag = false;
    movecardinfodetail::SetShown(CardTrans.TryGet(), false);
    movecardinfodetail::SetShown(CardInDeckTrans.TryGet(), false);
    if (engine::SceneObject* glass = GlassMask.TryGet()) glass->SetActive(false);
    if (!cardInfo) return;
    CardSystem* cards = CardSystem::Current();
    CardControl* manager = CardControl::Instance.Get();
    if (Owner()->GetTransform()->Position().x > xPos) {
        // A row put back on the deck it came from changes no cards; the deck list is only redrawn.
        if (isDragFromDeck) {
            if (DeckDetail* editor = DeckDetail::Instance.Get()) editor->RefreshDeckShow(-1);
            return;
        }
        const std::int32_t inDeck = cards != nullptr ? cards->deckCardNum() : 0;
        // At 29 cards the drop goes through SelectCardOnClick, as a click would. At 30 the player
        // gets the message and the collection is redrawn instead.
        if (inDeck < kDeckFull) {
            if (manager != nullptr) manager->SelectCardOnClick(cardInfo);
        } else if (inDeck == kDeckFull) {
            if (auto box = Hook<MessageBoxHook>::Require("the card drag")) {
                box->ShowMessage("brul_提示", "brul_套牌张数已满", true, 1, {}, {}, "", "");
            }
            if (manager != nullptr) manager->RefreshCardAll(false);
        }
        return;
    }
    // Removal comes before the redraw, so the refreshed screen counts the smaller deck. A
    // collection card dropped back on the collection skips the removal.
    if (isDragFromDeck && cards != nullptr) cards->RemoveCard(cardInfo->GetCardID());
    if (manager != nullptr) manager->RefreshCardAll(false);
}

// The argument is ignored and isOnFous flips on every change. Starting from false, the first
// change only sets it; the second finds it true and ends a drag whose big card shows.
void MoveCardInfo::OnAppFocus(bool /*focus*/) {
    // A focus change in the middle of a drag would leave the card floating: drop it where it is.
    if (isOnFous && BigCardShown()) {
        engine::PointerData data;
        data.position = lastPointer_;
        OnEndDrag(data);
    }
    isOnFous = !isOnFous;
}

void RegisterMoveCardInfoType() { SCREEN_TYPE(MoveCardInfo); }
