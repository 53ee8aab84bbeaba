#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "foundation/Callback.h"
#include "hashmap/Map.h"

// The back-key window stack: windows register through UIManagement, the back key (UICURRENT_CLOSE) runs
// the close action of the newest one, and with nothing to close it asks the app to quit. The window that
// registers right after a quit request (the quit confirmation) closes first on the next back key. One
// logic system of the hub; main thread only.
class UIManagerSystem {
public:
    using Window = engine::Ref<engine::SceneObject>;

    UIManagerSystem() = default;
    ~UIManagerSystem();
    UIManagerSystem(const UIManagerSystem&) = delete;
    UIManagerSystem& operator=(const UIManagerSystem&) = delete;

    // Registers the three handlers and empties the stack; close actions and FirstObj stay.
    void Initialization();
    void UnInitialization() {}
    void Update() {}

    void OnWindowOpen(Window gob, Callback<> cl);
    void OnWindowClose();
    void RemoveWindowCallback(Window go);

    // The stack, top last.
    std::vector<Window> UIWindowPool;
    // Keyed by the window's handle identity, so an entry can go after its object is destroyed.
    Map<Window, Callback<>> UIWindowCallback;
    Window FirstObj;
    bool isFirst = false;

private:
    void RequestQuit();
    bool RemoveFromPool(const Window& window);

    bool registered_ = false;
};
