/*
 * Builds the card view of a deck cell, passes pointer events on to the builder's handlers and runs
 * the two card animations. OnCreated makes the view once, and the rest reaches it through
 * CardView, which may return null, so each use checks it first. The animations move the view and
 * never the cell, with local zero as the resting place. They run as routines of the cell and look
 * the view up again after each wait, because it may be gone by then.
 */
#include "pvp/magic_box/BoxDeckCardCtl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cards/screens/UICardCommonForm.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/FLogger.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

// A template that lacks the form component gets one added. A failed creation is logged and returns
// null, which leaves the cell without a view, and its animations then do nothing.
UICardCommonForm* BoxDeckCardCtl::CreateCardView(engine::Transform* parent) {
    auto face = CustomResources::GetTemplateByName(UICardCommonForm::kTemplate);
    engine::SceneObject* made = face ? UITool::CreateObject(face, parent) : nullptr;
    if (made == nullptr) {
        FLogger::LogError(std::string("BoxDeckCardCtl: no card face template ") + UICardCommonForm::kTemplate);
        return nullptr;
    }
    auto* view = made->GetComponent<UICardCommonForm>();
    return view != nullptr ? view : made->AddComponent<UICardCommonForm>();
}

void BoxDeckCardCtl::OnCreated() {
    engine::Transform* node = Owner()->GetTransform()->Find("cardNode");
    if (node == nullptr) FLogger::LogWarning("BoxDeckCardCtl: the cell has no cardNode; the card sits on the cell");
    card = engine::Ref<UICardCommonForm>(CreateCardView(node != nullptr ? node : Owner()->GetTransform()));
}

engine::SceneObject* BoxDeckCardCtl::CardView() const {
    UICardCommonForm* view = card.TryGet();
    return view != nullptr ? view->Owner() : nullptr;
}

void BoxDeckCardCtl::BeginDrag() {
    if (OnBeginDarg) OnBeginDarg(this);
}

void BoxDeckCardCtl::EndDrag() {
    if (OnEndDarg) OnEndDarg(this);
}

void BoxDeckCardCtl::OnMouseDown() {
    if (OnPointerDownHandler) OnPointerDownHandler(this);
}

void BoxDeckCardCtl::OnMouseUp() {
    if (OnPointerUpHandler) OnPointerUpHandler(this);
}

// The pointer data is dropped: handlers receive only the cell.
void BoxDeckCardCtl::OnPointerDown(engine::PointerData&) { OnMouseDown(); }
void BoxDeckCardCtl::OnPointerUp(engine::PointerData&) { OnMouseUp(); }
void BoxDeckCardCtl::OnBeginDrag(engine::PointerData&) { BeginDrag(); }
void BoxDeckCardCtl::OnEndDrag(engine::PointerData&) { EndDrag(); }

// The view is placed even when the cell is not active, but the flight starts only on an active
// one.
void BoxDeckCardCtl::NewCardAnimation(engine::Vector3 worldPosition, float delay) {
    engine::SceneObject* view = CardView();
    if (view == nullptr) return;
    view->GetTransform()->SetPosition(worldPosition);
    if (Owner()->ActiveInHierarchy()) StartRoutine(moveback(delay));
}

void BoxDeckCardCtl::AutoFill() {
    if (!Owner()->ActiveInHierarchy()) return;
    StartRoutine(movedown());
}

// Restores scale and position but not the active flag, so a card hidden by AutoFill stays hidden.
void BoxDeckCardCtl::ResetAnim() {
    engine::SceneObject* view = CardView();
    if (view == nullptr) return;
    view->GetTransform()->SetLocalScale(engine::Vector3::one);
    view->GetTransform()->SetLocalPosition(engine::Vector3::zero);
}

engine::Routine BoxDeckCardCtl::moveback(float delay) {
    // Scale zero keeps the card unseen at the start point during the delay.
    if (engine::SceneObject* view = CardView()) view->GetTransform()->SetLocalScale(engine::Vector3::zero);
    co_await engine::Seconds{delay};
    engine::SceneObject* view = CardView();
    if (view == nullptr) co_return;
    engine::Transform* t = view->GetTransform();
    const engine::Vector3 start = t->LocalPosition();
    float m = kArrivalSeconds;
    while (true) {
        m -= engine::Time::Delta();
        // k falls from 1 to 0 and lift peaks halfway. At m = 0.25, k is 0.5 and lift 120: the card
        // is half size, half way and at its highest. The clamps hold the end values when the last
        // frame takes m below 0.
        const float k = std::clamp(2.0f * m, 0.0f, 1.0f);
        const float lift = kArrivalLift * (1.0f - std::min(1.0f, std::fabs(4.0f * m - 1.0f)));
        t->SetLocalScale(engine::Vector3::one * (1.0f - k));
        t->SetLocalPosition(start * k + engine::Vector3::up * lift);
        if (m <= 0) break;
        co_await engine::NextFrame{};
        if (CardView() == nullptr) co_return;
    }
    ResetAnim();
}

engine::Routine BoxDeckCardCtl::movedown() {
    const engine::Vector3 end = engine::Vector3::down * kSlideDistance;
    float m = kSlideSeconds;
    while (m > 0) {
        co_await engine::NextFrame{};
        engine::SceneObject* view = CardView();
        if (view == nullptr) co_return;
        m -= engine::Time::Delta();
        // From in place (k near 1 at the start) down to the end point.
        const float k = std::clamp(3.0f * m, 0.0f, 1.0f);
        view->GetTransform()->SetLocalPosition(end * (1.0f - k));
    }
    // Hidden first, then put back, so the card is in place when it is next shown.
    if (engine::SceneObject* view = CardView()) {
        view->SetActive(false);
        view->GetTransform()->SetLocalPosition(engine::Vector3::zero);
    }
}

void RegisterBoxDeckCardCtlType() {
    // The listed methods take no parameters.
    SCREEN_TYPE(BoxDeckCardCtl)
        SCREEN_METHODS(BoxDeckCardCtl, BeginDrag, EndDrag, OnMouseDown, OnMouseUp, AutoFill, ResetAnim);
}
