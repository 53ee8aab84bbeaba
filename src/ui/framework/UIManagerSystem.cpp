#include "ui/framework/UIManagerSystem.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "ui/hooks/AppUiHooks.h"

namespace {

// The window stack's bus handlers, bound to the system.
std::vector<EventHandle> BusHandles(UIManagerSystem* system) {
    using Window = UIManagerSystem::Window;
    return {
        {UIEventDefine::UICURRENT_OPEN, Callback<Window, Callback<>>(system, &UIManagerSystem::OnWindowOpen)},
        {UIEventDefine::UICURRENT_CLOSE, Callback<>(system, &UIManagerSystem::OnWindowClose)},
        {UIEventDefine::UICURRENT_Remove, Callback<Window>(system, &UIManagerSystem::RemoveWindowCallback)},
    };
}

}  // namespace

UIManagerSystem::~UIManagerSystem() {
    // The handlers are bound to this object: they must not outlive it.
    if (!registered_ || !EventManager::HasInstance()) return;
    ListenEvents(false, BusHandles(this));
}

void UIManagerSystem::Initialization() {
    ListenEvents(true, BusHandles(this));
    registered_ = true;
    UIWindowPool.clear();
}

bool UIManagerSystem::RemoveFromPool(const Window& window) {
    auto found = std::find(UIWindowPool.begin(), UIWindowPool.end(), window);
    if (found == UIWindowPool.end()) return false;
    UIWindowPool.erase(found);
    return true;
}

void UIManagerSystem::OnWindowOpen(Window gob, Callback<> cl) {
    if (!gob) {
        engine::Console::Error("不能注册为空的信息");
        return;
    }
    if (RemoveFromPool(gob)) UIWindowCallback.Remove(gob);
    UIWindowPool.push_back(gob);
    UIWindowCallback.SetItem(gob, cl);
    if (isFirst) {
        FirstObj = gob;
        isFirst = false;
    }
}

void UIManagerSystem::RequestQuit() {
    isFirst = true;
    HookSlot<AppUiHooks>::Current().QuitGame();
}

void UIManagerSystem::OnWindowClose() {
    // Destroyed windows met on the way are reported once the press is handled, as the nested calls of the
    // original order do.
    int skippedDestroyed = 0;
    for (;;) {
        if (UIWindowPool.empty()) {
            RequestQuit();
            break;
        }
        Window chosen;
        if (FirstObj) {
            chosen = FirstObj;
            FirstObj = Window();
        } else {
            chosen = UIWindowPool.back();
        }
        RemoveFromPool(chosen);
        if (!chosen) {
            ++skippedDestroyed;
            continue;
        }
        Callback<> action;
        if (!UIWindowCallback.TryGetValue(chosen, action) || !action) {
            RequestQuit();
            break;
        }
        UIWindowCallback.Remove(chosen);
        if (chosen->ActiveInHierarchy()) {
            action.Invoke();
            break;
        }
        // Registered but hidden now: dropped, and the next window closes in the same press.
    }
    for (int i = 0; i < skippedDestroyed; ++i) FLogger::LogErrorFormat("当前关闭窗口没有处于最上层", FLogger::ArgList{});
}

void UIManagerSystem::RemoveWindowCallback(Window go) {
    if (!RemoveFromPool(go)) FLogger::Log("未持有该对象引用");
    UIWindowCallback.Remove(go);
}
