/*
 * Places canvases on the screen, converts between screen and world points, and answers questions
 * about fade groups and clip rects by climbing the transform hierarchy. A canvas with no enabled
 * canvas above it is a root, and its render mode and camera decide how the conversions work for
 * the canvases below it. Each root sizes itself in UpdateRootRect, which first lets an enabled
 * CanvasScale set the scale factor. Canvases and clip rects add themselves to the UiSystem when
 * enabled and leave it when disabled.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/device/Device.h"
#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// The first enabled canvas strictly above `object`. Asked for every canvas every frame: it looks only at
// scripts (canvases are scripts) and gathers no list.
Canvas* ParentCanvas(const SceneObject* object) {
    // Starts at the parent, so the object's own canvas is never the answer. A disabled or dying
    // canvas is passed over and the next one above takes its place.
    for (Transform* t = object->GetTransform()->Parent(); t; t = t->Parent()) {
        for (const auto& component : t->Owner()->Components()) {
            if (!component->AsScript() || !component->IsAlive() || component->IsDestroying()) continue;
            if (auto* c = dynamic_cast<Canvas*>(component.get()); c && c->Enabled()) return c;
        }
    }
    return nullptr;
}

// Solves for the distance t at which the ray meets the plane. A ray almost parallel to the plane,
// or a plane behind the origin, gives false and leaves `hit` untouched. The normal may point
// either way, as its sign cancels out.
bool RayPlane(const Ray& ray, Vector3 point, Vector3 normal, Vector3& hit) {
    float denom = Vector3::Dot(ray.direction(), normal);
    if (std::fabs(denom) < 1e-6f) return false;
    float t = Vector3::Dot(point - ray.origin(), normal) / denom;
    if (t < 0) return false;
    hit = ray.GetPoint(t);
    return true;
}

}  // namespace

// Gives no view when the camera is null, dead or not active, and callers then treat the canvas as
// an overlay.
std::optional<CanvasView> CanvasViewOf(const Camera* camera) {
    if (!camera || !camera->IsAlive() || !camera->IsActiveAndEnabled()) return std::nullopt;
    CanvasView v;
    v.position = camera->ViewPosition();
    v.rotation = camera->GetTransform()->Rotation();
    v.depth = camera->depth;
    // The two functions keep the bare camera pointer, so a view is for use at once, while the
    // camera lives, and not for storing.
    v.screenPointToRay = [camera](Vector2 s) { return camera->ScreenPointToRay(s); };
    v.worldToScreenPoint = [camera](Vector3 w) { return camera->WorldToScreenPoint(w); };
    return v;
}

bool Canvas::IsRoot() const { return ParentCanvas(Owner()) == nullptr; }

Canvas* Canvas::RootCanvas() {
    Canvas* c = this;
    while (Canvas* p = ParentCanvas(c->Owner())) c = p;
    return c;
}

// Climbs until a canvas overrides sorting. If none does, the root is the answer, even though its
// own flag is off.
const Canvas* Canvas::SortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        Canvas* p = ParentCanvas(c->Owner());
        if (!p) break;
        c = p;
    }
    return c;
}

// The root's mode counts, not this canvas's own. A camera canvas without a usable camera is
// treated as an overlay.
RenderMode Canvas::EffectiveRenderMode() const {
    auto* self = const_cast<Canvas*>(this);
    Canvas* root = self->RootCanvas();
    if (root->renderMode == RenderMode::ScreenCamera && !root->View()) return RenderMode::ScreenOverlay;
    return root->renderMode;
}

// Looks at this canvas's own mode and camera only, so the conversions below ask the root for it.
std::optional<CanvasView> Canvas::View() const {
    if (renderMode == RenderMode::ScreenOverlay) return std::nullopt;
    return CanvasViewOf(worldCamera.TryGet());
}

UiRect* Canvas::RectTransform() const { return GetTransform()->AsUiRect(); }

// Without a view, world x and y are screen pixels: the ray starts far in front and runs straight
// along z, so screen (300, 200) meets an unrotated plane at (300, 200).
bool ScreenToPlane(const CanvasView* view, Vector2 screen, const UiRect& plane, Vector3& world) {
    Vector3 normal = plane.Rotation() * Vector3::forward;
    Ray ray = view && view->screenPointToRay ? view->screenPointToRay(screen)
                                             : Ray(Vector3(screen.x, screen.y, -100000.0f), Vector3::forward);
    return RayPlane(ray, plane.Position(), normal, world);
}

bool Canvas::ScreenToWorld(Vector2 screen, const UiRect& plane, Vector3& world) const {
    auto* self = const_cast<Canvas*>(this);
    auto view = self->RootCanvas()->View();
    return ScreenToPlane(view ? &*view : nullptr, screen, plane, world);
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    auto* self = const_cast<Canvas*>(this);
    auto view = self->RootCanvas()->View();
    if (view && view->worldToScreenPoint) {
        Vector3 s = view->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {world.x, world.y};
}

void Canvas::UpdateRootRect() {
    UiRect* rect = RectTransform();
    if (!rect || !IsRoot() || renderMode == RenderMode::World) return;
    // Must come before scaleFactor is read below, since Apply writes it.
    if (CanvasScale* scaler = Scaler(); scaler && scaler->Enabled()) scaler->Apply();
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    // A zero or negative factor counts as 1, which keeps the divisions below valid.
    float s = scaleFactor > 0 ? scaleFactor : 1;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    // On a 1920 by 1080 screen with a factor of 2 the rect is 960 by 540 units, and the scale of 2
    // set below makes it cover the screen again.
    rect->SetSizeDelta({w / s, h / s});
    auto view = View();
    if (!view || !view->screenPointToRay) {
        rect->SetLocalRotation(Quaternion::identity);
        rect->SetLocalPosition({w / 2, h / 2, 0});
        rect->SetLocalScale({s, s, s});
        return;
    }
    // In front of the camera at planeDistance, filling its view.
    Vector3 forward = view->rotation * Vector3::forward;
    Vector3 planePoint = view->position + forward * planeDistance;
    Vector3 centre, left, right;
    // Three rays through the middle row find the centre and both edges of the view on the plane.
    // If one misses, the rect keeps its former position, rotation and scale.
    if (!RayPlane(view->screenPointToRay({w / 2, h / 2}), planePoint, forward, centre) ||
        !RayPlane(view->screenPointToRay({0, h / 2}), planePoint, forward, left) ||
        !RayPlane(view->screenPointToRay({w, h / 2}), planePoint, forward, right)) {
        return;
    }
    // World units per canvas unit: a view 16 wide at the plane and a rect of 960 units give 1/60.
    // Only the width is measured.
    float k = (right - left).magnitude() / (w / s);
    rect->SetLocalRotation(view->rotation);
    rect->SetLocalPosition(centre);
    rect->SetLocalScale({k, k, k});
}

// Remembers the lookup, including the answer "none", so that the component search isn't repeated
// in every update. A null `kept` can mean that none was found or that the found one has died;
// IsNull tells them apart, and only the first may be answered from memory.
CanvasScale* Canvas::Scaler() {
    const std::uint64_t version = UiSystem::Current().scalerVersion;
    CanvasScale* kept = scaler_.TryGet();
    // A kept "none" holds until a scaler is created; a kept scaler until its destroy begins.
    if (scalerSeen_ == version && (scaler_.IsNull() || (kept && !kept->IsDestroying()))) return kept;
    kept = GetComponent<CanvasScale>();
    scaler_ = Ref<CanvasScale>(kept);
    scalerSeen_ = version;
    return kept;
}

void Canvas::OnEnabled() { UiSystem::Current().Add(this); }
void Canvas::OnDisabled() { UiSystem::Current().Remove(this); }

// Mixes the width and height ratios as powers of two, so that doubling and halving cancel out.
// With a reference of 800 by 600, a screen of 1600 by 300 and a match of 0.5, the logs are 1 and
// -1, their middle is 0 and the scale is 1; a plain average of 2 and 0.5 would give 1.25. A match
// of 0 follows the width alone, 1 the height alone.
float CanvasScale::ComputeScale(float screenWidth, float screenHeight) const {
    if (uiScaleMode == Mode::ConstantPixelSize) return scaleFactor;
    // A size of zero or less has no usable ratio or logarithm, so the scale falls back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
    float logW = std::log2(screenWidth / referenceResolution.x);
    float logH = std::log2(screenHeight / referenceResolution.y);
    float match = Mathf::Clamp01(matchWidthOrHeight);
    return std::pow(2.0f, logW + (logH - logW) * match);
}

void CanvasScale::OnCreated() {
    // A new count makes every canvas search again, since any of them may have remembered "none".
    if (UiSystem* ui = UiSystem::CurrentOrNull()) ++ui->scalerVersion;
}

void CanvasScale::Apply() {
    auto* canvas = GetComponent<Canvas>();
    // A nested canvas takes its size from the canvas above, so its factor is left alone.
    if (!canvas || !canvas->IsRoot()) return;
    canvas->scaleFactor = ComputeScale(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
}

namespace {
// Visits the active groups from the object upwards. A group with ignoreParentGroups ends the walk
// only after its whole object is done, so other groups on that object still count. A null object
// visits nothing, and the callers then return their starting value.
template <class F>
void WalkGroups(const SceneObject* object, F&& f) {
    for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
        bool stop = false;
        for (auto* g : t->Owner()->GetComponents<FadeGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            f(*g);
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

// Alphas multiply up the hierarchy: 0.5 inside 0.5 gives 0.25, and no group at all gives 1.
float FadeGroup::AlphaOf(const SceneObject* object) {
    float a = 1;
    WalkGroups(object, [&](const FadeGroup& g) { a *= g.alpha; });
    return a;
}

// A single group that says no is enough, wherever it sits on the walk; InteractableOf works the
// same way.
bool FadeGroup::BlocksPointerOf(const SceneObject* object) {
    bool blocks = true;
    WalkGroups(object, [&](const FadeGroup& g) { blocks = blocks && g.blocksPointer; });
    return blocks;
}

bool FadeGroup::InteractableOf(const SceneObject* object) {
    bool on = true;
    WalkGroups(object, [&](const FadeGroup& g) { on = on && g.interactable; });
    return on;
}

engine::Rect ClipRect::CanvasRect() const { return RectInCanvasSpace(GetTransform()->AsUiRect()); }

// The upright box around the rect's four corners, in the root canvas's space, so rects under
// different nested canvases can be compared. A rotated rect gets a larger box: a square of 100
// turned by 45 degrees gives about 141. Without a canvas the box is in world space, and a null
// rect gives an empty one.
engine::Rect RectInCanvasSpace(UiRect* rect) {
    if (!rect) return {};
    auto* canvas = GetComponentInParentCanvas(rect->Owner());
    auto corners = rect->GetWorldCorners();
    Transform* space = canvas ? canvas->RootCanvas()->GetTransform() : nullptr;
    float x0 = Mathf::Infinity, y0 = Mathf::Infinity, x1 = Mathf::NegativeInfinity, y1 = Mathf::NegativeInfinity;
    for (auto c : corners) {
        Vector3 p = space ? space->InverseTransformPoint(c) : c;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return engine::Rect::MinMaxRect(x0, y0, x1, y1);
}

// Tests the point in the rect's own space, so rotation is respected, unlike in CanvasRect. Without
// a rect or canvas nothing is clipped and the answer is true; a point whose ray misses the plane
// is outside.
bool ClipRect::ContainsScreenPoint(Vector2 screen) const {
    UiRect* rect = GetTransform()->AsUiRect();
    Canvas* canvas = GetComponentInParentCanvas(Owner());
    if (!rect || !canvas) return true;
    Vector3 world;
    if (!canvas->ScreenToWorld(screen, *rect, world)) return false;
    Vector3 local = rect->InverseTransformPoint(world);
    return rect->GetRect().Contains({local.x, local.y});
}

void ClipRect::OnEnabled() { UiSystem::Current().Add(this); }
void ClipRect::OnDisabled() { UiSystem::Current().Remove(this); }

// Starts at the object itself, unlike ParentCanvas, so an enabled canvas on it is the answer. The
// object must not be null.
Canvas* GetComponentInParentCanvas(const SceneObject* object) {
    for (const Transform* t = object->GetTransform(); t; t = t->Parent()) {
        for (auto* c : t->Owner()->GetComponents<Canvas>()) {
            if (c->Enabled()) return c;
        }
    }
    return nullptr;
}

}  // namespace engine
