/*
 * Queues scene loads and applies them later by running a registered builder against a fresh scene
 * record. Load and LoadAsync only append to sceneLoads; AsyncSceneProgress marks the async entries
 * as loaded, and SwapScenes takes out those that are ready and hands them to ApplySceneLoad.
 * Unload, by contrast, destroys its scene inside the call. The state lives in the current world,
 * where records flagged persistent survive single-mode loads and are passed over by Unload,
 * IsLoaded and Loaded.
 */
#include "engine/objects/Scenes.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/World.h"

namespace engine {

namespace detail {

// While a builder runs, its scene wins over the active one, so an additive build keeps its objects
// apart from the active scene.
SceneRecord* World::TargetSceneForNew() { return buildingScene ? buildingScene : activeScene; }

void World::AsyncSceneProgress() {
    for (auto& load : sceneLoads) {
        // loadedFrame moves off -1 once, so 0.9 is reported a single time per load; entries
        // without an op stay at -1 and do not wait for this step.
        if (load.op && load.loadedFrame < 0) {
            load.op->SetProgress(0.9f);
            load.loadedFrame = frameCount;
        }
    }
}

void World::ApplySceneLoad(const PendingSceneLoad& load) {
    auto builder = sceneBuilders.find(load.name);
    if (builder == sceneBuilders.end()) {
        Console::Error("scene \"" + load.name + "\" is not registered");
        if (load.op) load.op->Fail("scene \"" + load.name + "\" is not registered");
        return;
    }
    if (load.mode == LoadSceneMode::Single) {
        // Everything not kept across loads dies with the old scenes.
        std::vector<SceneObject*> roots;
        // Roots are gathered across the scenes first, so no scene or root list is being iterated
        // while objects are destroyed.
        for (auto& s : scenes) {
            if (s->persistent) continue;
            for (auto* r : s->roots) roots.push_back(r);
        }
        for (auto* r : roots) {
            if (r->IsAlive()) DestroyObjectNow(r);
        }
        // activeScene may point at a record erased here; it is given the new record further down,
        // before the builder runs.
        scenes.erase(std::remove_if(scenes.begin(), scenes.end(), [](const auto& s) { return !s->persistent; }),
                     scenes.end());
    }
    auto record = std::make_unique<SceneRecord>();
    record->name = load.name;
    // The raw pointer stays valid after the move and when the vector grows, since only the
    // unique_ptr changes place.
    SceneRecord* scene = record.get();
    scenes.push_back(std::move(record));
    if (load.mode == LoadSceneMode::Single) activeScene = scene;

    SceneRecord* previousBuilding = buildingScene;
    buildingScene = scene;
    // A throwing builder is logged and not undone: the scene keeps what was built so far, the op
    // still completes and sceneLoaded still fires.
    try {
        builder->second();
    } catch (...) {
        LogHookFailure(nullptr, ("building scene \"" + load.name + "\"").c_str(), std::current_exception());
    }
    buildingScene = previousBuilding;
    if (load.op) load.op->Complete();
    sceneLoaded.Invoke(load.name, load.mode);
}

void World::SwapScenes() {
    if (sceneLoads.empty()) return;
    std::vector<PendingSceneLoad> due;
    // A load without an op is due at once. An async one marked in frame 12 but with activation
    // held back stays queued at 0.9.
    auto it = std::remove_if(sceneLoads.begin(), sceneLoads.end(), [&](const PendingSceneLoad& l) {
        bool ready = !l.op || (l.loadedFrame >= 0 && l.op->AllowSceneActivation());
        if (ready) due.push_back(l);
        return ready;
    });
    // The queue is trimmed before the due loads are applied, so a builder or listener that calls
    // Load adds to sceneLoads without disturbing this loop.
    sceneLoads.erase(it, sceneLoads.end());
    for (auto& load : due) ApplySceneLoad(load);
}

}  // namespace detail

void Scenes::Register(const std::string& name, std::function<void()> builder) {
    // Registering a name again replaces its builder.
    detail::CurrentWorld().sceneBuilders[name] = std::move(builder);
}

bool Scenes::IsRegistered(const std::string& name) {
    auto& w = detail::CurrentWorld();
    return w.sceneBuilders.count(name) != 0;
}

void Scenes::Load(const std::string& name, LoadSceneMode mode) {
    auto& w = detail::CurrentWorld();
    if (!w.sceneBuilders.count(name)) {
        Console::Error("Scenes::Load: scene \"" + name + "\" is not registered");
        return;
    }
    w.sceneLoads.push_back({name, mode, nullptr, -1});
}

std::shared_ptr<SceneLoadOp> Scenes::LoadAsync(const std::string& name, LoadSceneMode mode) {
    auto& w = detail::CurrentWorld();
    auto op = std::make_shared<SceneLoadOp>();
    if (!w.sceneBuilders.count(name)) {
        Console::Error("Scenes::LoadAsync: scene \"" + name + "\" is not registered");
        // The caller gets an op even for an unknown name, one that has already failed, so the
        // result needs no null check.
        op->Fail("scene \"" + name + "\" is not registered");
        return op;
    }
    w.sceneLoads.push_back({name, mode, op, -1});
    return op;
}

bool Scenes::Unload(const std::string& name) {
    auto& w = detail::CurrentWorld();
    std::size_t loaded = 0;
    detail::SceneRecord* target = nullptr;
    for (auto& s : w.scenes) {
        if (s->persistent) continue;
        ++loaded;
        if (s->name == name && !target) target = s.get();
    }
    // Duplicates count separately: with A, B, A loaded, Unload("A") removes the first A, while
    // with a single A loaded it returns false.
    if (!target || loaded <= 1) return false;
    // A copy, because destroying a root can change the scene's own list.
    auto roots = target->roots;
    for (auto* r : roots) {
        if (r->IsAlive()) w.DestroyObjectNow(r);
    }
    if (w.activeScene == target) {
        w.activeScene = nullptr;
        // More than one scene was counted above, so another one is there to become active; the
        // earliest loaded is taken.
        for (auto& s : w.scenes) {
            if (!s->persistent && s.get() != target) {
                w.activeScene = s.get();
                break;
            }
        }
    }
    w.scenes.erase(std::remove_if(w.scenes.begin(), w.scenes.end(), [&](const auto& s) { return s.get() == target; }),
                   w.scenes.end());
    return true;
}

std::string Scenes::Active() {
    auto& w = detail::CurrentWorld();
    return w.activeScene ? w.activeScene->name : std::string();
}

bool Scenes::IsLoaded(const std::string& name) {
    auto& w = detail::CurrentWorld();
    return std::any_of(w.scenes.begin(), w.scenes.end(),
                       [&](const auto& s) { return !s->persistent && s->name == name; });
}

std::vector<std::string> Scenes::Loaded() {
    std::vector<std::string> names;
    for (auto& s : detail::CurrentWorld().scenes) {
        if (!s->persistent) names.push_back(s->name);
    }
    return names;
}

Signal<const std::string&, LoadSceneMode>& Scenes::SceneLoaded() { return detail::CurrentWorld().sceneLoaded; }

}  // namespace engine
