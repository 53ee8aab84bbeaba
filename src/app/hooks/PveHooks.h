#pragma once

#include <functional>

// What the app core calls of the PvE layer: the world map's open, in the lobby scene.
class PveHooks {
public:
    virtual ~PveHooks() = default;
    // UIManager.OpenAsync<NewWorldMap>(KNone, "Templates/UIWorldMap", callback); the default opens the
    // stand-in form.
    virtual void OpenWorldMap(std::function<void(bool)> callback);
};
