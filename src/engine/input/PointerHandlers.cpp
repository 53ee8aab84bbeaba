/*
 * Finds and calls the components that take a pointer event, using casts to the handler interfaces.
 * Dispatch ties each kind to its interface and serves both as question and as call, and Handles
 * adds the checks for a live component and a declined kind. HandlerOf climbs the parents to pick
 * one object, and Execute runs the takers on an object. Both rely on Handles, so looking for a
 * handler and running it follow the same rule.
 */
#include "engine/input/PointerHandlers.h"

#include "engine/objects/SceneObject.h"
#include "engine/runtime/World.h"

namespace engine::pointer {

namespace {

// Calls the handler method `on` with the data when the component is an I; with no data, only says
// whether it is one.
template <class I>
bool Call(Component* c, PointerData* d, void (I::*on)(PointerData&)) {
    // The interfaces do not derive from Component, so this is a cast across the component's own
    // type; it gives null when the interface is not among its bases.
    auto* h = dynamic_cast<I*>(c);
    if (h && d) (h->*on)(*d);
    return h != nullptr;
}

bool Dispatch(Component* c, PointerEventKind kind, PointerData* d) {
    // With no data, only asks whether the component takes the kind.
    switch (kind) {
        case PointerEventKind::Enter:
            return Call(c, d, &PointerEnterHandler::OnPointerEnter);
        case PointerEventKind::Exit:
            return Call(c, d, &PointerExitHandler::OnPointerExit);
        case PointerEventKind::Down:
            return Call(c, d, &PointerDownHandler::OnPointerDown);
        case PointerEventKind::Up:
            return Call(c, d, &PointerUpHandler::OnPointerUp);
        case PointerEventKind::Click:
            return Call(c, d, &PointerClickHandler::OnPointerClick);
        case PointerEventKind::InitDrag:
            return Call(c, d, &InitDragHandler::OnInitializePotentialDrag);
        case PointerEventKind::BeginDrag:
            return Call(c, d, &BeginDragHandler::OnBeginDrag);
        case PointerEventKind::Drag:
            return Call(c, d, &DragHandler::OnDrag);
        case PointerEventKind::EndDrag:
            return Call(c, d, &EndDragHandler::OnEndDrag);
        case PointerEventKind::Drop:
            return Call(c, d, &DropHandler::OnDrop);
        case PointerEventKind::Scroll:
            return Call(c, d, &ScrollHandler::OnScroll);
    }
    // Reached only by a value outside the enum.
    return false;
}

bool LiveHandler(Component* c) { return c->IsAlive() && !c->IsDestroying() && c->IsActiveAndEnabled(); }

}  // namespace

bool Handles(Component* component, PointerEventKind kind) {
    // The null check must come first, since LiveHandler dereferences the component.
    if (!component || !LiveHandler(component) || !Dispatch(component, kind, nullptr)) return false;
    const auto* filter = dynamic_cast<const PointerKindFilter*>(component);
    return filter == nullptr || filter->TakesPointerKind(kind);
}

bool Execute(SceneObject* object, PointerEventKind kind, PointerData& data) {
    if (!object || !object->IsAlive() || !object->ActiveInHierarchy()) return false;
    bool any = false;
    auto* world = detail::CurrentWorldOrNull();
    // By index, re-reading the list: a handler may add or destroy components.
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
        Component* c = object->Components()[i].get();
        if (!Handles(c, kind)) continue;
        // The result says that a taker was found, not what it did. Marking the data used does not
        // stop the loop either.
        any = true;
        if (world) world->Guard(c, "pointer event", [&] { Dispatch(c, kind, &data); });
        else Dispatch(c, kind, &data);
    }
    return any;
}

SceneObject* HandlerOf(SceneObject* object, PointerEventKind kind) {
    for (Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
        SceneObject* o = t->Owner();
        // An inactive object is skipped without ending the climb.
        if (!o->ActiveInHierarchy()) continue;
        for (auto& c : o->Components()) {
            if (Handles(c.get(), kind)) return o;
        }
    }
    return nullptr;
}

SceneObject* ExecuteHierarchy(SceneObject* object, PointerEventKind kind, PointerData& data) {
    // The target is settled before any handler runs, and only that object gets the event; it does
    // not travel on to further parents.
    SceneObject* target = HandlerOf(object, kind);
    if (target) Execute(target, kind, data);
    return target;
}

}  // namespace engine::pointer
