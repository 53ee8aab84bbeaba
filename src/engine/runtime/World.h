#pragma once

// The runtime's internal state, shared by the engine's own sources. Not for game code.

#include <array>
#include <cassert>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/console/ConsoleHub.h"
#include "engine/events/Signal.h"
#include "engine/math/Rng.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Scenes.h"
#include "engine/objects/Script.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeConfig.h"
#include "engine/runtime/TypeRegistry.h"

namespace engine {

class PrefsStore;
class SceneObject;

namespace detail {

struct SceneRecord {
    std::string name;
    std::vector<SceneObject*> roots;
    bool persistent = false;
};

struct InvokeEntry {
    Ref<Script> target;
    std::string method;
    double due = 0;
    double interval = -1;  // < 0: once
    bool cancelled = false;
};

struct DelayedDestroy {
    RefBase target;
    double due = 0;
};

struct PendingSceneLoad {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<SceneLoadOp> op;  // null for a synchronous load
    std::int64_t loadedFrame = -1;    // the frame the async load reached 0.9
};

// What other threads hand to the main thread. Shared so a worker that outlives the runtime posts into a
// closed queue instead of freed memory.
struct CrossThread {
    struct PlatformMessage {
        std::string object;
        std::string method;
        std::string text;
    };
    std::mutex mutex;
    std::vector<std::function<void()>> posts;
    std::vector<PlatformMessage> messages;
    bool closed = false;
    std::thread::id mainThread;
};

enum TickList : int { ListFixed = 0, ListFrame = 1, ListLate = 2, ListGui = 3, ListAll = 4 };

struct World {
    explicit World(Runtime& owner, RuntimeConfig cfg);
    ~World();

    Runtime& runtime;
    RuntimeConfig config;
    std::string ownedTempFolder;  // removed at the end when the runtime made it

    // Services.
    std::unique_ptr<TypeRegistry> types;
    std::shared_ptr<ConsoleHub> console;
    std::unique_ptr<PrefsStore> prefs;
    std::mutex prefsMutex;
    std::shared_ptr<Clock> clock;
    std::unique_ptr<TimeZone> zone;
    Rng rng;
    std::shared_ptr<CrossThread> cross;
    std::atomic<int> reachability{0};

    // Time.
    double now = 0, unscaledNow = 0, fixedNow = 0;
    double delta = 0, unscaledDelta = 0, timeScale = 1, fixedAccumulator = 0;
    double startMonotonic = 0;
    std::int64_t frameCount = 0, fixedStepCount = 0;
    bool inFixedStep = false;
    bool inEndOfFrame = false;
    bool stepping = false;

    // Application.
    bool quitRequested = false, running = true, quitting = false;
    bool focused = true, paused = false;
    int targetFrameRate = -1;
    int sleepTimeout = -2;
    std::vector<std::string> openedUrls;
    std::vector<std::pair<AppEvent, bool>> appEvents, appEventScratch;
    Signal<> quittingSignal;
    std::vector<std::function<void()>> postScratch;

    // Objects and scenes.
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<std::unique_ptr<SceneRecord>> scenes;  // load order; [0] is the kept-objects scene
    SceneRecord* activeScene = nullptr;
    SceneRecord* persistentScene = nullptr;
    SceneRecord* buildingScene = nullptr;
    std::unordered_map<std::string, std::function<void()>> sceneBuilders;
    std::vector<PendingSceneLoad> sceneLoads;
    Signal<const std::string&, LoadSceneMode> sceneLoaded;
    std::array<std::string, 32> layerNames;

    // Scripts in creation order, per hook kind; null entries are compacted in the destroy pass.
    std::array<std::vector<Script*>, 5> ticks;
    bool ticksDirty = false;
    std::vector<Ref<Script>> pendingStart, startScratch;
    std::vector<RefBase> pendingDestroy, destroyScratch;
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<InvokeEntry> invokes;
    std::uint64_t scriptSequence = 0;

    // Routines of every scheduler in start order.
    std::vector<std::shared_ptr<RoutineEntry>> routines;
    std::uint64_t routineSequence = 0;
    bool routinesDirty = false;

    // A deque, so a hook that adds another hook to its own stage does not move the running one.
    std::array<std::deque<std::function<void()>>, 14> stageHooks;

    // ---- lifecycle (World.cpp) ----
    void Register(Component* component, bool isScript, std::uint8_t tickFlags);
    void Unregister(Script* script);
    void QueueStart(Script* script);
    void FlushStarts();
    // Runs created/enabled or disabled hooks for a subtree whose active-in-hierarchy state changed.
    void UpdateActive(SceneObject* root);
    void ComponentEnabledChanged(Component* component);
    void RequestDestroy(Object* target, double delay);
    void DestroyNow(Object* target);
    void DestroyObjectNow(SceneObject* object);
    void DestroyComponentNow(Component* component);
    void DestroyPass();
    void DestroyAll();
    void CompactTicks();

    // Hooks guarded so one failing script cannot stop the frame.
    template <class F>
    void Guard(Component* c, const char* hook, F&& f);

    // ---- routines (Routine.cpp) ----
    enum class RoutinePass { Frame, Fixed, Late, EndOfFrame };
    void ResumeRoutines(RoutinePass pass);
    void CompactRoutines();
    bool RoutineReady(RoutineEntry& entry, RoutinePass pass);
    void ResumeEntry(RoutineEntry& entry);
    void FinishEntry(RoutineEntry& entry);

    // ---- scenes (Scenes.cpp) ----
    SceneRecord* TargetSceneForNew();
    void AsyncSceneProgress();
    void SwapScenes();
    void ApplySceneLoad(const PendingSceneLoad& load);

    // ---- frame parts (Runtime.cpp) ----
    void RunInvokes();
    void RunDelayedDestroys();
    void DeliverQueuedWork();
    void RunStage(FrameStage stage);
    void TickScripts(TickList list, float dt);
};

// The current runtime's world; throws InvalidOperationError when there is no runtime.
World& CurrentWorld();
// Engine objects are main-thread only; debug builds check it where objects are made, changed or run.
void AssertMainThread(const World& world);
World* CurrentWorldOrNull();

inline void AssertMainThread([[maybe_unused]] const World& world) {
#ifndef NDEBUG
    assert(world.cross->mainThread == std::this_thread::get_id() && "engine objects are main-thread only");
#endif
}

void LogHookFailure(Component* c, const char* hook, std::exception_ptr error);

template <class F>
void World::Guard(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (...) {
        LogHookFailure(c, hook, std::current_exception());
    }
}

}  // namespace detail
}  // namespace engine
