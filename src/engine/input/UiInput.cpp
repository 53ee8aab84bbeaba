/*
 * Turns the frame's touches and mouse state into pointer events on objects and collider hooks on
 * scripts. HitOrder caches the UI graphics front to back, CandidateHit tests one of them against a
 * screen point, and the hit tests of UiInput merge these with collider hits. Process sends each
 * pointer through ProcessPointer, which finds what is under it and then runs press, release,
 * collider hooks, hover and drag in that order on the pointer's stored data. The input systems,
 * collider testers and cached order are shared through the runtime's InputModule, and only the
 * first active system processes input.
 */
#include "engine/input/UiInput.h"

#include <algorithm>
#include <tuple>

#include "engine/input/Input.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

constexpr float kDoubleClickSeconds = 0.3f;
constexpr int kMousePointer = -1;

// The event systems, collider testers and the cached hit order of one runtime.
struct InputModule {
    InputModule() {
        // The UI system first, so canvases are sized before the pointers are read.
        UiSystem::Current();
        if (Runtime* rt = Runtime::Current()) {
            rt->AddStageHook(FrameStage::UiInput, [this] {
                // The system is looked up again each frame, so enabling or disabling one needs no
                // change to the hook. With none active the stage does nothing.
                if (UiInput* ui = Current()) ui->Process();
            });
        }
    }

    UiInput* Current() const {
        for (UiInput* u : systems) {
            if (u->IsActiveAndEnabled()) return u;
        }
        return nullptr;
    }

    std::vector<UiInput*> systems;
    std::vector<ColliderHitTester*> testers;
    ColliderHitTester::Query query;
    std::vector<HitCandidate> order;
    std::uint64_t orderVersion = 0;
    std::int64_t orderFrame = -1;
};

InputModule& Module() {
    return Runtime::Require("input needs a running engine runtime").Extension<InputModule>();
}


bool HasLiveHitTester(const Canvas* canvas) {
    for (auto* t : canvas->Owner()->GetComponents<UiHitTester>()) {
        if (t->Enabled()) return true;
    }
    return false;
}

// Walks the tree parent first and children in order, so the draw index grows towards what lies in
// front. The key is copied at each object, so a nested canvas changes the sorting of its own
// subtree and not that of its siblings.
void Collect(Transform* t, Canvas* canvas, const HitCandidate& key, std::vector<HitCandidate>& out, int& draw) {
    SceneObject* o = t->Owner();
    // An inactive object cuts off its whole subtree.
    if (!o->ActiveInHierarchy()) return;
    HitCandidate here = key;
    for (auto* c : o->GetComponents<Canvas>()) {
        if (!c->Enabled()) continue;
        canvas = c;
        // Without its own sorting a nested canvas still becomes the candidates' canvas but keeps
        // the inherited layer and order. The group, camera depth and root stay those of the root
        // canvas in both cases.
        if (c->overrideSorting) {
            here.sortingLayer = c->sortingLayer;
            here.sortingOrder = c->sortingOrder;
        }
        break;
    }
    for (auto* g : o->GetComponents<Graphic>()) {
        if (!g->Enabled()) continue;
        HitCandidate c = here;
        c.graphic = g;
        c.canvas = canvas;
        // The counter runs on across all root canvases, so no two candidates share an index and
        // canvases with equal sorting still have a fixed order.
        c.drawIndex = draw++;
        out.push_back(c);
    }
    for (Transform* child : t->Children()) Collect(child, canvas, here, out, draw);
}

// Every active clip from the graphic's own object up to the root must contain the point, so nested
// clips act as their intersection.
bool InsideClips(const Graphic* g, Vector2 screen) {
    for (const Transform* t = g->GetTransform(); t; t = t->Parent()) {
        for (auto* clip : t->Owner()->GetComponents<ClipRect>()) {
            if (clip->IsActiveAndEnabled() && !clip->ContainsScreenPoint(screen)) return false;
        }
    }
    return true;
}

}  // namespace

// ---- hit order ----

const std::vector<HitCandidate>& HitOrder() {
    InputModule& m = Module();
    UiSystem& ui = UiSystem::Current();
    std::int64_t frame = Time::FrameCount();
    // The order is rebuilt when the UI version changes and at least once in each frame that asks
    // for it. It can lag behind changes within a frame, which is why CandidateHit reads the
    // enabled and active states again.
    if (m.orderVersion == ui.version && m.orderFrame == frame) return m.order;
    m.order.clear();
    int draw = 0;
    for (Canvas* root : ui.canvases) {
        // Nested canvases are reached by Collect from their root; starting from them here as well
        // would list their graphics twice.
        if (!root->IsActiveAndEnabled() || !root->IsRoot()) continue;
        HitCandidate key;
        auto view = root->View();
        // Group 0 lies in front of group 1. A canvas meant for a camera but without a view counts
        // as an overlay, and CandidateHit likewise tests it with no view.
        key.group = (root->renderMode != RenderMode::ScreenOverlay && view) ? 1 : 0;
        key.cameraDepth = view ? view->depth : 0;
        key.sortingLayer = root->sortingLayer;
        key.sortingOrder = root->sortingOrder;
        key.root = root;
        Collect(root->GetTransform(), root, key, m.order, draw);
    }
    // The negated keys put the highest values first. Two graphics equal in all else, with draw
    // indexes 3 and 7, compare as -3 and -7, so the later drawn 7 comes first.
    std::stable_sort(m.order.begin(), m.order.end(), [](const HitCandidate& a, const HitCandidate& b) {
        return std::make_tuple(a.group, -a.cameraDepth, -a.sortingLayer, -a.sortingOrder, -a.drawIndex) <
               std::make_tuple(b.group, -b.cameraDepth, -b.sortingLayer, -b.sortingOrder, -b.drawIndex);
    });
    m.orderVersion = ui.version;
    m.orderFrame = frame;
    return m.order;
}

bool CandidateHit(const HitCandidate& c, Vector2 screen, Vector3* world) {
    const Graphic* g = c.graphic;
    if (!g->IsAlive() || !g->raycastTarget || !g->IsActiveAndEnabled()) return false;
    if (!c.canvas->IsAlive() || !c.canvas->IsActiveAndEnabled() || !c.root->IsAlive()) return false;
    // The geometry first: most candidates miss, and the walks up the tree below cost more.
    UiRect* r = g->RectTransform();
    if (!r) return false;
    // A rect scaled to nothing covers no point: its singular inverse would take every point into it.
    const Vector3 scale = r->LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    Vector3 w;
    if (c.root->renderMode == RenderMode::ScreenOverlay) {
        if (!ScreenToPlane(nullptr, screen, *r, w)) return false;
    } else {
        auto view = c.root->View();
        if (!ScreenToPlane(view ? &*view : nullptr, screen, *r, w)) return false;
    }
    // The test is made in the rect's local space, so a rotated or scaled rect is hit by its true
    // shape.
    Vector3 local = r->InverseTransformPoint(w);
    if (!r->GetRect().Contains({local.x, local.y})) return false;
    // The hit tester is looked for on the nearest canvas, not the root, so a nested canvas needs
    // one of its own to receive the pointer.
    if (!HasLiveHitTester(c.canvas) || !FadeGroup::BlocksPointerOf(g->Owner()) || !InsideClips(g, screen)) return false;
    // Written only on a hit; after a miss the caller's value is unchanged.
    if (world) *world = w;
    return true;
}

// ---- collider testers ----

void ColliderHitTester::SetQuery(Query query) { Module().query = std::move(query); }

std::vector<ColliderHit> ColliderHitTester::HitTest(Vector2 screen) const {
    auto& m = Module();
    const Camera* cam = EffectiveCamera();
    std::vector<ColliderHit> hits;
    // The query is shared by the runtime's testers and replaces the physics raycast entirely. It
    // is also called when there is no camera, so it must accept a null one.
    if (m.query) {
        hits = m.query(cam, screen);
    } else if (cam && cam->IsActiveAndEnabled()) {
        for (const RaycastHit& h : Physics::RaycastAll(cam->ScreenPointToRay(screen), cam->farClipPlane)) {
            if (Collider* c = h.collider.TryGet()) hits.push_back({c->Owner(), h.point, h.distance});
        }
    }
    // Nearest first; HitTestAll relies on this order when it numbers the hits.
    std::stable_sort(hits.begin(), hits.end(), [](const ColliderHit& a, const ColliderHit& b) { return a.distance < b.distance; });
    return hits;
}

const Camera* ColliderHitTester::EffectiveCamera() const {
    // An assigned camera wins over one on the tester's own object.
    if (const Camera* c = camera.TryGet()) return c;
    return GetComponent<Camera>();
}

float ColliderHitTester::Depth() const {
    const Camera* c = EffectiveCamera();
    return c ? c->depth : 0;
}

void ColliderHitTester::OnEnabled() {
    auto& m = Module();
    // The check keeps a tester from being listed twice, which would double its hits.
    if (std::find(m.testers.begin(), m.testers.end(), this) == m.testers.end()) m.testers.push_back(this);
}
void ColliderHitTester::OnDisabled() { std::erase(Module().testers, this); }

// ---- UiInput ----

UiInput* UiInput::Current() {
    // Only looks the module up, so asking for the current system without a runtime gives null,
    // whereas Module() requires one.
    InputModule* m = Runtime::FindCurrent<InputModule>();
    return m ? m->Current() : nullptr;
}

void UiInput::OnEnabled() {
    auto& m = Module();
    if (std::find(m.systems.begin(), m.systems.end(), this) == m.systems.end()) m.systems.push_back(this);
}

void UiInput::OnDisabled() {
    // Hovered objects get their Exit before the system leaves the list, so none of them stays in
    // its hovered state.
    ClearPointers();
    std::erase(Module().systems, this);
}

void UiInput::ClearPointers() {
    for (auto& [id, d] : pointers_) {
        for (auto& h : d.hovered) pointer::Execute(h.TryGet(), PointerEventKind::Exit, d);
    }
    pointers_.clear();
    colliderOver_.clear();
    colliderPressed_.clear();
}

std::vector<HitResult> UiInput::HitTestAll(Vector2 screen) const {
    // Puts UI and collider hits on one scale. The index keeps the order within a source: the place
    // in HitOrder for UI, and numbers after all of those for colliders.
    struct Ranked {
        HitResult hit;
        int group;
        float depth;
        int kind;  // 0 UI, 1 collider
        std::size_t index;
    };
    std::vector<Ranked> ranked;
    const auto& order = HitOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        Vector3 world;
        if (!CandidateHit(order[i], screen, &world)) continue;
        HitResult h;
        h.object = order[i].graphic->Owner();
        h.graphic = order[i].graphic;
        h.worldPoint = world;
        ranked.push_back({h, order[i].group, order[i].cameraDepth, 0, i});
    }
    std::size_t n = order.size();
    for (ColliderHitTester* t : Module().testers) {
        if (!t->IsActiveAndEnabled()) continue;
        float depth = t->Depth();
        for (const ColliderHit& c : t->HitTest(screen)) {
            if (!c.object || !c.object->ActiveInHierarchy()) continue;
            HitResult h;
            h.object = c.object;
            h.worldPoint = c.point;
            h.distance = c.distance;
            // Colliders share group 1 with camera canvases, so overlays stay in front of them.
            // With 12 UI candidates the first collider hit gets index 12 and the next 13.
            ranked.push_back({h, 1, depth, 1, n++});
        }
    }
    // Within a group the higher camera depth wins, and at equal depth UI comes before colliders. A
    // collider seen by a camera of depth 5 thus beats a canvas of depth 1 but loses to a canvas of
    // depth 5.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return std::make_tuple(a.group, -a.depth, a.kind, a.index) < std::make_tuple(b.group, -b.depth, b.kind, b.index);
    });
    std::vector<HitResult> out;
    out.reserve(ranked.size());
    for (auto& r : ranked) out.push_back(r.hit);
    return out;
}

HitResult UiInput::HitTestTop(Vector2 screen) const {
    // With no testers the first hit in HitOrder is also the first of HitTestAll, as both sort by
    // group, depth and then index. A change to one sort must keep this true.
    if (Module().testers.empty()) {
        // The common case: the first UI candidate that takes the point.
        for (const HitCandidate& c : HitOrder()) {
            Vector3 world;
            if (CandidateHit(c, screen, &world)) {
                HitResult h;
                h.object = c.graphic->Owner();
                h.graphic = c.graphic;
                h.worldPoint = world;
                return h;
            }
        }
        return {};
    }
    auto all = HitTestAll(screen);
    return all.empty() ? HitResult{} : all.front();
}

// Reads the hit stored when the pointer was last processed and makes no new test. An unknown
// pointer, such as a finger already lifted, gives false, and so does a collider hit.
bool UiInput::IsPointerOverUi(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return false;
    const HitResult& h = it->second.currentHit;
    return h.IsValid() && h.graphic != nullptr;
}

void UiInput::SetSelectedObject(SceneObject* object) {
    SceneObject* old = selected_.TryGet();
    if (old == object) return;
    // Set before the callbacks run, so a handler that asks sees the new selection, and one that
    // selects the same object again returns at once.
    selected_ = Ref<SceneObject>(object);
    if (old) {
        for (auto* s : old->GetComponents<Component>()) {
            if (auto* h = dynamic_cast<SelectHandler*>(s); h && s->IsActiveAndEnabled()) h->OnDeselect();
        }
    }
    if (object) {
        for (auto* s : object->GetComponents<Component>()) {
            if (auto* h = dynamic_cast<SelectHandler*>(s); h && s->IsActiveAndEnabled()) h->OnSelect();
        }
    }
}

const PointerData* UiInput::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // A finger's entry is erased once its release is processed, so callers should not keep this
    // pointer across frames.
    return it == pointers_.end() ? nullptr : &it->second;
}

void UiInput::Process() {
    if (!IsActiveAndEnabled()) return;
    // Fingers.
    int touches = Input::TouchCount();
    for (int i = 0; i < touches; ++i) {
        engine::Touch t = Input::GetTouch(i);
        PointerData& d = pointers_[t.fingerId];
        d.pointerId = t.fingerId;
        bool pressed = t.phase == TouchPhase::Began;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // A new finger starts where it lands, so its first delta is zero.
        if (pressed) d.position = t.position;
        ProcessPointer(d, t.position, pressed, released, true);
        // Erased only after the release events, which still need the entry.
        if (released) pointers_.erase(t.fingerId);
    }
    // The mouse, on hosts that have one.
    if (!App::IsMobile()) {
        Vector3 p = Input::MousePosition();
        PointerData& d = pointers_[kMousePointer];
        d.pointerId = kMousePointer;
        ProcessPointer(d, {p.x, p.y}, Input::MouseButtonDown(0), Input::MouseButtonUp(0), false);
        Vector2 scroll = Input::MouseScrollDelta();
        if (scroll.x != 0 || scroll.y != 0) {
            // Must follow ProcessPointer, which clears the scroll delta and finds the object under
            // the mouse.
            d.scrollDelta = scroll;
            d.Reset();
            pointer::ExecuteHierarchy(d.currentHit.Object(), PointerEventKind::Scroll, d);
        }
    }
}

void UiInput::ProcessPointer(PointerData& d, Vector2 position, bool pressed, bool released, bool touch) {
    // Taken before the stored position is overwritten, which would make it zero.
    d.delta = position - d.position;
    d.position = position;
    d.scrollDelta = {};
    d.currentHit = HitTestTop(position);
    SceneObject* over = d.currentHit.Object();
    // If both flags are set in one frame the press runs first, so the release finds a press target
    // and can still click.
    if (pressed) Press(d, over, touch);
    if (released) Release(d, over, touch);
    ColliderHooks(d, pressed, released);
    // Release has already taken a lifted finger out of its hover chain; going on would enter the
    // object again.
    if (touch && released) return;
    EnterExit(d, over);
    Drag(d);
}

void UiInput::Press(PointerData& d, SceneObject* over, bool touch) {
    d.Reset();
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pressHit = d.currentHit;
    // A press elsewhere drops the selection unless it lands on what is selected.
    SceneObject* selectable = nullptr;
    // Finds the nearest object up the parents with an active select handler.
    for (Transform* t = over ? over->GetTransform() : nullptr; t && !selectable; t = t->Parent()) {
        for (auto* c : t->Owner()->GetComponents<Component>()) {
            if (dynamic_cast<SelectHandler*>(c) && c->IsActiveAndEnabled()) {
                selectable = t->Owner();
                break;
            }
        }
    }
    // This only clears the selection. Selecting the new object is left to its handlers.
    if (selectable != selected_.TryGet()) SetSelectedObject(nullptr);
    // A finger does not hover before it lands, so Enter is sent here to come before Down.
    if (touch) EnterExit(d, over);

    SceneObject* target = pointer::ExecuteHierarchy(over, PointerEventKind::Down, d);
    // With no Down handler, the click handler becomes the press target, since Release clicks only
    // the object that took the press.
    if (!target) target = pointer::HandlerOf(over, PointerEventKind::Click);
    float now = Time::UnscaledNow();
    if (target && target == d.pressTarget.TryGet() && now - d.clickTime < kDoubleClickSeconds) ++d.clickCount;
    else d.clickCount = 1;
    d.clickTime = now;
    d.pressTarget = Ref<SceneObject>(target);
    d.rawPressTarget = Ref<SceneObject>(over);
    SceneObject* drag = pointer::HandlerOf(over, PointerEventKind::Drag);
    d.dragTarget = Ref<SceneObject>(drag);
    // Sent before any movement, so a handler can still turn off the drag threshold that was set to
    // true above for this press.
    if (drag) pointer::Execute(drag, PointerEventKind::InitDrag, d);
}

void UiInput::Release(PointerData& d, SceneObject* over, bool touch) {
    // Up, click, drop, end-drag.
    SceneObject* pressed = d.pressTarget.TryGet();
    SceneObject* drag = d.dragTarget.TryGet();
    // True only after BeginDrag has been sent, so an EndDrag here always follows a BeginDrag.
    const bool endDrag = drag && d.dragging;
    d.Reset();
    // The flag chooses whether the drag ends before or after Up and Click. In both cases Drop
    // comes before EndDrag, while the data still names the drag target.
    if (endDrag && endDragBeforeUp) {
        pointer::ExecuteHierarchy(over, PointerEventKind::Drop, d);
        pointer::Execute(drag, PointerEventKind::EndDrag, d);
    }
    if (pressed) pointer::Execute(pressed, PointerEventKind::Up, d);
    SceneObject* clickHandler = pointer::HandlerOf(over, PointerEventKind::Click);
    // A click needs the press target to be the nearest click handler under the release point too,
    // and no drag to have begun since the press.
    if (pressed && pressed == clickHandler && d.eligibleForClick) pointer::Execute(pressed, PointerEventKind::Click, d);
    if (endDrag && !endDragBeforeUp) {
        pointer::ExecuteHierarchy(over, PointerEventKind::Drop, d);
        pointer::Execute(drag, PointerEventKind::EndDrag, d);
    }
    // Cleared only now, so the handlers above could still read the press and drag state.
    d.eligibleForClick = false;
    d.pressTarget = nullptr;
    d.rawPressTarget = nullptr;
    d.dragging = false;
    d.dragTarget = nullptr;
    if (touch) EnterExit(d, nullptr);
}

void UiInput::Drag(PointerData& d) {
    SceneObject* drag = d.dragTarget.TryGet();
    if (!drag) return;
    if (!d.dragging) {
        Vector2 moved = d.position - d.pressPosition;
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 <
        // 100 and waits, while (6, 8) gives 100 and starts the drag.
        if (d.useDragThreshold && moved.sqrMagnitude() < dragThreshold * dragThreshold) return;
        d.Reset();
        pointer::Execute(drag, PointerEventKind::BeginDrag, d);
        // Set after the call, so a BeginDrag handler still sees it as false.
        d.dragging = true;
    }
    // Once dragging, a different press target is released and no click follows.
    SceneObject* pressed = d.pressTarget.TryGet();
    // For example, a button pressed inside a scroll view gets its Up as soon as the view starts to
    // drag. If one object has both roles it keeps the press and gets its Up on release.
    if (pressed && pressed != drag) {
        d.Reset();
        pointer::Execute(pressed, PointerEventKind::Up, d);
        d.pressTarget = nullptr;
        d.rawPressTarget = nullptr;
    }
    d.eligibleForClick = false;
    // The delta is this frame's movement, not the distance from the press. A pointer held still
    // sends no Drag, and BeginDrag and the first Drag can fall in the same frame.
    if (d.delta.x != 0 || d.delta.y != 0) {
        d.Reset();
        pointer::Execute(drag, PointerEventKind::Drag, d);
    }
}

void UiInput::EnterExit(PointerData& d, SceneObject* over) {
    SceneObject* current = d.enterTarget.TryGet();
    // With either end missing there is no shared parent, so the whole old chain leaves. If there
    // is a new object, its whole chain then enters below.
    if (!over || !current) {
        for (auto& h : d.hovered) pointer::Execute(h.TryGet(), PointerEventKind::Exit, d);
        d.hovered.clear();
        if (!over) {
            d.enterTarget = nullptr;
            return;
        }
    }
    if (current == over) return;
    // The nearest object that is on both chains; objects below it leave or enter.
    Transform* common = nullptr;
    // Moving from one child of a panel to another makes the panel the common object: the first
    // child exits, the second enters, and the panel gets neither event. Moving from a child to the
    // panel itself only exits the child.
    if (current) {
        for (Transform* t = current->GetTransform(); t && !common; t = t->Parent()) {
            if (over->GetTransform() == t || over->GetTransform()->IsChildOf(t)) common = t;
        }
        for (Transform* t = current->GetTransform(); t && t != common; t = t->Parent()) {
            SceneObject* o = t->Owner();
            pointer::Execute(o, PointerEventKind::Exit, d);
            // Also drops references to objects that no longer exist.
            d.hovered.erase(std::remove_if(d.hovered.begin(), d.hovered.end(),
                                           [&](const Ref<SceneObject>& r) { return r.TryGet() == o || !r.TryGet(); }),
                            d.hovered.end());
        }
    }
    d.enterTarget = Ref<SceneObject>(over);
    std::vector<Ref<SceneObject>> entered;
    for (Transform* t = over->GetTransform(); t && t != common; t = t->Parent()) {
        pointer::Execute(t->Owner(), PointerEventKind::Enter, d);
        entered.emplace_back(t->Owner());
    }
    // The chain stays ordered from the hovered object up, so leaving exits from the bottom.
    d.hovered.insert(d.hovered.begin(), entered.begin(), entered.end());
}

void UiInput::ColliderHooks(PointerData& d, bool pressed, bool released) {
    // A UI graphic in front hides the collider, so the pointer counts as over no collider.
    SceneObject* hit = d.currentHit.graphic ? nullptr : d.currentHit.Object();
    auto each = [](SceneObject* o, auto&& f) {
        if (!o || !o->ActiveInHierarchy()) return;
        for (auto* c : o->GetComponents<Component>()) {
            if (auto* h = dynamic_cast<ColliderPointerHooks*>(c); h && c->IsActiveAndEnabled()) f(*h);
        }
    };
    SceneObject* was = colliderOver_[d.pointerId].TryGet();
    if (was != hit) {
        // The old collider is left before the new one is entered; either may be null, which the
        // helper ignores.
        each(was, [](ColliderPointerHooks& h) { h.OnPointerLeaveCollider(); });
        each(hit, [](ColliderPointerHooks& h) { h.OnPointerEnterCollider(); });
        colliderOver_[d.pointerId] = Ref<SceneObject>(hit);
    }
    if (pressed && hit) {
        colliderPressed_[d.pointerId] = Ref<SceneObject>(hit);
        each(hit, [](ColliderPointerHooks& h) { h.OnPointerPressCollider(); });
    }
    if (released) {
        // Goes to the collider that took the press, even when the pointer has since moved off it.
        // If the press hit no collider, nothing is called.
        each(colliderPressed_[d.pointerId].TryGet(), [](ColliderPointerHooks& h) { h.OnPointerReleaseCollider(); });
        colliderPressed_.erase(d.pointerId);
        // A lifted finger is no longer over anything, so Leave follows Release. The mouse stays
        // where it is and keeps its hover.
        if (d.pointerId != kMousePointer) {
            each(colliderOver_[d.pointerId].TryGet(), [](ColliderPointerHooks& h) { h.OnPointerLeaveCollider(); });
            colliderOver_.erase(d.pointerId);
        }
    }
}

}  // namespace engine
