#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Script.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

class UiRect;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

// Overrides of an element's layout sizes; -1 leaves a size to the other elements. With ignoreLayout the
// object is left out of its parent's layout group.
class LayoutHints : public Script, public LayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }

    void OnEnabled() override;
    void OnDisabled() override;
};

// A group that places its children; it is also an element whose sizes come from them.
class LayoutGroup : public Script, public LayoutElement, public LayoutController {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }
    int LayoutPriority() const override { return 0; }

    void CalculateLayoutInputHorizontal() override;

    // Marks the group for the next layout stage.
    void SetDirty();
    // The active children that take part (not ignoring layout), in sibling order.
    std::vector<UiRect*> Children() const;
    // The same into `out`, whose storage is reused.
    void CollectChildren(std::vector<UiRect*>& out) const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnRectChanged() override { SetDirty(); }

protected:
    UiRect* Self() const;
    float AlignmentOnAxis(int axis) const;
    // Where a child of `size` starts along an axis when the group's content needs `required`.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetChildAlongAxis(UiRect* child, int axis, float pos) const;
    void SetChildAlongAxis(UiRect* child, int axis, float pos, float size) const;
    void SetTotals(int axis, float min, float preferred, float flexible);

    friend class Layout;
    std::vector<UiRect*> children_;
    std::vector<UiRect*> lastChildren_;  // as seen by the last layout stage
    std::vector<Vector2> lastChildSizes_;  // their rect sizes after it
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

// The shared part of the row and column groups.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
};

class HorizontalLayout : public LinearLayout {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayout : public LinearLayout {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class GridLayout : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
};

// Sizes its own rect to the min or preferred size of what is on it.
class SizeFitter : public Script, public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void SetDirty();

    void OnEnabled() override { SetDirty(); }
    void OnDisabled() override { SetDirty(); }
    void OnRectChanged() override { SetDirty(); }

private:
    void Fit(int axis);
};

// Layout queries and rebuilds. Sizes combine every layout element on the object: the highest priority
// with a say (>= 0) wins, ties take the largest.
class Layout {
public:
    static float MinSize(UiRect* rect, int axis);
    static float PreferredSize(UiRect* rect, int axis);
    static float FlexibleSize(UiRect* rect, int axis);
    static float MinWidth(UiRect* rect) { return MinSize(rect, 0); }
    static float MinHeight(UiRect* rect) { return MinSize(rect, 1); }
    static float PreferredWidth(UiRect* rect) { return PreferredSize(rect, 0); }
    static float PreferredHeight(UiRect* rect) { return PreferredSize(rect, 1); }
    static float FlexibleWidth(UiRect* rect) { return FlexibleSize(rect, 0); }
    static float FlexibleHeight(UiRect* rect) { return FlexibleSize(rect, 1); }
    // The highest layout priority among the elements on the object that have a say; 0 when none.
    static int Priority(UiRect* rect);

    // Marks the layout that holds this rect for the layout stage (the topmost layout group above it, or the
    // rect itself when it has a controller).
    static void MarkDirty(UiRect* rect);
    // Rebuilds the layout under the rect at once, the same way the layout stage does.
    static void ForceRebuild(UiRect* rect);
    // The layout stage: rebuilds every marked layout and every group whose children changed.
    static void RebuildDirty();
};

}  // namespace engine
