// The deck builder's pointer handling: pressing and previewing a card, the drag kinds and their
// thresholds, the drops, the deck's bounded scroll with its inertia, and folding the race groups.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "cards/screens/UICardCommonForm.h"
#include "engine/input/PrimaryPointer.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "pvp/MagicBoxPVPSystem.h"
#include "pvp/magic_box/BoxDeckCardCtl.h"
#include "pvp/magic_box/BoxDeckbd.h"
#include "pvp/magic_box/BoxRaceDeckList.h"
#include "ui/framework/UIManager.h"
#include "ui/tool/TemplateParts.h"

namespace boxdeckbd_pointer {

bool CardsWait() {
    // Asks the run's list, not PendingDiscards: after all new cards were dragged into the deck the
    // row is empty, yet the pack is still unsaved and deck cards must remain movable.
    const MagicBoxPVPSystem* run = CurrentMagicBoxSystem();
    return run != nullptr && !run->NewCardsInBox.empty();
}

// A null cell is accepted, since the dragged reference may have lost its object.
void ShowCardView(BoxDeckCardCtl* cell, bool on) {
    if (engine::SceneObject* view = cell != nullptr ? cell->CardView() : nullptr) view->SetActive(on);
}

}  // namespace boxdeckbd_pointer

engine::Vector2 BoxDeckbd::PointerWorld() {
    const engine::Vector3 screen = engine::PrimaryPointerScreen();
    const engine::Camera* camera = UIManager::HasInstance() ? UIManager::Instance().UICamera() : nullptr;
    const engine::Vector3 world = camera != nullptr ? camera->ScreenToWorldPoint(screen) : screen;
    return {world.x, world.y};
}

// ---- press and preview ----

void BoxDeckbd::OnPointerDown(BoxDeckCardCtl* cell) {
    isPressMp = true;
    // The preview is filled at the press but stays hidden, so it is ready when the hold time is
    // reached.
    if (UICardCommonForm* temp = TempCard.TryGet(); temp != nullptr && cell != nullptr) temp->Refresh(cell->CardID, 0);
}

void BoxDeckbd::OnPointerUp(BoxDeckCardCtl*) { ClosePress(); }

void BoxDeckbd::ClosePress() {
    // Resets the hold time as well, so the next press counts from zero rather than adding to this
    // one.
    mpPressTime = 0;
    isPressMp = false;
    if (UICardCommonForm* temp = TempCard.TryGet()) temp->Owner()->SetActive(false);
}

// ---- drags ----

void BoxDeckbd::NewCardBeginDarg(BoxDeckCardCtl* cell) {
    if (Animating || !boxdeckbd_pointer::CardsWait() || cell == nullptr) return;
    stpos = PointerWorld();
    dtype = DargType::NewCardDrag;
    uiparts::Show(DeckHighlightZone, true);
    if (UICardCommonForm* ghost = DragGhostCard.TryGet()) {
        ghost->Refresh(cell->CardID, 0);
        ghost->Owner()->SetActive(true);
        ghost->Owner()->GetTransform()->SetPosition({stpos.x, stpos.y, 0});
    }
    DraggedNewCard = engine::Ref<BoxDeckCardCtl>(cell);
    boxdeckbd_pointer::ShowCardView(cell, false);
    // Ends the press, or the preview would appear over the ghost after 0.3 s of dragging.
    ClosePress();
}

// Ending is not refused when the waiting cards went away mid-drag: the drag would stay stuck with its ghost
// and highlight shown. Only the drop depends on them.
void BoxDeckbd::NewCardEndDarg(BoxDeckCardCtl*) { EndDrag(DraggedNewCard, DeckHighlightZone); }

void BoxDeckbd::DeckCardBeginDarg(BoxDeckCardCtl* cell) {
    if (Animating || cell == nullptr) return;
    stpos = PointerWorld();
    // The kind is still open: PointerStep decides between scrolling and replacing from the
    // distance to stpos. The ghost is therefore filled here but not shown.
    dtype = DargType::DeckDragStart;
    if (UICardCommonForm* ghost = DragGhostCard.TryGet()) ghost->Refresh(cell->CardID, 0);
    DraggedDeckCard = engine::Ref<BoxDeckCardCtl>(cell);
    ClosePress();
}

void BoxDeckbd::DeckCardEndDarg(BoxDeckCardCtl*) { EndDrag(DraggedDeckCard, NewCardZoneHighlight); }

void BoxDeckbd::EndDrag(engine::Ref<BoxDeckCardCtl>& dragged, const engine::Ref<engine::SceneObject>& zone) {
    BoxDeckCardCtl* cell = dragged.TryGet();
    // While a sequence runs the drag stays open. PointerStep calls again on later frames as long
    // as the pointer is up, so the drag closes once Animating is cleared.
    if (cell == nullptr || Animating) return;
    uiparts::Show(zone, false);
    // Drop needs both this kind and the dragged reference, so a drop has to arrive before the drag
    // ends; afterwards it is ignored.
    dtype = DargType::None;
    // Cells are reused for other cards, so the view hidden at the start of the drag must be shown
    // again or a later card would stay invisible.
    boxdeckbd_pointer::ShowCardView(cell, true);
    dragged = {};
    ShowGhost(false);
    ClosePress();
}

// ---- drops ----

// A waiting card joins the deck; a deck card goes back among the waiting ones.
void BoxDeckbd::DropToDeck() { Drop(DraggedNewCard, DargType::NewCardDrag, PendingDiscards, &BoxDeckModel::DropToDeck); }

void BoxDeckbd::DropToNew() { Drop(DraggedDeckCard, DargType::DeckReplace, PendingDeck, &BoxDeckModel::DropToNew); }

void BoxDeckbd::Drop(const engine::Ref<BoxDeckCardCtl>& dragged, DargType kind, const BoxDeckModel::Ids& from,
                     void (*move)(std::int32_t, BoxDeckModel::MoveLists)) {
    BoxDeckCardCtl* cell = dragged.TryGet();
    MagicBoxPVPSystem* run = CurrentMagicBoxSystem();
    if (dtype != kind || cell == nullptr || run == nullptr) return;
    // `from` refers to one of the two pending lists that the move below changes, so the check has
    // to come first.
    if (std::find(from.begin(), from.end(), cell->CardID) == from.end()) return;
    // The pending lists drive the display, while the run's two lists record the difference that a
    // confirm will send.
    move(cell->CardID, {PendingDeck, PendingDiscards, run->CardsAddToBox, run->CardsRemove});
    RefreshBoxDeck();
    RefreshMagicBoxZone();
}

// ---- per frame ----

void BoxDeckbd::OnFrame(float delta) { PointerStep(delta); }

void BoxDeckbd::PointerStep(float delta) {
    // Closes a drag whose end event did not reach the cell. After a normal end both references are
    // empty, so nothing is ended twice.
    if (!engine::PrimaryPointerHeld()) {
        if (DraggedNewCard) NewCardEndDarg(DraggedNewCard.TryGet());
        if (DraggedDeckCard) DeckCardEndDarg(DraggedDeckCard.TryGet());
    }
    switch (dtype) {
        case DargType::None:
            // The first idle frame after a scroll turns the kept steps into one speed: steps of
            // 10, 20 and 30 give 20. Clearing them makes sure this happens once per scroll.
            if (!ScrollInertia.empty()) {
                Inertia = std::accumulate(ScrollInertia.begin(), ScrollInertia.end(), 0.0f) /
                          static_cast<float>(ScrollInertia.size());
                ScrollInertia.clear();
            }
            // Each frame keeps 0.7 of the speed, so 20 moves the strip by 14, then 9.8, and so on.
            // Below 0.01 it is set to zero, as the product alone would take very long to get
            // there.
            if (Inertia != 0) {
                Inertia *= kInertiaDecay;
                DeckScrollbarMove(Inertia, true);
                if (std::fabs(Inertia) < kInertiaStop) Inertia = 0;
            }
            break;
        case DargType::NewCardDrag:
        case DargType::DeckReplace:
            if (UICardCommonForm* ghost = DragGhostCard.TryGet()) {
                const engine::Vector2 p = PointerWorld();
                ghost->Owner()->GetTransform()->SetPosition({p.x, p.y, 0});
            }
            break;
        case DargType::DeckDragStart: {
            const engine::Vector2 p = PointerWorld();
            const engine::Vector2 d = p - stpos;
            // Upward movement is tested first, so a diagonal drag of 50 by 50 takes the card out
            // when cards wait and scrolls when none do. Downward movement never takes a card out.
            // Once chosen, the kind holds until the drag ends.
            if (d.y > kDragDecide && boxdeckbd_pointer::CardsWait()) {
                dtype = DargType::DeckReplace;
                if (UICardCommonForm* ghost = DragGhostCard.TryGet()) ghost->Owner()->GetTransform()->SetPosition({p.x, p.y, 0});
                uiparts::Show(NewCardZoneHighlight, true);
                boxdeckbd_pointer::ShowCardView(DraggedDeckCard.TryGet(), false);
                ShowGhost(true);
            } else if (std::fabs(d.x) > kDragDecide) {
                dtype = DargType::DeckScrollbar;
                // The whole distance since the start is applied at once, so the strip catches up
                // with the pointer; from 100 to 145 it moves by 45. Later frames add only the
                // difference from lastpos.
                DeckScrollbarMove(d.x);
                lastpos = p;
            }
            break;
        }
        case DargType::DeckScrollbar: {
            const engine::Vector2 p = PointerWorld();
            // A frame without movement counts as a step of 0, so holding still for five frames
            // before the release leaves no coast.
            DeckScrollbarMove(p.x - lastpos.x);
            lastpos = p;
            break;
        }
    }
    if (isPressMp) {
        mpPressTime += delta;
        if (mpPressTime > kPreviewSeconds) {
            if (UICardCommonForm* temp = TempCard.TryGet()) temp->Owner()->SetActive(true);
        }
    }
}

// ---- scrolling and folding ----

void BoxDeckbd::DeckScrollbarMove(float x, bool coasting) {
    engine::UiRect* deck = DeckRect.TryGet();
    engine::UiRect* view = ViewRect.TryGet();
    if (deck == nullptr || view == nullptr) return;
    engine::Vector2 at = deck->AnchoredPosition();
    at.x += x;
    deck->SetAnchoredPosition(at);
    const float dx = at.x;
    const float dw = deck->GetRect().width;
    const float vx = view->AnchoredPosition().x;
    const float vw = view->GetRect().width;
    // g is the view's left edge minus the deck's, l the same for the right edges. A negative g
    // means a gap on the left, a positive l a gap on the right. With vx 0, a view of 1000 and a
    // deck of 1600 moved to 350, g is -50, and adding it puts the deck at 300 with the left edges
    // flush.
    const float g = vx - (dx - dw / 2 + vw / 2);
    const float l = vx - (dx + dw / 2 - vw / 2);
    // Gaps on both sides mean the deck is narrower than the view, so it is centred rather than
    // pushed to an edge.
    if (g < 0 && l > 0) {
        deck->SetAnchoredPosition({0, at.y});
    } else if (g < 0) {
        deck->SetAnchoredPosition({dx + g, at.y});
    } else if (l > 0) {
        deck->SetAnchoredPosition({dx + l, at.y});
    } else {
        if (coasting) return;
        ScrollInertia.push_back(x);
        if (ScrollInertia.size() > kInertiaSteps) ScrollInertia.erase(ScrollInertia.begin());
        return;
    }
    // A step that hit a bound leaves no coast: the earlier steps would push the strip against the
    // edge after the release.
    ScrollInertia.clear();
}

void BoxDeckbd::ToggleFoldedView() {
    const engine::Toggle* fold = FoldedView.TryGet();
    const float spacing = fold != nullptr && fold->isOn ? kFoldedSpacing : 0.0f;
    for (auto& [race, ref] : RaceDeckDic) {
        if (BoxRaceDeckList* group = ref.TryGet()) {
            if (engine::HorizontalLayout* layout = group->layout.TryGet()) layout->spacing = spacing;
        }
    }
    // The new spacing changes the strip's width, which the bounds check on the next line reads, so
    // the layout cannot wait for the end of the frame.
    if (engine::UiRect* deck = DeckRect.TryGet()) engine::Layout::ForceRebuild(deck);
    DeckScrollbarMove(0);
    // Folding always returns the strip to the middle, whatever position the bounds allowed.
    if (engine::UiRect* deck = DeckRect.TryGet()) deck->SetAnchoredPosition({0, deck->AnchoredPosition().y});
}
