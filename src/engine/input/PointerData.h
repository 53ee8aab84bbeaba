#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"

namespace engine {

class Graphic;
class SceneObject;

enum class PointerEventKind { Enter, Exit, Down, Up, Click, InitDrag, BeginDrag, Drag, EndDrag, Drop, Scroll };

// One thing under a screen point: a UI graphic or a collider.
struct HitResult {
    Ref<SceneObject> object;
    Vector3 worldPoint;
    Graphic* graphic = nullptr;   // null for a collider hit
    float distance = 0;           // along the camera ray, for collider hits
    SceneObject* Object() const { return object.TryGet(); }
    bool IsValid() const { return object.TryGet() != nullptr; }
};

// The state of one pointer (the mouse button, or a finger) as the event system sees it.
class PointerData {
public:
    int pointerId = -1;
    int button = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    float clickTime = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;

    Ref<SceneObject> pressTarget;  // the object that took the press
    Ref<SceneObject> rawPressTarget;
    Ref<SceneObject> dragTarget;   // fixed when the press begins
    Ref<SceneObject> enterTarget;  // the hovered object
    std::vector<Ref<SceneObject>> hovered;  // the hovered chain, from the hovered object up
    HitResult currentHit;
    HitResult pressHit;

    // A handler marks the event used; later handlers of the same event can check it.
    void Use() { used_ = true; }
    bool Used() const { return used_; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

}  // namespace engine
