#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/input/PointerData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Script.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

// A collider hit as the physics module reports it.
struct ColliderHit {
    SceneObject* object = nullptr;
    Vector3 point;
    float distance = 0;
};

// Lets pointers hit colliders through a camera (the one on its object unless set): a ray from the camera
// through the point, into the physics scene. A query set per runtime replaces the physics ray.
class ColliderHitTester : public Script {
public:
    Ref<Camera> camera;
    using Query = std::function<std::vector<ColliderHit>(const Camera* camera, Vector2 screen)>;
    static void SetQuery(Query query);
    const Camera* EffectiveCamera() const;
    std::vector<ColliderHit> HitTest(Vector2 screen) const;
    float Depth() const;

    void OnEnabled() override;
    void OnDisabled() override;
};

// The event system: turns the polled mouse and touches into pointer events on the UI and on colliders.
// Only the first active and enabled one works; its object's active flag gates all pointer input.
class UiInput : public Script {
public:
    float dragThreshold = 10;
    // Hosts differ in which of pointer-up and end-drag one release delivers first; the game must work
    // either way, so the order can be turned round (off: up, click, drop, end-drag).
    bool endDragBeforeUp = false;

    static UiInput* Current();

    bool IsPointerOverUi(int pointerId = -1) const;
    SceneObject* SelectedObject() const { return selected_.TryGet(); }
    void SetSelectedObject(SceneObject* object);
    // The pointer's state, or null when the pointer is unknown.
    const PointerData* Pointer(int pointerId) const;

    // Everything under the screen point, top first: overlay canvases, then by camera depth (UI before
    // colliders of one camera), then sorting layer and order, then draw order.
    std::vector<HitResult> HitTestAll(Vector2 screen) const;
    HitResult HitTestTop(Vector2 screen) const;

    // One frame of input; run by the UI-input stage.
    void Process();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ProcessPointer(PointerData& d, Vector2 position, bool pressed, bool released, bool touch);
    void Press(PointerData& d, SceneObject* over, bool touch);
    void Release(PointerData& d, SceneObject* over, bool touch);
    void Drag(PointerData& d);
    void EnterExit(PointerData& d, SceneObject* over);
    void ColliderHooks(PointerData& d, bool pressed, bool released);
    void ClearPointers();

    std::map<int, PointerData> pointers_;
    std::map<int, Ref<SceneObject>> colliderOver_, colliderPressed_;
    Ref<SceneObject> selected_;
};

// The hit order of graphics, cached per frame; shared by UiInput and the benchmark.
struct HitCandidate {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the graphic's own canvas
    Canvas* root = nullptr;
    int group = 0;             // 0: overlay; 1: through a camera
    float cameraDepth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int drawIndex = 0;
};
// Candidates in hit order (front first).
const std::vector<HitCandidate>& HitOrder();
// Whether the candidate takes a hit at the screen point, with the world point.
bool CandidateHit(const HitCandidate& c, Vector2 screen, Vector3* world);

}  // namespace engine
