#include "engine/input/PointerHandlers.h"

#include "engine/objects/SceneObject.h"
#include "engine/runtime/World.h"

namespace engine::pointer {

namespace {

template <class I, class F>
bool Call(Component* c, F&& f) {
    if (auto* h = dynamic_cast<I*>(c)) {
        f(*h);
        return true;
    }
    return false;
}

bool Dispatch(Component* c, PointerEventKind kind, PointerData* d) {
    // With no data, only asks whether the component takes the kind.
    switch (kind) {
        case PointerEventKind::Enter:
            return Call<PointerEnterHandler>(c, [&](auto& h) { if (d) h.OnPointerEnter(*d); });
        case PointerEventKind::Exit:
            return Call<PointerExitHandler>(c, [&](auto& h) { if (d) h.OnPointerExit(*d); });
        case PointerEventKind::Down:
            return Call<PointerDownHandler>(c, [&](auto& h) { if (d) h.OnPointerDown(*d); });
        case PointerEventKind::Up:
            return Call<PointerUpHandler>(c, [&](auto& h) { if (d) h.OnPointerUp(*d); });
        case PointerEventKind::Click:
            return Call<PointerClickHandler>(c, [&](auto& h) { if (d) h.OnPointerClick(*d); });
        case PointerEventKind::InitDrag:
            return Call<InitDragHandler>(c, [&](auto& h) { if (d) h.OnInitializePotentialDrag(*d); });
        case PointerEventKind::BeginDrag:
            return Call<BeginDragHandler>(c, [&](auto& h) { if (d) h.OnBeginDrag(*d); });
        case PointerEventKind::Drag:
            return Call<DragHandler>(c, [&](auto& h) { if (d) h.OnDrag(*d); });
        case PointerEventKind::EndDrag:
            return Call<EndDragHandler>(c, [&](auto& h) { if (d) h.OnEndDrag(*d); });
        case PointerEventKind::Drop:
            return Call<DropHandler>(c, [&](auto& h) { if (d) h.OnDrop(*d); });
        case PointerEventKind::Scroll:
            return Call<ScrollHandler>(c, [&](auto& h) { if (d) h.OnScroll(*d); });
    }
    return false;
}

bool LiveHandler(Component* c) { return c->IsAlive() && !c->IsDestroying() && c->IsActiveAndEnabled(); }

}  // namespace

bool Handles(Component* component, PointerEventKind kind) {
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
        any = true;
        if (world) world->Guard(c, "pointer event", [&] { Dispatch(c, kind, &data); });
        else Dispatch(c, kind, &data);
    }
    return any;
}

SceneObject* HandlerOf(SceneObject* object, PointerEventKind kind) {
    for (Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
        SceneObject* o = t->Owner();
        if (!o->ActiveInHierarchy()) continue;
        for (auto& c : o->Components()) {
            if (Handles(c.get(), kind)) return o;
        }
    }
    return nullptr;
}

SceneObject* ExecuteHierarchy(SceneObject* object, PointerEventKind kind, PointerData& data) {
    SceneObject* target = HandlerOf(object, kind);
    if (target) Execute(target, kind, data);
    return target;
}

}  // namespace engine::pointer
