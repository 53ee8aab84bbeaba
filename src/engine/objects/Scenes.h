#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/routines/AsyncOp.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// An asynchronous scene load: progress 0, then 0.9 when loaded, then 1.0 when activated (done).
class SceneLoadOp : public AsyncOp {
public:
    // With activation held back, the load waits at 0.9.
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    bool AllowSceneActivation() const { return allowActivation_; }

private:
    bool allowActivation_ = true;
};

// Scenes are built in code by a registered builder; objects created while it runs belong to that scene.
class Scenes {
public:
    static void Register(const std::string& name, std::function<void()> builder);
    static bool IsRegistered(const std::string& name);

    // Takes effect at the end of the current frame. A single-mode load destroys every object not kept
    // across loads. An unknown name is logged and ignored.
    static void Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads in a later frame; fails (done, with an error) for an unknown name.
    static std::shared_ptr<SceneLoadOp> LoadAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects. The only loaded scene is not unloaded. False when nothing was done.
    static bool Unload(const std::string& name);

    static std::string Active();
    static bool IsLoaded(const std::string& name);
    static std::vector<std::string> Loaded();

    // After a scene was loaded: its name and the mode.
    static Signal<const std::string&, LoadSceneMode>& SceneLoaded();
};

}  // namespace engine
