#pragma once

#include "engine/input/PointerData.h"

namespace engine {

class Component;
class SceneObject;

// Pointer event handlers. A component takes an event kind by deriving from its interface (unless it declines
// the kind through PointerKindFilter); an event goes to the first object on the path from the hit object up
// to the root that has a live component taking that kind, and to every such component on it.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerData& data) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerData& data) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerData& data) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerData& data) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerData& data) = 0;
};
class InitDragHandler {
public:
    virtual ~InitDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerData& data) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerData& data) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerData& data) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerData& data) = 0;
};
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerData& data) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerData& data) = 0;
};
// The kinds of a widget that takes both presses and drags: an item that scrolls its view or is carried
// away when dragged, and is tapped when pressed and released in place.
class PressAndDragHandler : public PointerDownHandler,
                            public PointerUpHandler,
                            public BeginDragHandler,
                            public DragHandler,
                            public EndDragHandler {};
// Selection, for widgets that keep focus (text input).
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

// A handler that declines some of the kinds it derives from: for a declined kind the component counts as
// no handler at all, so the event goes on to the next handler up the parents.
class PointerKindFilter {
public:
    virtual ~PointerKindFilter() = default;
    virtual bool TakesPointerKind(PointerEventKind kind) const = 0;
};

// Collider hooks on scripts: the pointer enters, presses, releases and leaves the script's collider.
class ColliderPointerHooks {
public:
    virtual ~ColliderPointerHooks() = default;
    virtual void OnPointerEnterCollider() {}
    virtual void OnPointerPressCollider() {}
    virtual void OnPointerReleaseCollider() {}
    virtual void OnPointerLeaveCollider() {}
};

namespace pointer {
// Whether the component takes the kind: live, deriving from the kind's interface and not declining it.
bool Handles(Component* component, PointerEventKind kind);
// Runs the kind on every live component of the object that takes it; false when none does.
bool Execute(SceneObject* object, PointerEventKind kind, PointerData& data);
// The first object from `object` up that takes the kind.
SceneObject* HandlerOf(SceneObject* object, PointerEventKind kind);
// Execute on HandlerOf; returns the object that took it.
SceneObject* ExecuteHierarchy(SceneObject* object, PointerEventKind kind, PointerData& data);
}  // namespace pointer

}  // namespace engine
