#pragma once

#include "engine/events/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"

namespace engine {

class UiRect;

// A content rect moved inside a viewport by drags and the scroll wheel, with elastic or clamped edges and
// inertia. Motion after a drag is computed in the late pass on unscaled time. The drag handlers are
// public so children can forward their drags.
class ScrollView : public Script, public InitDragHandler, public BeginDragHandler, public DragHandler,
                   public EndDragHandler, public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<UiRect> content;
    Ref<UiRect> viewport;  // none: the view's own rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Signal<Vector2> onValueChanged;

    // 0 is left or bottom, 1 right or top.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerData& d) override;
    void OnBeginDrag(PointerData& d) override;
    void OnDrag(PointerData& d) override;
    void OnEndDrag(PointerData& d) override;
    void OnScroll(PointerData& d) override;
    void OnLateFrame(float) override;
    void OnDisabled() override;

private:
    UiRect* View() const;
    // The content's bounds in the viewport's space, and the viewport's rect.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    Vector2 Offset(Vector2 delta) const;
    void SetContentPosition(Vector2 anchored);
    bool LocalPoint(Vector2 screen, Vector2& local) const;
    void Notify();

    Vector2 pointerStart_, contentStart_, prevPosition_;
    Vector2 velocity_;
    bool dragging_ = false;
    bool hasPrev_ = false;
    Vector2 lastNotified_{-1e9f, -1e9f};
};

}  // namespace engine
