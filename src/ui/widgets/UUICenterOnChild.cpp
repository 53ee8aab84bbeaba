/*
 * Moves a horizontal scroll view to the nearest page when a drag ends, one page per child of the
 * grid. InitPageArray gives each page a normalized position; OnEndDrag picks the closest, stores
 * it through SetTarget, tweens the view there and invokes action on arrival. ToLeft, ToRight and
 * SetCurrentPageIndex only change the stored page and target; they neither move the view nor
 * invoke action.
 */
#include "ui/widgets/UUICenterOnChild.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Boxed.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "foundation/FLogger.h"

void UUICenterOnChild::OnCreated() {
    scrollRect = GetComponent<engine::ScrollView>();
    InitPageArray();
}

// Rebuilds the pages from the grid's present children, so it has to run again after children are
// added or removed.
void UUICenterOnChild::InitPageArray() {
    items.clear();
    pageArray.clear();
    if (engine::Transform* grid = uUIGrid.TryGet()) {
        for (engine::Transform* child : grid->Children()) items.emplace_back(child);
    }
    pageCount = static_cast<int>(items.size());
    for (int i = 0; i < pageCount; ++i) {
        // Four children give 0, 1/3, 2/3 and 1. A single child gets 0, which avoids dividing by
        // zero.
        pageArray.push_back(pageCount == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(pageCount - 1));
    }
}

void UUICenterOnChild::SetTarget(int page) {
    currentPage = page;
    if (page >= 0 && page < static_cast<int>(pageArray.size())) targetPagePosition = pageArray[static_cast<std::size_t>(page)];
}

void UUICenterOnChild::ToLeft() {
    // Without pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (pageCount > 0) SetTarget(std::clamp(currentPage - 1, 0, pageCount - 1));
}

void UUICenterOnChild::ToRight() {
    if (pageCount > 0) SetTarget(std::clamp(currentPage + 1, 0, pageCount - 1));
}

void UUICenterOnChild::SetCurrentPageIndex(int index) { SetTarget(index); }

void UUICenterOnChild::OnBeginDrag(engine::PointerData&) { isDrag = true; }

void UUICenterOnChild::OnEndDrag(engine::PointerData&) {
    isDrag = false;
    if (!scrollRect || pageArray.empty()) return;  // no page to snap to
    const float p = scrollRect->HorizontalNormalizedPosition();
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < pageArray.size(); ++i) {
        // The strict comparison keeps the lower page on a tie: with pages at 0, 0.5 and 1, a
        // position of 0.25 goes to page 0.
        if (std::fabs(pageArray[i] - p) < std::fabs(pageArray[nearest] - p)) nearest = i;
    }
    const float distance = std::fabs(pageArray[nearest] - p);
    const int page = static_cast<int>(nearest);
    FLogger::Log("OnEndDrag  " + std::to_string(page) + "offset  " + engine::Boxed(distance).ToString());
    SetTarget(page);

    // A move left over from an earlier drag would go on writing the position against the new one.
    if (moveTween) moveTween->Kill();
    moveTween.reset();
    const float target = targetPagePosition;
    if (scrollSpeed <= 0) {
        // No speed to move with: the view goes to the page at once.
        scrollRect->SetHorizontalNormalizedPosition(target);
        if (action) action.Invoke(page);
        return;
    }
    engine::Ref<engine::ScrollView> view(scrollRect);
    // The duration grows with the distance, so the average speed is the same for short and long
    // moves: 0.25 at a scrollSpeed of 5 takes 0.25 / 0.1 = 2.5 s.
    moveTween = engine::Tweens::To<float>(
        [view] {
            engine::ScrollView* v = view.TryGet();
            return v ? v->HorizontalNormalizedPosition() : 0.0f;
        },
        [view](float x) {
            if (engine::ScrollView* v = view.TryGet()) v->SetHorizontalNormalizedPosition(x);
        },
        target, distance / (scrollSpeed * 0.02f));
    moveTween->SetTarget(scrollRect);
    engine::Ref<UUICenterOnChild> self(this);
    // The page is captured by value, so action receives the page of this drag even if currentPage
    // changes during the move.
    moveTween->OnComplete([self, page] {
        UUICenterOnChild* me = self.TryGet();
        if (me && me->action) me->action.Invoke(page);
    });
}
