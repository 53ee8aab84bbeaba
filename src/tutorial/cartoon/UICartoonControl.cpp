/*
 * Steps a page's `index` through its panels and broadcasts each ShowNext advance and the end. The
 * fade path sets `index` from the finished panel, while timer and tap share ShowNext; OnFrame
 * reopens taps once showTime passes intervalTime by the lock length.
 */
#include "tutorial/cartoon/UICartoonControl.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"

UICartoon* UICartoonControl::Panel(std::int32_t i) const {
    if (i < 0 || i >= PanelCount()) return nullptr;
    return Cartoon[static_cast<std::size_t>(i)].TryGet();
}

void UICartoonControl::OnTweenAlphaEnd(std::int32_t a) {
    index = a + 1;
    if (index < PanelCount()) {
        if (UICartoon* panel = Panel(index)) panel->OnTweenAlphaStart();
    } else {
        EventManager::Instance().Broadcast(UIEventDefine::UIPlayFinished);
    }
}

bool UICartoonControl::ShowNext() {
    if (index >= PanelCount()) {
        EventManager::Instance().Broadcast(UIEventDefine::UIPlayFinished);
        return false;
    }
    if (UICartoon* panel = Panel(index)) panel->OnImmediatelyStop();
    ++index;
    EventManager::Instance().Broadcast(UIEventDefine::UIResetTime);
    return true;
}

void UICartoonControl::OnImmediatelyStop(float t) {
    if (ShowNext()) {
        // During a lock this restarts its 0.8 s; while taps are allowed they stay allowed.
        showTime = t;
        intervalTime = t;
    }
}

void UICartoonControl::OnImmediatelyStop() {
    if (!isClick) return;
    if (ShowNext()) isClick = false;
}

void UICartoonControl::OnFrame(float dt) {
    if (isClick) return;
    showTime += dt;
    // Both fields are set equal when a lock begins, so only the time since then counts: with both
    // at 3.0 the lock ends at 3.8.
    if (showTime >= intervalTime + kTapLockSeconds) {
        isClick = true;
        showTime = 0;
        intervalTime = 0;
    }
}
