// The hand card view's side of the drag and drop: its pointer handlers, its drag operations and the
// per-frame step that makes the card, its unit picture or its deploy mark follow the pointer.

#include "app/hooks/AppHook.h"
#include "app/hooks/TutorialHooks.h"
#include "battle/BattleServices.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleSystem.h"
#include "engine/device/Device.h"
#include "engine/input/PrimaryPointer.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

namespace battle_ui_handcard_drag_local {

// A null node is skipped, so callers can pass TryGet() straight in. The drag code hides the card
// body and the deploy mark by scaling them to 0, which leaves the objects active and their
// positions usable.
void ScaleTo(engine::Transform* node, float s) {
    if (node != nullptr) node->SetLocalScale(engine::Vector3(s, s, s));
}

void ShowSprite(const engine::Ref<engine::SpriteRenderer>& sprite, bool shown) {
    if (engine::SpriteRenderer* s = sprite.TryGet()) s->SetEnabled(shown);
}

}  // namespace battle_ui_handcard_drag_local

using namespace battle_ui_handcard_drag_local;

// ---- Pressing and reading a card ----

void BattleUI_HandCard::Down(engine::PointerData& /*data*/) {
    // The card tip opens in three cases: any card of a replay, a card of the local player, or a
    // card already revealed through Insight. For a hidden opponent card the method leaves before
    // Hover is set, so CancelViewCard later finds nothing to close.
    const BattleState* state = Board();
    BattleSystem* session = BattleSessionSystem::Current();
    const bool replay = state != nullptr && state->IsReplay;
    const bool own = session != nullptr && playerIndex == session->LocalPlayerIndex;
    if (!replay && !own && !Insight) return;
    if (BattleUI_Sys* controller = Controller()) controller->ShowCardTip(Cardmod, engine::Vector3(0, 0, 0), nullptr);
    Hover = true;
}

void BattleUI_HandCard::CancelViewCard() {
    // Hover records that this view opened the tip. Testing it lets dragmove call this on every
    // step while the controller is asked to close the tip just once.
    if (!Hover) return;
    Hover = false;
    if (BattleUI_Sys* controller = Controller()) controller->CloseCardTip();
}

void BattleUI_HandCard::click(engine::PointerData& /*data*/) {
    if (!Card) return;
    const BattleState* state = Board();
    BattleSystem* session = BattleSessionSystem::Current();
    if (state == nullptr || session == nullptr || state->IsReplay) return;
    if (playerIndex != session->LocalPlayerIndex || state->CurrentPhase != GamePhase::DeployPhase) return;
    // A click only acts on a card that is already planned, and it asks the controller with -1, -1
    // in place of a cell's coordinates.
    if (!IsPlanned()) return;
    const BattleGuideHook* guide = session->Services().GuideController();
    // Both conditions must hold to block the click: a tutorial form is present and the battle is a
    // guided one.
    if (AppHook<TutorialHooks>::Current().HasTutorialForm() && guide != nullptr && guide->IsBattleGuide()) return;
    if (BattleUI_Sys* controller = Controller()) controller->RequestDeployCard(engine::Ref<BattleUI_HandCard>(this), -1, -1);
}

// ---- Picking a card up ----

void BattleUI_HandCard::BeginDragIcon(engine::PointerData& /*data*/) {
    if (Cardmod) DragHandCard();
}

void BattleUI_HandCard::DragHandCard() {
    const BattleState* state = Board();
    BattleSystem* session = BattleSessionSystem::Current();
    if (state == nullptr || session == nullptr) return;
    if (state->CurrentPhase != GamePhase::DeployPhase || state->IsReplay) return;
    if (playerIndex != session->LocalPlayerIndex) return;
    BattleUI_Sys* controller = Controller();
    if (controller == nullptr) return;
    carddraging = true;
    DragTime = 0;
    controller->UseCard(engine::Ref<BattleUI_HandCard>(this));
    // After UseCard: putting the other cards back to rest ends their drags, which hides the hint.
    controller->HintBurnCard(true);
    // Set after UseCard, so that the card ends up as Dragging whatever HighlightCard or CancelUse
    // did to it on the way. In another state dragmove and EndDrag return without doing anything.
    State = CardUiState::Dragging;
    // The mark travels under the pointer during the drag, so it must not catch the pointer in
    // place of the cell below it. CancelDrag turns this back on for a planned card.
    if (engine::Image* icon = DeployMarkIcon.TryGet()) icon->raycastTarget = false;
    SwitchDragImage();
    HoverOnCell = false;
}

void BattleUI_HandCard::SwitchDragImage() {
    // Only a unit has a picture to drag. Other cards are shown by their deploy mark, which
    // dragmove scales and places.
    if (!IsUnitCard()) {
        ShowSprite(UnitSprite, false);
        return;
    }
    if (engine::SpriteRenderer* sprite = UnitSprite.TryGet()) {
        // A red picture warns that dropping it off the board takes the plan back.
        sprite->color = IsPlanned() ? engine::Color(1, 0.2f, 0.2f, 0.5f) : engine::Color(1, 1, 1, 0.5f);
        sprite->SetEnabled(true);
    }
    ScaleTo(DeployMarkUi.TryGet(), 0);
}

void BattleUI_HandCard::HighlightCard() {
    State = CardUiState::InUse;
    SwitchDragImage();
    // The rise is measured from the rest position and not from where the body is now, so
    // highlighting twice does not lift the card twice: a rest height of 0 gives 35 both times.
    if (engine::Transform* body = Body.TryGet()) body->SetLocalPosition(stpos + engine::Vector3(0, kRaise, 0));
}

void BattleUI_HandCard::CancelUse() {
    if (!Card) return;
    CancelDrag();
    CancelViewCard();
    CancelDeployPreview();
    // The drag, the tip and the preview are cleaned up even for a card at rest. Only the cell's
    // redeploy flag and the return to Normal are kept for a card that was in use or dragged.
    if (State == CardUiState::Normal) return;
    if (BattleCell* cell = Deployed()) cell->SetIsRedeployingUnit(false);
    State = CardUiState::Normal;
    if (engine::Transform* body = Body.TryGet()) body->SetLocalPosition(stpos);
}

void BattleUI_HandCard::CancelDeployPreview() {
    if (!IsPlanned()) ScaleTo(DeployMarkUi.TryGet(), 0);
}

// Puts back what a drag changed on the view but leaves State alone; CancelUse is what returns it
// to Normal. It can be called when no drag is running, since each step merely sets a resting
// value.
void BattleUI_HandCard::CancelDrag() {
    carddraging = false;
    if (BattleUI_Sys* controller = Controller()) controller->HintBurnCard(false);
    if (engine::Transform* body = Body.TryGet()) {
        body->SetLocalPosition(stpos);
        ScaleTo(body, 1);
    }
    if (engine::Image* icon = DeployMarkIcon.TryGet()) icon->raycastTarget = IsPlanned();
    HoverOnCell = false;
    ShowSprite(UnitSprite, false);
    BurnHovering = false;
    if (engine::SceneObject* hint = CancelHint.TryGet()) hint->SetActive(false);
    if (!IsPlanned()) {
        if (engine::Transform* mark = DeployMarkUi.TryGet()) {
            // The mark may have been hung under a cell, so an unplanned card takes it back under
            // its own view. Passing false keeps the local values instead of the world position.
            mark->SetParent(GetTransform(), false);
            ScaleTo(mark, 0);
        }
    }
}

// ---- Releasing the card ----

// A release ends a drag as the drag's own end does, then closes the card view.
void BattleUI_HandCard::up(engine::PointerData& data) {
    EndDrag(data);
    CancelViewCard();
}

void BattleUI_HandCard::EndDrag(engine::PointerData& /*data*/) {
    // A plain press also ends in up, which calls this method. Without the test a simple tap would
    // be handed on as a drop.
    if (State != CardUiState::Dragging) return;
    if (BattleUI_Sys* controller = Controller()) {
        // The drop is reported before CancelDrag runs, because CancelDrag clears HoverOnCell and
        // BurnHovering and puts the body back to rest.
        controller->DragDeployCard(engine::Ref<BattleUI_HandCard>(this));
        controller->UseCard(nullptr);
    }
    CancelDrag();
}

// ---- Following the pointer ----

void BattleUI_HandCard::dragmove() {
    if (!Cardmod || State != CardUiState::Dragging) return;
    // With the pointer no longer held, the picture and the mark are hidden at once, while State
    // stays Dragging so that EndDrag can still report the drop.
    if (!engine::PrimaryPointerHeld()) {
        ShowSprite(UnitSprite, false);
        ScaleTo(DeployMarkUi.TryGet(), 0);
        return;
    }
    BattleUI_Sys* controller = Controller();
    const engine::Camera* camera = controller ? controller->Cam.TryGet() : nullptr;
    const engine::Vector3 screen = engine::PrimaryPointerScreen();
    engine::Vector3 point = screen;
    if (camera != nullptr) {
        // The point is pushed 50 units along the camera's view direction to give it depth in front
        // of the camera. Without a camera the raw screen position is used.
        point = camera->ScreenToWorldPoint(screen) + camera->GetTransform()->Forward() * 50.0f;
    }
    // The lowest 30 percent of the screen counts as the hand. On a screen 1000 high, y = 300 still
    // shows the card itself and y = 301 shows the mark or the unit picture.
    const bool overBoard = screen.y > 0.3f * static_cast<float>(engine::Screen::Height());
    engine::Transform* body = Body.TryGet();
    if (!IsUnitCard()) {
        ScaleTo(body, 0);
        // Over a cell the mark is left where it is; moving it on to the pointer would pull it off
        // the cell.
        if (HoverOnCell) return;
        engine::Transform* mark = DeployMarkUi.TryGet();
        if (overBoard) {
            CancelViewCard();
            ScaleTo(body, 0);
            if (mark != nullptr) {
                ScaleTo(mark, 1.2f);
                mark->SetPosition(point);
            }
        } else {
            ScaleTo(mark, 0);
            if (body != nullptr) {
                ScaleTo(body, 1);
                body->SetPosition(point);
            }
        }
        if (engine::SceneObject* hint = CancelHint.TryGet()) hint->SetActive(IsPlanned() && !HoverOnCell);
        return;
    }
    engine::SpriteRenderer* sprite = UnitSprite.TryGet();
    if (sprite == nullptr) return;
    if (overBoard) {
        sprite->GetTransform()->SetPosition(point);
        // The picture gives way while the card hovers over the burn zone or a cell.
        sprite->SetEnabled(!BurnHovering && !HoverOnCell);
        ScaleTo(body, 0);
        CancelViewCard();
    } else if (body != nullptr) {
        body->SetPosition(point);
        ScaleTo(body, 1);
        sprite->SetEnabled(false);
    }
}
