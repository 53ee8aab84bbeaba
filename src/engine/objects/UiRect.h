#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Transform.h"

namespace engine {

// A transform with rect data for UI: anchors in the parent rect, a pivot, an anchored position and a size
// delta. The local position is the anchor reference point in the parent rect plus the anchored position;
// setting either one updates the other.
class UiRect : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);

    // Lower-left corner relative to the lower-left anchor, and upper-right relative to the upper-right.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rect in local space, relative to the pivot.
    Rect GetRect() const;
    Vector2 Size() const;
    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;
    UiRect* AsUiRect() override { return this; }

private:
    // The parent's rect in its local space; a zero rect at the origin when the parent is not a UI rect.
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    void RectChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
