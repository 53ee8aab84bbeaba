/*
 * Sizes and places UI rects: groups arrange their children in a row, column or grid, and fitters
 * size their own rect. Layout::MarkDirty climbs to the outermost enclosing group and records it in
 * the UI state, and Layout::RebuildDirty later rebuilds the recorded roots that don't lie inside
 * another. A rebuild collects horizontal inputs from the leaves up, applies them from the root
 * down, then does the same vertically, so heights can depend on widths already set. The group
 * list, dirty list and spare vectors live in UiSystem and are shared between rebuilds.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

bool LiveLayoutElement(const Component* c) { return c->IsActiveAndEnabled(); }

bool IgnoresLayout(const SceneObject* o) {
    // In place: a list of the hints per child would allocate for every group each frame.
    for (const auto& c : o->Components()) {
        // Dying or disabled hints don't count, so disabling them brings the child back into its
        // group.
        if (!c->IsAlive() || c->IsDestroying()) continue;
        auto* h = dynamic_cast<const LayoutHints*>(c.get());
        if (h && LiveLayoutElement(h) && h->ignoreLayout) return true;
    }
    return false;
}

// Asks the components on the rect's object for one value. The highest priority wins and a tie goes
// to the larger value: with 80 at priority 0 and 30 and 50 at priority 1, the result is 50. A null
// rect gives 0; the fallback is returned when no component answers.
float Property(UiRect* rect, const std::function<float(const LayoutElement&)>& get, float fallback) {
    if (!rect) return 0;
    float value = fallback;
    // Starts at the lowest int so that an answer with a negative priority can still replace the
    // fallback.
    int best = INT_MIN;
    for (auto& owned : rect->Owner()->Components()) {
        Component* c = owned.get();
        auto* e = dynamic_cast<LayoutElement*>(c);
        if (!e || !c->IsAlive() || c->IsDestroying() || !LiveLayoutElement(c)) continue;
        float v = get(*e);
        // A negative value means the element has no say. It is skipped before priorities are
        // compared, so a high-priority element that is silent on this property doesn't hide a
        // lower one that answers.
        if (v < 0) continue;
        int priority = e->LayoutPriority();
        if (priority > best) {
            value = v;
            best = priority;
        } else if (priority == best && v > value) {
            value = v;
        }
    }
    return value;
}

// A vector taken from its home in the UI state for one use and handed back empty, capacity kept. A nested
// use (a rebuild inside a rebuild) finds the home empty and grows its own, which is then dropped.
template <class T>
class Borrowed {
public:
    explicit Borrowed(std::vector<T>& home) : home_(home), items_(std::move(home)) { items_.clear(); }
    ~Borrowed() {
        items_.clear();
        home_ = std::move(items_);
    }
    // Not copyable, since two copies would both hand storage back to the same home.
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;

    std::vector<T>& operator*() { return items_; }

private:
    std::vector<T>& home_;
    std::vector<T> items_;
};

// Lists parents before their children. An inactive rect drops its whole subtree, and a child
// transform that isn't a UiRect is skipped with everything below it.
void PreOrder(UiRect* rect, std::vector<UiRect*>& out) {
    if (!rect->Owner()->ActiveInHierarchy()) return;
    out.push_back(rect);
    for (Transform* child : rect->Children()) {
        if (UiRect* r = child->AsUiRect()) PreOrder(r, out);
    }
}

// Calls f on each live, enabled component that implements Interface. It walks by index and reads
// the size again at each step, so components added by a callback don't leave it with a stale
// iterator.
template <class Interface, class F>
void EachOn(UiRect* rect, F&& f) {
    auto& components = rect->Owner()->Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->IsAlive() || c->IsDestroying() || !LiveLayoutElement(c)) continue;
        if (auto* x = dynamic_cast<Interface*>(c)) f(*x, c);
    }
}

void Rebuild(UiRect* root) {
    auto& ui = UiSystem::Current();
    // A nested rebuild finds the flag already set and leaves it alone. Only the outermost call
    // clears it, through the destructor below, which also runs if a layout call throws.
    bool outer = !ui.rebuildingLayout;
    ui.rebuildingLayout = true;
    struct Reset {
        UiSystem& ui;
        bool outer;
        ~Reset() {
            if (outer) ui.rebuildingLayout = false;
        }
    } reset{ui, outer};
    Borrowed<UiRect*> borrowedOrder(ui.layoutOrderSpare_);
    std::vector<UiRect*>& order = *borrowedOrder;
    PreOrder(root, order);
    auto inputs = [&](bool horizontal) {
        // Reverse pre-order reaches children before their parents, because a group adds up sizes
        // that its children must already have worked out.
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            EachOn<LayoutElement>(*it, [&](LayoutElement& e, Component*) {
                if (horizontal) e.CalculateLayoutInputHorizontal();
                else e.CalculateLayoutInputVertical();
            });
        }
    };
    auto controllers = [&](bool horizontal) {
        // Parents come first here: a group sets the size of its child, and the child then divides
        // that size among its own children.
        for (UiRect* r : order) {
            // Self-sizing controllers before the groups that place children.
            for (int pass = 0; pass < 2; ++pass) {
                EachOn<LayoutController>(r, [&](LayoutController& lc, Component* c) {
                    // With a fitter and a group on one object, the fitter must resize the rect
                    // first, because the group reads that size to place its children.
                    bool self = dynamic_cast<SizeFitter*>(c) != nullptr;
                    if (self != (pass == 0)) return;
                    if (horizontal) lc.SetLayoutHorizontal();
                    else lc.SetLayoutVertical();
                });
            }
        }
    };
    // The order of the four passes matters. Vertical inputs may depend on final widths, as in a
    // grid that counts how many columns fit, so both horizontal passes must be finished before
    // them.
    inputs(true);
    controllers(true);
    inputs(false);
    controllers(false);
}

// A disabled group doesn't count, so MarkDirty stops climbing at a parent whose group is switched
// off.
bool HasGroup(Transform* t) {
    if (!t) return false;
    for (auto* g : t->Owner()->GetComponents<LayoutGroup>()) {
        if (LiveLayoutElement(g)) return true;
    }
    return false;
}

}  // namespace

// ---- LayoutHints ----

void LayoutHints::OnEnabled() { Layout::MarkDirty(GetTransform()->AsUiRect()); }
// Switching hints on or off changes the sizes the parent group reads, or whether it places this
// rect at all. Marking this rect is enough, as MarkDirty climbs to the group.
void LayoutHints::OnDisabled() { Layout::MarkDirty(GetTransform()->AsUiRect()); }

// ---- LayoutGroup ----

UiRect* LayoutGroup::Self() const { return GetTransform()->AsUiRect(); }

// Builds a new vector on each call. Code that runs every frame uses CollectChildren with storage
// it keeps.
std::vector<UiRect*> LayoutGroup::Children() const {
    std::vector<UiRect*> out;
    CollectChildren(out);
    return out;
}

// Replaces the contents of out with the children this group places, in sibling order. Inactive
// children, those about to be destroyed and those that ignore layout are left out; without a rect
// of its own the group has none.
void LayoutGroup::CollectChildren(std::vector<UiRect*>& out) const {
    out.clear();
    UiRect* self = Self();
    if (!self) return;
    for (Transform* t : self->Children()) {
        UiRect* r = t->AsUiRect();
        if (!r || !t->Owner()->ActiveInHierarchy() || t->IsDestroyPending() || IgnoresLayout(t->Owner())) continue;
        out.push_back(r);
    }
}

// The child list is refreshed only here, in the first pass of a rebuild. The three later passes
// reuse it, so an override must call this before it reads children_.
void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(children_); }

void LayoutGroup::SetDirty() {
    if (UiRect* r = Self(); r && Owner()->ActiveInHierarchy()) Layout::MarkDirty(r);
}

void LayoutGroup::OnEnabled() {
    auto& ui = UiSystem::Current();
    // RebuildDirty visits every entry of this list, so a group is entered once even if it is
    // enabled again while still listed.
    if (std::find(ui.groups.begin(), ui.groups.end(), this) == ui.groups.end()) ui.groups.push_back(this);
    SetDirty();
}

void LayoutGroup::OnDisabled() {
    auto& ui = UiSystem::Current();
    // The list holds plain pointers, so a group has to leave it here or RebuildDirty would go on
    // using it.
    ui.groups.erase(std::remove(ui.groups.begin(), ui.groups.end(), this), ui.groups.end());
    // This group no longer places anything, so the rect above is marked instead. MarkDirty ignores
    // null, which covers a parent that isn't a UiRect.
    if (Transform* p = GetTransform()->Parent()) Layout::MarkDirty(p->AsUiRect());
}

// The alignment values form a 3 by 3 grid read row by row: the remainder is the column and the
// quotient the row. Value 5 gives 2 * 0.5 = 1 on x (right) and 1 * 0.5 = 0.5 on y (middle).
float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Where a block of the given size starts, from the left or top edge. In a width of 100 with
// padding 10 on both sides, a centred block of 40 leaves 100 - 60 = 40 spare and starts at 10 + 20
// = 30. A block that is too large makes the surplus negative, so when centred it sticks out evenly
// on both sides.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    float available = Axis(Self()->Size(), axis);
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

// Moves the child without resizing it, by passing its current size delta back in.
void LayoutGroup::SetChildAlongAxis(UiRect* child, int axis, float pos) const {
    SetChildAlongAxis(child, axis, pos, Axis(child->SizeDelta(), axis));
}

// Both anchors go to the same edge, which makes the size delta equal to the size. The other axis
// is written back as it was read, so the horizontal and vertical passes don't disturb each other.
void LayoutGroup::SetChildAlongAxis(UiRect* child, int axis, float pos, float size) const {
    // Inset from the left edge (x) or the top edge (y) of the parent.
    Vector2 amin = child->AnchorMin(), amax = child->AnchorMax(), sd = child->SizeDelta();
    Vector2 ap = child->AnchoredPosition(), pivot = child->Pivot();
    if (axis == 0) {
        amin.x = amax.x = 0;
        sd.x = size;
        // The anchored position refers to the pivot: inset 10, size 40 and pivot 0.5 give 30,
        // which puts the left edge at 10.
        ap.x = pos + size * pivot.x;
    } else {
        amin.y = amax.y = 1;
        sd.y = size;
        // Y points up while the inset is measured down from the top, hence the minus signs. Inset
        // 10, size 20 and pivot 0.5 give -20, so the top edge lies 10 below the parent's.
        ap.y = -pos - size * (1 - pivot.y);
    }
    child->SetAnchorMin(amin);
    child->SetAnchorMax(amax);
    child->SetSizeDelta(sd);
    child->SetAnchoredPosition(ap);
}

// Stores the result of an input pass for axis 0 (x) or 1 (y). Linear layouts read these totals
// back when they place children, so input must run before placement.
void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// ---- LinearLayout ----

namespace {
struct ChildSizes {
    float min, preferred, flexible;
};

// A child whose size isn't controlled reports its current size as both minimum and preferred, and
// so never shrinks.
ChildSizes SizesOf(UiRect* child, int axis, bool controlSize, bool forceExpand) {
    ChildSizes s{};
    if (!controlSize) {
        s.min = s.preferred = Axis(child->SizeDelta(), axis);
        s.flexible = 0;
    } else {
        s.min = Layout::MinSize(child, axis);
        s.preferred = Layout::PreferredSize(child, axis);
        s.flexible = Layout::FlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their cell grows with the spare space while the child
    // keeps its size and is aligned within the cell.
    if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

float ScaleOf(UiRect* child, int axis, bool useScale) {
    if (!useScale) return 1;
    Vector3 s = child->LocalScale();
    return axis == 0 ? s.x : s.y;
}
}  // namespace

// Works out the group's own totals on one axis. Along the stacking direction children add up;
// across it the largest one decides.
void LinearLayout::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True across the stacking direction: for a vertical layout on x and for a horizontal layout
    // on y.
    bool alongOtherAxis = isVertical != (axis == 1);
    for (UiRect* child : children_) {
        ChildSizes s = SizesOf(child, axis, controlSize, forceExpand);
        float k = ScaleOf(child, axis, useScale);
        if (alongOtherAxis) {
            totalMin = std::max(s.min * k + combinedPadding, totalMin);
            totalPreferred = std::max(s.preferred * k + combinedPadding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min * k + spacing;
            totalPreferred += s.preferred * k + spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop adds a gap after every child, including the last, so one comes off. Three children
    // of 20 with spacing 5 and padding 10 in total give 10 + 75 - 5 = 80. An empty group has no
    // gap to remove.
    if (!alongOtherAxis && !children_.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetTotals(axis, totalMin, totalPreferred, totalFlexible);
}

// Places the children on one axis from the totals CalcAlongAxis stored. Across the stacking
// direction each child is handled alone; along it a running position shares out the space.
void LinearLayout::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = Axis(Self()->Size(), axis);
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    float innerSize = size - combinedPadding;
    if (alongOtherAxis) {
        for (UiRect* child : children_) {
            ChildSizes s = SizesOf(child, axis, controlSize, forceExpand);
            float k = ScaleOf(child, axis, useScale);
            // A child takes the inner size, limited by its own wishes. With size 100, inner size
            // 80 and a preferred size of 50, it gets 50, or 80 if it is flexible. It never goes
            // below its minimum, even if that overflows the padding.
            float required = Mathf::Clamp(innerSize, s.min, s.flexible > 0 ? size : s.preferred);
            float start = StartOffset(axis, required * k);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size, so alignment places it inside its cell: a child of 30
                // in a cell of 50, centred, moves by 10.
                float offsetInCell = (required - Axis(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell * k);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0;
    // Space beyond the preferred total goes to the flexible children by weight. Size 200 with a
    // preferred total of 140 and weights 1 and 2 gives 60 / 3 = 20 per unit, so they grow by 20
    // and 40.
    float surplus = size - totalPreferred_[axis];
    if (surplus > 0) {
        // With nobody to take the surplus, the whole block is aligned instead. The padding is
        // subtracted because StartOffset adds it again.
        if (totalFlexible_[axis] == 0) pos = StartOffset(axis, totalPreferred_[axis] - combinedPadding);
        else if (totalFlexible_[axis] > 0) flexibleMultiplier = surplus / totalFlexible_[axis];
    }
    float minMaxLerp = 0;
    // Between the two totals every child sits the same fraction of the way from minimum to
    // preferred: totals of 100 and 200 in a size of 150 give 0.5. Equal totals are skipped to
    // avoid dividing by zero. Below the minimum total the fraction stays 0 and the children
    // overflow.
    if (totalMin_[axis] != totalPreferred_[axis]) {
        minMaxLerp = Mathf::Clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
    }
    auto place = [&](UiRect* child) {
        ChildSizes s = SizesOf(child, axis, controlSize, forceExpand);
        float k = ScaleOf(child, axis, useScale);
        float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - Axis(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell * k);
        }
        // Scale affects only the room a child takes up, not the size written to it: a size of 40
        // at scale 0.5 advances the position by 20 plus the spacing.
        pos += childSize * k + spacing;
    };
    if (reverseArrangement) {
        // Only the order of the children flips; positions still run from the left or top edge.
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) place(*it);
    } else {
        for (UiRect* child : children_) place(child);
    }
}

void HorizontalLayout::CalculateLayoutInputHorizontal() {
    // Must come first, because it fills the child list that CalcAlongAxis walks.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayout::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayout::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayout::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

// Here x runs across the stack, so the width comes from the widest child rather than from a sum.
void VerticalLayout::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayout::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayout::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayout::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// ---- GridLayout ----

namespace {
// Division rounded up, so 7 items in lines of 3 need 3 lines. A divisor of zero or less gives 0.
int CeilDiv(int n, int d) { return d <= 0 ? 0 : n / d + (n % d > 0 ? 1 : 0); }
}  // namespace

void GridLayout::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(children_.size());
    // At least one, so a constraint count of zero or less can't become a zero divisor or an empty
    // grid line.
    int count = std::max(1, constraintCount);
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, count);
    } else {
        minColumns = 1;
        // Without a constraint the grid prefers a roughly square shape: 10 children give a root of
        // about 3.16, so 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    }
    float pad = static_cast<float>(padding.Horizontal());
    // Each column counts a cell and a gap, then the extra gap comes off: 3 columns of 50 with
    // spacing 10 give 180 - 10 = 170. The flexible total is -1, the kind of negative value
    // Property treats as no answer.
    SetTotals(0, pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
              pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1);
}

void GridLayout::CalculateLayoutInputVertical() {
    int n = static_cast<int>(children_.size());
    int count = std::max(1, constraintCount);
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        // The horizontal placement pass has run by now, so this is the width the rect really gets,
        // not the one it asked for.
        float width = Self()->Size().x;
        // One gap is added to the width because the last cell needs none: 170 with cells of 50 and
        // gaps of 10 gives 180 / 60 = 3 columns. The 0.001 keeps a rounding error from losing a
        // column that fits exactly.
        int cellsX = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding.Horizontal()) +
                                                               spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        minRows = CeilDiv(n, cellsX);
    }
    float space = static_cast<float>(padding.Vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetTotals(1, space, space, -1);
}

void GridLayout::SetCellsAlongAxis(int axis) {
    int n = static_cast<int>(children_.size());
    if (axis == 0) {
        // Sizes first; positions come with the vertical pass, when both axes are known.
        for (UiRect* child : children_) {
            child->SetAnchorMin({0, 1});
            child->SetAnchorMax({0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    // The clamps below use n as their upper bound and 1 as the lower; std::clamp is undefined when
    // the upper bound is smaller.
    if (n == 0) return;
    Vector2 size = Self()->Size();
    int count = std::max(1, constraintCount);
    int cellsX = 1, cellsY = 1;
    auto fit = [&](float length, float pad, float cell, float gap) {
        // Cells that take no room fit without limit. The result is later clamped to the number of
        // children, and this test also avoids a division by zero.
        if (cell + gap <= 0) return INT_MAX;
        return std::max(1, static_cast<int>(std::floor((length - pad + gap + 0.001f) / (cell + gap))));
    };
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count;
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = count;
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = fit(size.x, static_cast<float>(padding.Horizontal()), cellSize.x, spacing.x);
        cellsY = fit(size.y, static_cast<float>(padding.Vertical()), cellSize.y, spacing.y);
    }
    // The remainder picks left (0) or right (1), the quotient top (0) or bottom (1).
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis = 0, actualX = 0, actualY = 0;
    // perMainAxis is the length of a line before it wraps. The actual counts cover only the cells
    // in use, so alignment works on the filled block: 5 children in 3 columns make a block of 3 by
    // 2, however many rows would fit.
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
    }
    Vector2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                     static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int x = 0, y = 0;
        // With lines of 3, child 4 lands at x = 1, y = 1 when rows fill first.
        if (startAxis == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Starting from the right or bottom mirrors the cell within the used block: in 3 columns,
        // column 0 becomes column 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        UiRect* child = children_[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

// ---- SizeFitter ----

void SizeFitter::SetDirty() {
    if (UiRect* r = GetTransform()->AsUiRect(); r && Owner()->ActiveInHierarchy()) Layout::MarkDirty(r);
}

// Sizes the rect from the elements on its own object, such as a group beside the fitter. The input
// pass for the same axis has to run first so that their totals are current.
void SizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    UiRect* r = GetTransform()->AsUiRect();
    if (!r || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? Layout::MinSize(r, axis) : Layout::PreferredSize(r, axis);
    r->SetSizeWithCurrentAnchors(axis == 0 ? UiRect::Axis::Horizontal : UiRect::Axis::Vertical, size);
}

// ---- Layout ----

float Layout::MinSize(UiRect* rect, int axis) {
    return axis == 0 ? Property(rect, [](const LayoutElement& e) { return e.MinWidth(); }, 0)
                     : Property(rect, [](const LayoutElement& e) { return e.MinHeight(); }, 0);
}

float Layout::PreferredSize(UiRect* rect, int axis) {
    if (axis == 0) {
        // Preferred is never less than the minimum, even when the two come from different
        // components.
        return std::max(MinSize(rect, 0), Property(rect, [](const LayoutElement& e) { return e.PreferredWidth(); }, 0));
    }
    return std::max(MinSize(rect, 1), Property(rect, [](const LayoutElement& e) { return e.PreferredHeight(); }, 0));
}

float Layout::FlexibleSize(UiRect* rect, int axis) {
    return axis == 0 ? Property(rect, [](const LayoutElement& e) { return e.FlexibleWidth(); }, 0)
                     : Property(rect, [](const LayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

// The highest priority among the elements that answer at least one size question, or 0 if there
// are none. The any flag lets a sole answer with a negative priority be returned as it is, rather
// than losing to the initial 0.
int Layout::Priority(UiRect* rect) {
    if (!rect) return 0;
    int best = 0;
    bool any = false;
    EachOn<LayoutElement>(rect, [&](LayoutElement& e, Component*) {
        bool says = e.MinWidth() >= 0 || e.PreferredWidth() >= 0 || e.FlexibleWidth() >= 0 || e.MinHeight() >= 0 ||
                    e.PreferredHeight() >= 0 || e.FlexibleHeight() >= 0;
        if (!says) return;
        best = any ? std::max(best, e.LayoutPriority()) : e.LayoutPriority();
        any = true;
    });
    return best;
}

void Layout::MarkDirty(UiRect* rect) {
    if (!rect) return;
    auto* ui = UiSystem::CurrentOrNull();
    if (!ui) return;
    // A rect inside a group is laid out by it; climb to the outermost group of a chain of groups.
    UiRect* root = rect;
    // The climb ends at the first parent without a live group. For a rect in a row that sits in a
    // column, the column's rect is marked; if the row's group is disabled, the rect itself is.
    for (Transform* p = rect->Parent(); p && HasGroup(p) && p->AsUiRect(); p = p->Parent()) root = p->AsUiRect();
    ui->MarkLayoutDirty(root);
}

// Rebuilds at once from exactly this rect, without climbing to the groups around it. A null or
// inactive rect is ignored.
void Layout::ForceRebuild(UiRect* rect) {
    if (rect && rect->Owner()->ActiveInHierarchy()) Rebuild(rect);
}

void Layout::RebuildDirty() {
    auto& ui = UiSystem::Current();
    // Groups whose children came, went, moved or changed size since the last pass.
    // A size change counts even where the group does not size its children: it moves the ones after.
    // Compared and kept in place, in storage reused from frame to frame: a frame where nothing changed
    // allocates nothing.
    auto sameSizes = [](const std::vector<UiRect*>& rects, const std::vector<Vector2>& sizes) {
        if (rects.size() != sizes.size()) return false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (rects[i]->GetRect().size() != sizes[i]) return false;
        }
        return true;
    };
    auto keepSizes = [](const std::vector<UiRect*>& rects, std::vector<Vector2>& sizes) {
        sizes.resize(rects.size());
        for (std::size_t i = 0; i < rects.size(); ++i) sizes[i] = rects[i]->GetRect().size();
    };
    std::vector<UiRect*>& now = ui.layoutChildrenScratch_;
    for (LayoutGroup* g : ui.groups) {
        g->CollectChildren(now);
        // The lists are compared as ordered pointers, so a reordered child counts as a change as
        // well as an added or removed one.
        if (now != g->lastChildren_ || !sameSizes(now, g->lastChildSizes_)) {
            g->lastChildren_.assign(now.begin(), now.end());
            g->SetDirty();
        }
    }
    if (!ui.dirtyLayouts.empty()) {
        // The marked list moves out and the spare storage takes its place, so marking goes on into storage
        // that has already grown.
        Borrowed<Ref<UiRect>> borrowedDirty(ui.dirtyLayoutsSpare_);
        std::vector<Ref<UiRect>>& dirty = *borrowedDirty;
        dirty.swap(ui.dirtyLayouts);
        Borrowed<UiRect*> borrowedRoots(ui.layoutRootsSpare_);
        std::vector<UiRect*>& roots = *borrowedRoots;
        for (auto& ref : dirty) {
            // Marks can outlive their rects, so each reference is resolved again and the
            // destroyed, dying or inactive ones are dropped.
            UiRect* r = ref.TryGet();
            if (!r || r->IsDestroyPending() || !r->Owner()->ActiveInHierarchy()) continue;
            roots.push_back(r);
        }
        for (UiRect* r : roots) {
            // A root below another marked one is skipped, because rebuilding the upper one already
            // walks through it.
            bool nested =
                std::any_of(roots.begin(), roots.end(), [&](UiRect* o) { return o != r && r->IsChildOf(o); });
            if (!nested) Rebuild(r);
        }
    }
    // Sizes the layout itself set are not changes to react to next frame.
    for (LayoutGroup* g : ui.groups) keepSizes(g->lastChildren_, g->lastChildSizes_);
    // Rebuilding may mark again (rect-change hooks); that waits for the next frame.
}

}  // namespace engine
