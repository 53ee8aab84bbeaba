/*
 * Scrolls a content rect inside a view rect by drag, wheel, inertia and elastic pull-back. The
 * start of a drag stores where pointer and content were, each drag event places the content from
 * those two, and the late frame turns the movement into velocity, then glides or springs back
 * after release. These paths share Offset, the correction back to the view's edges in the view's
 * local space. Listeners are called through Notify, which stays silent while the normalized
 * position is unchanged.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Turns a pull past the edge into a shorter one that approaches viewSize without reaching it: 100
// past the edge of a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5. The result keeps the sign
// of the pull.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

// Moves current towards target like a critically damped spring, with e approximating exp(-x) and
// velocity carried between calls. From 0 to 10 at rest, with smoothTime 0.2 and dt 0.1, x is 1, e
// about 0.368 and the result about 2.63. dt must be above 0. A step past the target lands on it
// with zero velocity.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}
}  // namespace

UiRect* ScrollView::View() const {
    UiRect* v = viewport.TryGet();
    return v ? v : GetTransform()->AsUiRect();
}

Rect ScrollView::ViewBounds() const {
    UiRect* v = View();
    return v ? v->GetRect() : Rect();
}

Rect ScrollView::ContentBounds() const {
    UiRect* c = content.TryGet();
    UiRect* v = View();
    if (!c || !v) return {};
    auto corners = c->GetWorldCorners();
    float x0 = Mathf::Infinity, y0 = Mathf::Infinity, x1 = Mathf::NegativeInfinity, y1 = Mathf::NegativeInfinity;
    for (auto w : corners) {
        Vector3 p = v->InverseTransformPoint(w);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// How far the content must move to sit inside the view, after moving by delta.
Vector2 ScrollView::Offset(Vector2 delta) const {
    Rect cb = ContentBounds(), vb = ViewBounds();
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    auto axis = [](float cmin, float cmax, float vmin, float vmax, float d) {
        cmin += d;
        cmax += d;
        float size = cmax - cmin, view = vmax - vmin;
        // A content smaller than the view keeps to its top or left, like a list.
        if (size < view) return 0.0f;
        if (cmin > vmin) return vmin - cmin;
        if (cmax < vmax) return vmax - cmax;
        return 0.0f;
    };
    // With a view of 0 to 100 and content of 0 to 300, a delta of 20 gives -20; a delta of -250
    // leaves the content's end at 50 and gives 50.
    if (horizontal) offset.x = axis(cb.xMin(), cb.xMax(), vb.xMin(), vb.xMax(), delta.x);
    if (vertical) offset.y = axis(cb.yMin(), cb.yMax(), vb.yMin(), vb.yMax(), delta.y);
    // Smaller content: pin it to the view's top-left.
    if (horizontal && cb.width < vb.width) offset.x = vb.xMin() - (cb.xMin() + delta.x);
    if (vertical && cb.height < vb.height) offset.y = vb.yMax() - (cb.yMax() + delta.y);
    return offset;
}

void ScrollView::SetContentPosition(Vector2 anchored) {
    UiRect* c = content.TryGet();
    if (!c) return;
    Vector2 now = c->AnchoredPosition();
    if (!horizontal) anchored.x = now.x;
    if (!vertical) anchored.y = now.y;
    if (anchored.x != now.x || anchored.y != now.y) c->SetAnchoredPosition(anchored);
}

bool ScrollView::LocalPoint(Vector2 screen, Vector2& local) const {
    UiRect* v = View();
    Canvas* canvas = v ? GetComponentInParentCanvas(v->Owner()) : nullptr;
    if (!canvas) return false;
    Vector3 world;
    if (!canvas->ScreenToWorld(screen, *v, world)) return false;
    Vector3 l = v->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

void ScrollView::Notify() {
    Vector2 p = NormalizedPosition();
    if (p.x == lastNotified_.x && p.y == lastNotified_.y) return;
    lastNotified_ = p;
    onValueChanged.Invoke(p);
}

// Gives 0 when the low edges meet and 1 when the high edges meet, so y = 1 is the top. Content
// from -50 to 250 in a view of 0 to 100 gives 50 / 200 = 0.25. Content that fits has no range to
// divide by and gives 0 or 1.
Vector2 ScrollView::NormalizedPosition() {
    Rect cb = ContentBounds(), vb = ViewBounds();
    auto axis = [](float cmin, float csize, float vmin, float vsize) {
        if (csize <= vsize) return cmin > vmin ? 1.0f : 0.0f;
        return (vmin - cmin) / (csize - vsize);
    };
    return {axis(cb.xMin(), cb.width, vb.xMin(), vb.width), axis(cb.yMin(), cb.height, vb.yMin(), vb.height)};
}

void ScrollView::SetNormalizedPosition(Vector2 p) {
    UiRect* c = content.TryGet();
    if (!c) return;
    Rect cb = ContentBounds(), vb = ViewBounds();
    Vector2 pos = c->AnchoredPosition();
    // Reverses NormalizedPosition: finds where the low edge belongs and moves by the difference.
    // An axis whose content fits stays put.
    if (cb.width > vb.width) pos.x += (vb.xMin() - p.x * (cb.width - vb.width)) - cb.xMin();
    if (cb.height > vb.height) pos.y += (vb.yMin() - p.y * (cb.height - vb.height)) - cb.yMin();
    c->SetAnchoredPosition(pos);
    Notify();
}

void ScrollView::SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, NormalizedPosition().y}); }
void ScrollView::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }

void ScrollView::OnInitializePotentialDrag(PointerData& d) {
    if (d.button == 0) velocity_ = {};
}

void ScrollView::OnBeginDrag(PointerData& d) {
    if (d.button != 0 || !IsActiveAndEnabled() || !content.TryGet()) return;
    // dragging_ is set only once both starting points can be stored, so OnDrag does not work from
    // an old pair.
    if (!LocalPoint(d.position, pointerStart_)) return;
    contentStart_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(PointerData& d) {
    if (!dragging_ || d.button != 0 || !IsActiveAndEnabled() || !content.TryGet()) return;
    Vector2 local;
    if (!LocalPoint(d.position, local)) return;
    // Counted from the start of the drag, not from the last event, so corrections at the edge do
    // not add up.
    Vector2 pos = contentStart_ + (local - pointerStart_);
    Vector2 offset = Offset(pos - content->AnchoredPosition());
    pos += offset;
    // pos now rests on the edge; Elastic lets it go past by the damped amount.
    if (movementType == MovementType::Elastic) {
        Rect vb = ViewBounds();
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, vb.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, vb.height);
    }
    SetContentPosition(pos);
}

void ScrollView::OnEndDrag(PointerData& d) {
    if (d.button == 0) dragging_ = false;
}

void ScrollView::OnScroll(PointerData& d) {
    if (!IsActiveAndEnabled() || !content.TryGet()) return;
    Vector2 delta = d.scrollDelta;
    delta.y *= -1;
    if (vertical && !horizontal) {
        // A view with one axis follows the stronger component: a scrollDelta of (3, 1) on a
        // vertical view ends as y = 3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 pos = content->AnchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) pos += Offset(pos - content->AnchoredPosition());
    SetContentPosition(pos);
    Notify();
}

void ScrollView::OnLateFrame(float) {
    UiRect* c = content.TryGet();
    if (!c) return;
    float dt = Time::UnscaledDelta();
    Vector2 offset = Offset({});
    // A remaining offset is enough to enter, so content out of bounds returns even from rest. The
    // dt check also protects the division in SmoothDamp.
    if (!dragging_ && dt > 0 && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
        Vector2 pos = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            float& p = axis == 0 ? pos.x : pos.y;
            float off = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && off != 0) {
                p = SmoothDamp(p, p + off, v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power makes the decay independent of the frame rate: a rate of 0.25 halves v
                // over 0.5 seconds. Below 1 the speed drops to zero, which ends the glide.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vector2 clampOffset = Offset(pos - c->AnchoredPosition());
            pos += clampOffset;
        }
        SetContentPosition(pos);
    }
    if (dragging_ && inertia && dt > 0 && hasPrev_) {
        Vector2 now = c->AnchoredPosition();
        Vector2 v = (now - prevPosition_) * (1 / dt);
        // Blends in the latest speed to even out jumps: at dt = 0.02 a move of 5 units means 250
        // per second, and a fifth of the gap is taken.
        velocity_ = Vector2::Lerp(velocity_, v, dt * 10);
    }
    prevPosition_ = c->AnchoredPosition();
    hasPrev_ = true;
    Notify();
}

// Drops the drag and the glide, so neither resumes when the view is enabled again.
void ScrollView::OnDisabled() {
    dragging_ = false;
    velocity_ = {};
}

}  // namespace engine
