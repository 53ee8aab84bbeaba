/*
 * Turns swipes and button presses into a target scroll position, which OnFrame then approaches.
 * Enabling collects the active items and computes one position per page. A press records where the
 * finger went down, dragging decides once whether the movement is a swipe, and the end of the drag
 * turns the page. Turn is the one place that changes nowindex and targetPos.
 */
#include "ui/widgets/ScrollRectHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Device.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/ScrollView.h"

ScrollRectHelper::ScrollRectHelper() : fingerActionSensitivity(static_cast<float>(engine::Screen::Width()) * 0.05f) {}

void ScrollRectHelper::OnCreated() { srect = GetComponent<engine::ScrollView>(); }

void ScrollRectHelper::ListPageValueInit() {
    listPageValue.clear();
    if (engine::Transform* c = content.TryGet()) {
        for (engine::Transform* child : c->Children()) {
            if (child->Owner()->ActiveSelf()) listItem.emplace_back(child->Owner());
        }
    }
    const int perPage = std::max(pageCount, 1);
    // The number of the last page, counted from 0. Six items at two per page give 6 / 2 - 1 = 2
    // and the positions 0, 0.5 and 1; five items give 1 and the positions 0 and 1.
    pageIndex = static_cast<float>(std::max(static_cast<int>(listItem.size()) / perPage - 1, 0));
    const int last = static_cast<int>(pageIndex);
    for (int b = 0; b <= last; ++b) {
        // A single page would divide 0 by 0, so its position is set directly.
        listPageValue.push_back(last == 0 ? 0.0f : static_cast<float>(b) / pageIndex);
    }
}

// ListPageValueInit appends to listItem, so the list must be emptied here before the next
// enabling.
void ScrollRectHelper::OnDisabled() {
    listItem.clear();
    listPageValue.clear();
}

void ScrollRectHelper::OnStarted() {
    if (srect) srect->SetHorizontalNormalizedPosition(0);
    fingerBeginX = fingerBeginY = fingerCurrentX = fingerCurrentY = fingerSegmentX = fingerSegmentY = 0;
    fingerTouchState = state_null;
}

void ScrollRectHelper::OnPointerDown(engine::PointerData& data) {
    if (fingerTouchState != state_null) return;
    fingerTouchState = state_touch;
    fingerBeginX = data.position.x;
    fingerBeginY = data.position.y;
}

void ScrollRectHelper::OnPointerUp(engine::PointerData&) { fingerTouchState = state_null; }

void ScrollRectHelper::OnDrag(engine::PointerData& data) {
    // After a swipe is recognised the state is state_add, so its direction stays fixed until the
    // next press.
    if (fingerTouchState != state_touch) return;
    fingerCurrentX = data.position.x;
    fingerCurrentY = data.position.y;
    fingerSegmentX = fingerCurrentX - fingerBeginX;
    fingerSegmentY = fingerCurrentY - fingerBeginY;
    const float length2 = fingerSegmentX * fingerSegmentX + fingerSegmentY * fingerSegmentY;
    if (length2 > fingerActionSensitivity * fingerActionSensitivity) ToAddFingerAction();
}

void ScrollRectHelper::ToAddFingerAction() {
    fingerTouchState = state_add;
    if (std::fabs(fingerSegmentX) > std::fabs(fingerSegmentY)) {
        fingerSegmentY = 0;
        // Dragging right pulls the previous page into view, so it leads to Turn(-1).
        if (fingerSegmentX > 0) isRight = true;
        else if (fingerSegmentX < 0) isLeft = true;
    } else {
        fingerSegmentX = 0;  // a vertical swipe turns no page
    }
}

void ScrollRectHelper::Turn(int direction) {
    if (listPageValue.empty()) return;
    nowindex = std::clamp(nowindex + static_cast<float>(direction), 0.0f, pageIndex);
    targetPos = listPageValue[static_cast<std::size_t>(nowindex)];
}

void ScrollRectHelper::OnBeginDrag(engine::PointerData&) { isDrag = true; }

void ScrollRectHelper::OnEndDrag(engine::PointerData&) {
    isDrag = false;
    if (isRight) {
        Turn(-1);
        isRight = false;
    }
    if (isLeft) {
        Turn(+1);
        isLeft = false;
    }
}

void ScrollRectHelper::BtnLeftGo() { Turn(-1); }
void ScrollRectHelper::BtnRightGo() { Turn(+1); }

void ScrollRectHelper::OnFrame(float deltaTime) {
    if (!isDrag && srect) {
        // Covers a share of the remaining distance: 5 x 0.1 s gives half. The upper limit keeps a
        // long frame from overshooting.
        const float t = std::clamp(deltaTime * smooting, 0.0f, 1.0f);
        const float x = srect->HorizontalNormalizedPosition();
        srect->SetHorizontalNormalizedPosition(x + (targetPos - x) * t);
    }
    engine::SceneObject* right = rightBtn.TryGet();
    engine::SceneObject* left = leftBtn.TryGet();
    auto show = [](engine::SceneObject* o, bool shown) {
        if (o && o->ActiveSelf() != shown) o->SetActive(shown);
    };
    // Exact comparison works because targetPos is copied from page positions whose ends are
    // exactly 0 and 1.
    if (targetPos == 1) {
        show(right, false);
        show(left, true);
    } else if (targetPos == 0) {
        show(left, false);
        show(right, true);
    } else if (targetPos > 0 && targetPos < 1) {
        show(left, true);
        show(right, true);
    }
}
