/*
 * Derives a UI rect's size and local position from its anchors, pivot, size delta and anchored
 * position together with the parent's rect. As these are worked out on each read, resizing a
 * parent moves and stretches its children without writing to them. The offsets are a second view
 * of the size delta and anchored position, and setters that alter the rect's shape end in
 * RectChanged, which tells the object's scripts.
 */
#include "engine/objects/UiRect.h"

#include "engine/objects/SceneObject.h"
#include "engine/runtime/World.h"

namespace engine {

Rect UiRect::ParentRect() const {
    Transform* p = Parent();
    UiRect* pr = p ? p->AsUiRect() : nullptr;
    // Without a UI parent the default Rect is used, which also ends the climb through GetRect and
    // Size.
    return pr ? pr->GetRect() : Rect();
}

Vector2 UiRect::AnchorReference() const {
    Rect pr = ParentRect();
    // The reference lies between the anchors at the pivot's fraction: with anchors 0 to 1, pivot
    // 0.25 and a parent from -500 with width 1000, x is -500 + 250 = -250.
    Vector2 anchor(anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                   anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y);
    return {pr.x + pr.width * anchor.x, pr.y + pr.height * anchor.y};
}

Vector2 UiRect::Size() const {
    Rect pr = ParentRect();
    return {pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect UiRect::GetRect() const {
    Vector2 size = Size();
    // The rect is relative to its pivot: a width of 980 with pivot 0.5 starts at -490.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector3 UiRect::LocalPosition() const {
    Vector2 reference = AnchorReference();
    // Only z comes from the stored position; x and y follow the anchors.
    return {reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, RawLocalPosition().z};
}

void UiRect::SetLocalPosition(Vector3 position) {
    Vector2 reference = AnchorReference();
    anchoredPosition_ = {position.x - reference.x, position.y - reference.y};
    ChangeLocalPositionRaw(position);
}

void UiRect::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    RectChanged();
}

void UiRect::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    RectChanged();
}

void UiRect::SetPivot(Vector2 v) {
    pivot_ = v;
    RectChanged();
}

// Moves the rect without changing its size or pivot, so scripts get no notice.
void UiRect::SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }

void UiRect::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    RectChanged();
}

Vector2 UiRect::OffsetMin() const {
    // With size delta 100, pivot 0.5 and anchored 10, the offsets are -40 and 60.
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 UiRect::OffsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void UiRect::SetOffsetMin(Vector2 v) {
    // The opposite corner must be read before the fields it is computed from are overwritten; it
    // then stays fixed while this one moves.
    Vector2 max = OffsetMax();
    sizeDelta_ = {max.x - v.x, max.y - v.y};
    anchoredPosition_ = {v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y};
    RectChanged();
}

void UiRect::SetOffsetMax(Vector2 v) {
    Vector2 min = OffsetMin();
    sizeDelta_ = {v.x - min.x, v.y - min.y};
    anchoredPosition_ = {min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y};
    RectChanged();
}

void UiRect::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = ParentRect();
    // Reverses Size(): for 500 in a parent 800 wide with anchors 0.25 to 0.75, the delta is 500 -
    // 400 = 100.
    if (axis == Axis::Horizontal) sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    RectChanged();
}

std::array<Vector3, 4> UiRect::GetWorldCorners() const {
    Rect r = GetRect();
    Matrix4x4 m = LocalToWorld();
    // Order is bottom left, top left, top right, bottom right, with y pointing up.
    return {m.MultiplyPoint3x4({r.x, r.y, 0}), m.MultiplyPoint3x4({r.x, r.y + r.height, 0}),
            m.MultiplyPoint3x4({r.x + r.width, r.y + r.height, 0}), m.MultiplyPoint3x4({r.x + r.width, r.y, 0})};
}

void UiRect::RectChanged() {
    SceneObject* o = Owner();
    // The new values are already stored; an inactive object just gets no notice of them.
    if (!o || !o->ActiveInHierarchy()) return;
    auto* w = detail::CurrentWorldOrNull();
    if (!w) return;
    // Scripts on the object hear of the change at once; layout of children follows in the layout stage.
    // Root canvases are resized every frame, so the scripts are told apart by the mark set when each
    // component was added, not by a cast.
    for (std::size_t i = 0; i < o->Components().size(); ++i) {
        // Fetched by index, with the size read again on each pass, so a hook that adds a component
        // leaves no stale iterator.
        Component* c = o->Components()[i].get();
        if (Script* s = c->AsScript(); s && s->IsActiveAndEnabled()) {
            w->Guard(c, "OnRectChanged", [&] { s->OnRectChanged(); });
        }
    }
}

}  // namespace engine
