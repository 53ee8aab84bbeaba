/*
 * Turns pointer positions into values and values into anchors, for sliders and scrollbars. A drag
 * goes through NormalizedAlong on the track, then a setter that clamps, stores, redraws and
 * notifies, in that order, so listeners read the new value and see the moved handle. Direction
 * matters only in the helpers that read the pointer and place the anchors; stored values do not
 * depend on it.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

// Anchors that cover [from, to] of the parent along the direction's axis.
void SpanAnchors(UiRect* r, SliderDirection d, float from, float to) {
    Vector2 amin = r->AnchorMin(), amax = r->AnchorMax();
    if (Reversed(d)) {
        // Mirrors the span and swaps its ends so the minimum stays below the maximum: 0 to 0.2
        // becomes 0.8 to 1.
        float f = 1 - to, t = 1 - from;
        from = f;
        to = t;
    }
    if (Vertical(d)) {
        amin.y = from;
        amax.y = to;
    } else {
        amin.x = from;
        amax.x = to;
    }
    r->SetAnchorMin(amin);
    r->SetAnchorMax(amax);
}

// Anchors are fractions of the parent, so the pointer is measured on that same parent; without a
// rect parent the control's own rect serves.
UiRect* Track(UiRect* handleOrFill, UiRect* self) {
    Transform* p = handleOrFill ? handleOrFill->Parent() : nullptr;
    return p && p->AsUiRect() ? p->AsUiRect() : self;
}
}  // namespace

// On failure out is left untouched. A rect from -100 with width 200 and a local x of 50 gives
// 0.75, or 0.25 when reversed.
bool NormalizedAlong(UiRect* rect, SliderDirection direction, Vector2 screen, float& out) {
    Canvas* canvas = rect ? GetComponentInParentCanvas(rect->Owner()) : nullptr;
    if (!canvas) return false;
    Vector3 world;
    if (!canvas->ScreenToWorld(screen, *rect, world)) return false;
    Vector3 local = rect->InverseTransformPoint(world);
    Rect r = rect->GetRect();
    float n = Vertical(direction) ? (r.height != 0 ? (local.y - r.y) / r.height : 0)
                                  : (r.width != 0 ? (local.x - r.x) / r.width : 0);
    n = Mathf::Clamp01(n);
    out = Reversed(direction) ? 1 - n : n;
    return true;
}

float Slider::ClampValue(float v) const {
    // Sorted, so a minimum above the maximum still gives a usable range.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = Mathf::Round(v);
    return v;
}

float Slider::GetValue() const { return wholeNumbers ? Mathf::Round(value) : value; }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    float c = ClampValue(v);
    // Compares after clamping, so pushing past an end the value already sits at is silent.
    if (c == value) return;
    value = c;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const {
    if (minValue == maxValue) return 0;
    return Mathf::InverseLerp(minValue, maxValue, GetValue());
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(minValue, maxValue, n)); }

void Slider::SetMinValue(float v) {
    if (minValue == v) return;
    minValue = v;
    Set(value, true);
    // Set skips the redraw when the value still fits, yet its fraction has changed: 5 in 0..10
    // sits at 0.5, but at 0.75 once the minimum is -10.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (maxValue == v) return;
    maxValue = v;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    if (wholeNumbers == on) return;
    wholeNumbers = on;
    Set(value, true);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    if (UiRect* f = fillRect.TryGet()) {
        SpanAnchors(f, direction, 0, n);
        f->SetSizeDelta({0, 0});
        f->SetAnchoredPosition({0, 0});
    }
    // Both anchors meet at one point, so the handle keeps its own size along the axis.
    if (UiRect* h = handleRect.TryGet()) SpanAnchors(h, direction, n, n);
}

void Slider::FollowPointer(const PointerData& d) {
    UiRect* track = Track(handleRect.TryGet() ? handleRect.TryGet() : fillRect.TryGet(), GetTransform()->AsUiRect());
    float n = 0;
    if (NormalizedAlong(track, direction, d.position, n)) SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerData& d) {
    Selectable::OnPointerDown(d);
    if (d.button == 0 && IsActiveAndEnabled() && IsInteractable()) FollowPointer(d);
}

void Slider::OnDrag(PointerData& d) {
    if (d.button == 0 && IsActiveAndEnabled() && IsInteractable()) FollowPointer(d);
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    // The fields can be written directly before this, so the value is brought into range here,
    // without notifying.
    value = ClampValue(value);
    UpdateVisuals();
}

void Scrollbar::SetValue(float v) {
    v = Mathf::Clamp01(v);
    if (v == value) return;
    value = v;
    UpdateVisuals();
    onValueChanged.Invoke(value);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    value = Mathf::Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::SetSize(float s) {
    size = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (UiRect* h = handleRect.TryGet()) {
        // Value moves the handle over the free part of the track only: 0.5 with size 0.2 spans 0.4
        // to 0.6, and 1 ends exactly at 1.
        float start = value * (1 - size);
        SpanAnchors(h, direction, start, start + size);
    }
}

void Scrollbar::OnDrag(PointerData& d) {
    if (d.button != 0 || !IsActiveAndEnabled() || !IsInteractable()) return;
    float n = 0;
    UiRect* track = Track(handleRect.TryGet(), GetTransform()->AsUiRect());
    // The inverse of UpdateVisuals, with the handle centred on the pointer. A size of 1 leaves no
    // travel and would divide by zero, so it gives 0.
    if (NormalizedAlong(track, direction, d.position, n)) SetValue(size < 1 ? Mathf::Clamp01((n - size / 2) / (1 - size)) : 0);
}

}  // namespace engine
