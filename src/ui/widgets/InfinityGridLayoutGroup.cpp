/*
 * Recycles a fixed pool of items under a scroll view, so that rows leaving one end are re-used at
 * the other. Setting the amount or enabling the object restarts a routine that goes on a frame
 * later: the first run records the pool's places, later runs put them back, and both then fill
 * items from index 0. After that, scroll events reach UpdateChildren, which compares the grid's
 * position with startPosition and moves at most one row per call. The children list must mirror
 * the sibling order, and realIndex is the data index the last child stands for; a move updates
 * both.
 */
#include "ui/widgets/InfinityGridLayoutGroup.h"

#include <algorithm>
#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "foundation/FLogger.h"

void InfinityGridLayoutGroup::SetAmount(int count) {
    amount = count;
    // An inactive object only keeps the count; OnEnabled starts the routine later. The routine
    // reads amount after its wait, so several calls in one frame give one fill with the last
    // count.
    if (Owner() && Owner()->ActiveInHierarchy()) StartInit();
}

void InfinityGridLayoutGroup::OnEnabled() { StartInit(); }

void InfinityGridLayoutGroup::StartInit() {
    // One initialisation at a time: a newer one supersedes a waiting one.
    if (initRoutine_.IsValid()) StopRoutine(initRoutine_);
    initRoutine_ = StartRoutine(InitChildren());
}

void InfinityGridLayoutGroup::CollectChildren() {
    // UpdateChildren takes the front as the top row and the back as the bottom row, so this must
    // run again after each change of sibling order.
    children.clear();
    for (engine::Transform* child : GetTransform()->Children()) {
        if (engine::UiRect* r = child->AsUiRect()) children.push_back(r);
    }
}

void InfinityGridLayoutGroup::Resize(float rows) {
    if (!rectTransform || !gridLayoutGroup) return;
    engine::Vector2 size = rectTransform->SizeDelta();
    // Rows count one spacing each, one more than the grid holds: an empty list would end below zero.
    size.y = std::max(size.y + rows * (gridLayoutGroup->cellSize.y + gridLayoutGroup->spacing.y), 0.0f);
    rectTransform->SetSizeDelta(size);
}

engine::Routine InfinityGridLayoutGroup::InitChildren() {
    co_await engine::NextFrame{};  // the grid layout places the pool first
    engine::Transform* self = GetTransform();
    if (!hasInit) {
        rectTransform = self->AsUiRect();
        gridLayoutGroup = GetComponent<engine::GridLayout>();
        contentSizeFitter = GetComponent<engine::SizeFitter>();
        // Left enabled, the layout and the fitter could overwrite the positions and the height set
        // here. The disabled layout still supplies cell size, spacing and column count.
        if (gridLayoutGroup) gridLayoutGroup->SetEnabled(false);
        if (contentSizeFitter) contentSizeFitter->SetEnabled(false);
        if (!rectTransform) co_return;
        gridLayoutPos = rectTransform->AnchoredPosition();
        gridLayoutSize = rectTransform->SizeDelta();
        if (engine::ScrollView* view = scrollRect.TryGet()) {
            // The listener holds a Ref and checks it on each event instead of using a raw this
            // pointer.
            engine::Ref<InfinityGridLayoutGroup> me(this);
            Own(view->onValueChanged.AddListener([me](engine::Vector2) {
                if (InfinityGridLayoutGroup* grid = me.TryGet()) grid->UpdateChildren();
            }));
        }
        for (engine::Transform* child : self->Children()) {
            engine::UiRect* r = child->AsUiRect();
            if (!r) continue;
            childsAnchoredPosition[r] = r->AnchoredPosition();
            childsSiblingIndex[r] = child->SiblingIndex();
        }
    } else {
        rectTransform->SetAnchoredPosition(gridLayoutPos);
        rectTransform->SetSizeDelta(gridLayoutSize);
        // While the list is empty UpdateChildren returns early, so nothing is recycled from
        // half-restored places.
        children.clear();
        realIndex = -1;
        // Every order first, lowest place first so no later move disturbs an earlier one; then the positions.
        std::vector<std::pair<int, engine::Transform*>> order;
        // Collected first because SetSiblingIndex reorders the very children this loop walks.
        for (engine::Transform* child : self->Children()) {
            auto it = childsSiblingIndex.find(child->AsUiRect());
            if (it != childsSiblingIndex.end()) order.emplace_back(it->second, child);
        }
        std::sort(order.begin(), order.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [index, child] : order) child->SetSiblingIndex(index);
        for (engine::Transform* child : self->Children()) {
            engine::UiRect* r = child->AsUiRect();
            auto it = r ? childsAnchoredPosition.find(r) : childsAnchoredPosition.end();
            if (it == childsAnchoredPosition.end()) {
                // An item added after the first run has no recorded place: it is logged and stays
                // where it is.
                FLogger::LogError("childsAnchoredPosition no contain " + child->Owner()->Name());
                continue;
            }
            r->SetAnchoredPosition(it->second);
        }
    }

    CollectChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->Owner()->SetActive(true);
        // trueNumber bounds this first fill: 12 items with a trueNumber of 10 get indexes 0 to 9.
        if (static_cast<int>(i) < trueNumber) UpdateChildrenCallback(static_cast<int>(i), children[i]);
    }
    startPosition = rectTransform->AnchoredPosition();
    // Counts the whole pool, filled or not: 12 items give 11.
    realIndex = static_cast<int>(children.size()) - 1;
    hasInit = true;
    for (int i = 0; i < minAmount && i < static_cast<int>(children.size()); ++i) {
        children[static_cast<std::size_t>(i)]->Owner()->SetActive(i < amount);
    }
    if (gridLayoutGroup && gridLayoutGroup->constraint == engine::GridLayout::Constraint::FixedColumnCount) {
        // Integer division drops only whole empty rows: a minAmount of 12, an amount of 7 and 3
        // columns give 5 / 3 = 1 row. A larger amount gives zero or less and leaves the height
        // alone.
        const int rows = (minAmount - amount) / std::max(gridLayoutGroup->constraintCount, 1);
        if (rows >= 1) Resize(-static_cast<float>(rows));
    }
}

void InfinityGridLayoutGroup::ScrollCallback(engine::Vector2) { UpdateChildren(); }

void InfinityGridLayoutGroup::UpdateChildrenCallback(int index, engine::Transform* item) {
    if (updateChildrenCallback) updateChildrenCallback.Invoke(index, item);
}

void InfinityGridLayoutGroup::UpdateChildren() {
    engine::Transform* self = GetTransform();
    if (self->ChildCount() < minAmount) {
        FLogger::LogError("transform.childCount  " + std::to_string(self->ChildCount()));
        return;
    }
    if (!hasInit || !rectTransform || children.empty()) return;  // not laid out yet
    const engine::Vector2 p = rectTransform->AnchoredPosition();
    engine::ScrollView* view = scrollRect.TryGet();
    if (!gridLayoutGroup || gridLayoutGroup->constraint != engine::GridLayout::Constraint::FixedColumnCount || !view) {
        startPosition = p;
        return;
    }
    const float cellHeight = gridLayoutGroup->cellSize.y;
    const float spacingY = gridLayoutGroup->spacing.y;
    // Clamped to the pool size so that the loops below stay inside children.
    const int columns = std::min(std::max(gridLayoutGroup->constraintCount, 1), static_cast<int>(children.size()));
    const int count = static_cast<int>(children.size());
    engine::Transform* viewTransform = view->GetTransform();

    if (p.y - startPosition.y > 0) {
        if (realIndex < amount - 1) {
            engine::Vector2 first = children.front()->AnchoredPosition();
            // The row must be pullNum cell heights past the view's origin before it moves: at y
            // -50, with 100-high cells and a pullNum of 3, it is tested as if at -350.
            first.y -= cellHeight * pullNum;
            const engine::Vector3 world = rectTransform->TransformPoint({first.x, first.y, 0});
            const engine::Vector3 origin = viewTransform->TransformPoint({0, 0, 0});
            if (world.y >= origin.y) {
                const float lastY = children.back()->AnchoredPosition().y;
                for (int i = 0; i < columns; ++i) {
                    engine::UiRect* child = children[static_cast<std::size_t>(i)];
                    // Taking the row left to right and appending each item keeps its column order.
                    child->SetAsLastSibling();
                    child->SetAnchoredPosition({child->AnchoredPosition().x, lastY - cellHeight - spacingY});
                    // Advances for hidden items too, so that it stays in step with the pool. With
                    // an amount of 13, a row after index 11 fills 12 and hides 13 and 14.
                    ++realIndex;
                    if (realIndex > amount - 1) {
                        child->Owner()->SetActive(false);
                    } else {
                        UpdateChildrenCallback(realIndex, child);
                    }
                }
                Resize(1);
                CollectChildren();
            }
        }
    } else if (realIndex + 1 > count) {
        const engine::UiRect* viewRect = viewTransform->AsUiRect();
        const float viewHeight = viewRect ? viewRect->GetRect().height : 0.0f;
        const engine::Vector3 lowerEdge = viewTransform->TransformPoint({0, -viewHeight - spacingY, 0});
        engine::Vector2 last = children.back()->AnchoredPosition();
        const engine::Vector3 world = rectTransform->TransformPoint({last.x, last.y, 0});
        if (world.y < lowerEdge.y) {
            const float firstY = children.front()->AnchoredPosition().y;
            int skipped = 0;
            for (int i = 0; i < columns; ++i) {
                // Taken from the back, each item becoming the first sibling, so the row ends up in
                // its old order. With realIndex 14 and 12 items the indexes are 2, 1, 0.
                engine::UiRect* child = children[static_cast<std::size_t>(count - 1 - i)];
                child->SetAsFirstSibling();
                child->SetAnchoredPosition({child->AnchoredPosition().x, firstY + cellHeight + spacingY});
                // The item may have been hidden when it was moved past the end of the data.
                child->Owner()->SetActive(true);
                const int index = realIndex - count - i;
                if (index < 0) {
                    ++skipped;  // the item keeps what it shows
                } else {
                    UpdateChildrenCallback(index, child);
                }
            }
            if (skipped > 0) {
                FLogger::LogWarning("InfinityGridLayoutGroup: " + std::to_string(skipped) +
                                    " item(s) left unfilled: the pool no longer matches the rows moved");
            }
            realIndex -= columns;
            Resize(-1);
            CollectChildren();
        }
    }
    // Stored whether or not a row moved, so the next call judges direction from the latest scroll
    // only.
    startPosition = p;
}
