/*
 * Runs a runtime from start to end: the World constructor fills in folders, clock and scenes, Step
 * takes each frame through a fixed order of phases, and the destructor tears down and makes the
 * previous runtime current again. Globals for the current runtime and its cross-thread queue let
 * code find them without a reference. Other threads hand in work through Post and Send, which
 * touch the queue alone; Step empties it early in the next frame. Quit only raises a flag, which
 * Step acts on at its end.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/console/Console.h"
#include "engine/objects/SceneObject.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/PlatformMessages.h"
#include "engine/runtime/StopSignal.h"
#include "engine/runtime/World.h"

namespace engine {

namespace {

// Set by Runtime's constructor and put back by its destructor, so runtimes may nest but must end
// in the reverse order of their start.
std::atomic<Runtime*> g_current{nullptr};

// The current runtime's cross-thread queue, so workers can post without touching the runtime itself.
std::mutex g_crossMutex;
// Shared, so a thread that has copied the pointer can finish its post even while the runtime is
// being destroyed.
std::shared_ptr<detail::CrossThread> g_cross;

// The stop signal's number; a lock-free atomic, so the handler may store it.
std::atomic<int> g_stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);
int g_stopScopeDepth = 0;

// Only stores the number, since little else may be done inside a signal handler; RunRealTime polls
// it once a frame.
extern "C" void OnStopSignal(int signal) { g_stopSignal.store(signal); }

std::string MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cardclient-runtime-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable copy that ends in a
    // zero byte.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw Error("cannot make a temporary folder for the runtime");
    return std::string(buffer.data());
}

}  // namespace

const char* ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXEditor: return "OSXEditor";
        case RuntimePlatform::WindowsEditor: return "WindowsEditor";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    }
    return "Unknown";
}

namespace detail {

World& CurrentWorld() { return Runtime::Require("no engine runtime is running").World(); }

World* CurrentWorldOrNull() {
    Runtime* r = g_current.load();
    return r ? &r->World() : nullptr;
}

World::World(Runtime& owner, RuntimeConfig cfg)
    : runtime(owner), config(std::move(cfg)), rng(config.rngSeed) {
    // Folders: anything not given lives under one temporary folder that the runtime removes at the end.
    if (config.persistentDataPath.empty() || config.temporaryCachePath.empty() || config.dataPath.empty()) {
        ownedTempFolder = MakeTempFolder();
    }
    auto under = [&](const std::string& name) { return (std::filesystem::path(ownedTempFolder) / name).string(); };
    // dataPath is settled first, as the later paths build on it. With only dataPath given as "/d",
    // resourcesPath becomes "/d/Resources", while the persistent and cache folders go under the
    // temporary one.
    if (config.dataPath.empty()) config.dataPath = under("data");
    if (config.persistentDataPath.empty()) config.persistentDataPath = under("persistent");
    if (config.temporaryCachePath.empty()) config.temporaryCachePath = under("cache");
    if (config.streamingAssetsPath.empty()) config.streamingAssetsPath = config.dataPath + "/StreamingAssets";
    if (config.resourcesPath.empty()) config.resourcesPath = config.dataPath + "/Resources";
    if (config.packagePath.empty()) config.packagePath = config.dataPath + "/package.zip";
    std::error_code ec;
    std::filesystem::create_directories(config.persistentDataPath, ec);
    std::filesystem::create_directories(config.temporaryCachePath, ec);

    types = std::make_unique<TypeRegistry>();
    console = std::make_shared<ConsoleHub>();
    clock = config.clock ? config.clock : std::make_shared<FakeClock>();
    startMonotonic = clock->MonotonicSeconds();
    // A time zone name that is not found falls back to UTC instead of failing.
    if (auto z = TimeZone::Find(config.timeZone)) {
        zone = std::make_unique<TimeZone>(*z);
    } else {
        zone = std::make_unique<TimeZone>(TimeZone::Utc());
    }
    reachability.store(static_cast<int>(config.device.reachability));
    cross = std::make_shared<CrossThread>();
    // The constructing thread becomes the main thread, the one MainThread::IsCurrent answers true
    // for.
    cross->mainThread = std::this_thread::get_id();

    layerNames[0] = "Default";
    layerNames[1] = "TransparentFX";
    layerNames[2] = "Ignore Raycast";
    layerNames[4] = "Water";
    layerNames[5] = "UI";

    auto kept = std::make_unique<SceneRecord>();
    kept->name = "DontDestroyOnLoad";
    kept->persistent = true;
    // This pointer outlives the move below and any growth of `scenes`, because the record itself
    // stays where it is on the heap.
    persistentScene = kept.get();
    scenes.push_back(std::move(kept));
    auto initial = std::make_unique<SceneRecord>();
    initial->name = config.initialScene;
    activeScene = initial.get();
    scenes.push_back(std::move(initial));
}

World::~World() {
    if (!ownedTempFolder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(ownedTempFolder, ec);
    }
}

// Runs posts, then platform messages, then application events, then the console's queue. Work
// posted meanwhile waits for the next frame, because the loops walk local lists.
void World::DeliverQueuedWork() {
    // Posts from any thread, in order.
    // Swapped out only when there is something, so an idle frame allocates nothing.
    std::vector<std::function<void()>> posts;
    std::vector<CrossThread::PlatformMessage> messages;
    {
        // The lock is released before any work runs, so a post may itself call MainThread::Post
        // without deadlocking.
        std::lock_guard lock(cross->mutex);
        if (!cross->posts.empty()) posts.swap(cross->posts);
        if (!cross->messages.empty()) messages.swap(cross->messages);
    }
    for (auto& work : posts) {
        try {
            work();
        } catch (...) {
            LogHookFailure(nullptr, "main-thread post", std::current_exception());
        }
    }
    for (auto& m : messages) {
        SceneObject* target = SceneObject::Find(m.object);
        if (!target) {
            Console::Warning("platform message " + m.method + ": no active object named \"" + m.object + "\"");
            continue;
        }
        bool delivered = false;
        for (std::size_t i = 0; i < target->Components().size() && !delivered; ++i) {
            Component* c = target->Components()[i].get();
            const TypeInfo* info = types->Find(std::type_index(typeid(*c)));
            const MethodInfo* method = info ? info->FindMethod(m.method) : nullptr;
            if (!method || method->arity != 1 || method->argKind != 4) continue;
            // The first component with a fitting method takes the message and ends the search. Set
            // before the call, so a handler that fails does not also cause the missing-method
            // warning.
            delivered = true;
            Guard(c, m.method.c_str(), [&] { method->call(*c, ReflectValue(m.text)); });
        }
        if (!delivered) {
            Console::Warning("platform message: \"" + m.object + "\" has no method " + m.method + "(string)");
        }
    }
    // Application events, in the order sent.
    appEventScratch.clear();
    // Events sent by a handler land in the emptied `appEvents` and wait for the next frame, so
    // this loop cannot feed itself.
    appEventScratch.swap(appEvents);
    for (const auto& item : appEventScratch) {
        const AppEvent event = item.first;
        const bool value = item.second;
        if (event == AppEvent::Quit) {
            runtime.Quit();
            continue;
        }
        if (event == AppEvent::Pause) paused = value;
        else focused = value;
        auto& all = ticks[ListAll];
        std::size_t count = all.size();
        for (std::size_t i = 0; i < count; ++i) {
            Script* s = all[i];
            if (!s || !s->IsCreated() || s->IsDestroying() || !s->Owner()->ActiveInHierarchy()) continue;
            if (event == AppEvent::Pause) Guard(s, "OnAppPause", [&] { s->OnAppPause(value); });
            else Guard(s, "OnAppFocus", [&] { s->OnAppFocus(value); });
        }
    }
    appEventScratch.clear();
    console->DeliverQueued();
}

void World::RunStage(FrameStage stage) {
    // Hooks added during the stage run from the next frame on.
    auto& hooks = stageHooks[static_cast<std::size_t>(stage)];
    const std::size_t count = hooks.size();
    for (std::size_t i = 0; i < count; ++i) {
        try {
            hooks[i]();
        } catch (...) {
            LogHookFailure(nullptr, "frame stage hook", std::current_exception());
        }
    }
}

// Calls one kind of hook on the scripts of a list that have started and are active and enabled.
// The count is taken first, so a script appended by a hook waits for the next pass; null slots are
// skipped.
void World::TickScripts(TickList list, float dt) {
    auto& v = ticks[list];
    std::size_t count = v.size();
    for (std::size_t i = 0; i < count; ++i) {
        Script* s = v[i];
        if (!s || !s->started_ || !s->IsActiveAndEnabled()) continue;
        switch (list) {
            case ListFixed: Guard(s, "OnFixedStep", [&] { s->OnFixedStep(dt); }); break;
            case ListFrame: Guard(s, "OnFrame", [&] { s->OnFrame(dt); }); break;
            case ListLate: Guard(s, "OnLateFrame", [&] { s->OnLateFrame(dt); }); break;
            case ListGui: Guard(s, "OnGui", [&] { s->OnGui(); }); break;
            default: break;
        }
    }
}

// Calls named methods whose time has come. A repeating entry runs at most once a frame and catches
// up over later ones: with due 1.0, interval 0.5 and `now` near 2.2, three frames in a row run it,
// moving due to 1.5, 2.0 and 2.5.
void World::RunInvokes() {
    std::size_t count = invokes.size();
    bool any = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (invokes[i].cancelled || invokes[i].due > now) continue;
        Script* s = invokes[i].target.TryGet();
        if (!s || s->IsDestroying()) {
            invokes[i].cancelled = true;
            any = true;
            continue;
        }
        // Copied, because the called method may add invokes, and a growing vector would move the
        // entry and its string.
        std::string method = invokes[i].method;
        if (invokes[i].interval > 0) {
            invokes[i].due += invokes[i].interval;
        } else {
            invokes[i].cancelled = true;
            any = true;
        }
        const TypeInfo* info = types->Find(std::type_index(typeid(*s)));
        const MethodInfo* m = info ? info->FindMethod(method) : nullptr;
        if (m) Guard(s, method.c_str(), [&] { m->call(*s, ReflectValue()); });
    }
    if (any) {
        invokes.erase(std::remove_if(invokes.begin(), invokes.end(), [](const InvokeEntry& e) { return e.cancelled; }),
                      invokes.end());
    }
}

// Collects the due targets first and destroys them after the erase, so the destroy requests never
// run while the list is being compacted. Dead targets are dropped, and each one is looked up
// again, as an earlier destroy may have ended it.
void World::RunDelayedDestroys() {
    if (delayedDestroys.empty()) return;
    std::vector<RefBase> due;
    auto it = std::remove_if(delayedDestroys.begin(), delayedDestroys.end(), [&](const DelayedDestroy& d) {
        if (!d.target.Alive()) return true;
        if (d.due > now) return false;
        due.push_back(d.target);
        return true;
    });
    delayedDestroys.erase(it, delayedDestroys.end());
    for (auto& r : due) {
        if (Object* o = r.TryGetObject()) RequestDestroy(o, 0);
    }
}

}  // namespace detail

// ---- Runtime ----

Runtime::Runtime(RuntimeConfig config) {
    // The World must exist before `g_current` points here, as CurrentWorld dereferences it.
    world_ = std::make_unique<detail::World>(*this, std::move(config));
    previous_ = g_current.exchange(this);
    ConsoleHub::SetCurrent(world_->console);
    world_->console->SetMainThread(std::this_thread::get_id());
    std::lock_guard lock(g_crossMutex);
    g_cross = world_->cross;
}

// Closes the queue first, so late posts are refused, then destroys the objects while this runtime
// is still current, so that their teardown code can reach it. The previous runtime takes over only
// at the end.
Runtime::~Runtime() {
    {
        std::lock_guard lock(world_->cross->mutex);
        world_->cross->closed = true;
    }
    world_->quitting = true;
    world_->DestroyAll();
    // Routines not hosted by a script (owned elsewhere) are ended here; their schedulers see them finished.
    for (auto& e : std::vector(world_->routines)) world_->FinishEntry(*e);
    world_->routines.clear();
    while (!extensions_.empty()) extensions_.pop_back();
    world_->prefs.reset();
    g_current.store(previous_);
    ConsoleHub::SetCurrent(previous_ ? previous_->world_->console : nullptr);
    std::lock_guard lock(g_crossMutex);
    g_cross = previous_ ? previous_->world_->cross : nullptr;
}

Runtime* Runtime::Current() { return g_current.load(); }

Runtime& Runtime::Require(const char* what) {
    Runtime* runtime = Current();
    if (!runtime) throw InvalidOperationError(what);
    return *runtime;
}

detail::World& Runtime::World() { return *world_; }

const RuntimeConfig& Runtime::Config() const { return world_->config; }
TypeRegistry& Runtime::Types() { return *world_->types; }
ConsoleHub& Runtime::ConsoleService() { return *world_->console; }
const std::shared_ptr<ConsoleHub>& Runtime::ConsoleShared() { return world_->console; }
Clock& Runtime::GetClock() { return *world_->clock; }
const TimeZone& Runtime::Zone() const { return *world_->zone; }
Rng& Runtime::Random() { return world_->rng; }
DeviceProfile& Runtime::Device() { return world_->config.device; }

// Opened on first use; the lock makes two threads that ask at once share one store.
PrefsStore& Runtime::Preferences() {
    std::lock_guard lock(world_->prefsMutex);
    if (!world_->prefs) {
        world_->prefs = std::make_unique<PrefsStore>(world_->config.persistentDataPath + "/prefs.sqlite");
    }
    return *world_->prefs;
}

void Runtime::Quit() { world_->quitRequested = true; }
bool Runtime::QuitRequested() const { return world_->quitRequested; }
bool Runtime::IsRunning() const { return world_->running; }

// Queued without a lock, so it belongs on the main thread. The handlers run in Step's queued-work
// phase.
void Runtime::SendAppEvent(AppEvent event, bool value) { world_->appEvents.emplace_back(event, value); }

void Runtime::Background() {
    SendAppEvent(AppEvent::Focus, false);
    SendAppEvent(AppEvent::Pause, true);
}

void Runtime::Foreground() {
    SendAppEvent(AppEvent::Pause, false);
    SendAppEvent(AppEvent::Focus, true);
}

void Runtime::AddStageHook(FrameStage stage, std::function<void()> hook) {
    world_->stageHooks[static_cast<std::size_t>(stage)].push_back(std::move(hook));
}

void Runtime::Step(double dt) {
    auto& w = *world_;
    if (!w.running) return;
    detail::AssertMainThread(w);
    // A nested call would run whole phases inside a phase. The throw comes before `done` exists,
    // so the outer frame's flag stays set.
    if (w.stepping) throw InvalidOperationError("Runtime::Step called from inside a frame");
    w.stepping = true;
    struct Done {
        detail::World& w;
        ~Done() { w.stepping = false; }
    } done{w};
    using Pass = detail::World::RoutinePass;

    // 1. Frame start.
    ++w.frameCount;
    // Game time takes the capped step, while the clock advances by the whole one. With maxDelta
    // 0.1, timeScale 0.5 and dt 0.25, the clock moves by 0.25, unscaledNow by 0.1 and now by 0.05.
    double unscaled = std::min(std::max(dt, 0.0), w.config.maxDelta);
    double scaled = unscaled * w.timeScale;
    w.clock->Advance(std::max(dt, 0.0));
    w.unscaledDelta = unscaled;
    w.delta = scaled;
    w.now += scaled;
    w.unscaledNow += unscaled;
    w.RunStage(FrameStage::FrameStart);

    // 2. Queued work.
    w.DeliverQueuedWork();
    w.RunStage(FrameStage::QueuedWork);

    // 3. Async operations.
    w.AsyncSceneProgress();
    w.RunStage(FrameStage::AsyncOperations);

    // 4. Fixed steps, on scaled time; a frame simulates at most maxDelta of it.
    w.fixedAccumulator = std::min(w.fixedAccumulator + scaled, w.config.maxDelta);
    const double fixedDelta = w.config.fixedDelta;
    // Takes whole steps and carries the rest over: 0.05 accumulated with a fixedDelta of 0.02
    // gives two steps and leaves 0.01. The tolerance accepts a sum that rounding left just short,
    // which can end slightly below zero and is reset after the loop. A fixedDelta of zero would
    // never drain the sum, so it skips the loop.
    while (fixedDelta > 0 && w.fixedAccumulator + 1e-9 >= fixedDelta) {
        w.inFixedStep = true;
        ++w.fixedStepCount;
        w.fixedNow += fixedDelta;
        w.FlushStarts();
        w.TickScripts(detail::ListFixed, static_cast<float>(fixedDelta));
        w.ResumeRoutines(Pass::Fixed);
        w.RunStage(FrameStage::FixedStep);
        w.DestroyPass();
        w.inFixedStep = false;
        w.fixedAccumulator -= fixedDelta;
    }
    if (w.fixedAccumulator < 0) w.fixedAccumulator = 0;

    // 5. UI input.
    w.RunStage(FrameStage::UiInput);

    // 6. Frame hooks.
    w.FlushStarts();
    w.TickScripts(detail::ListFrame, static_cast<float>(scaled));
    w.RunStage(FrameStage::FrameHooks);

    // 7. Routines, invokes, delayed destroys.
    w.ResumeRoutines(Pass::Frame);
    w.RunInvokes();
    w.RunDelayedDestroys();
    w.RunStage(FrameStage::Routines);

    // 8. Animation.
    w.RunStage(FrameStage::Animation);

    // 9. Late hooks and late routines.
    w.TickScripts(detail::ListLate, static_cast<float>(scaled));
    w.ResumeRoutines(Pass::Late);
    w.RunStage(FrameStage::LateHooks);

    // 10. Destroy pass: the end of the frame.
    w.DestroyPass();
    w.RunStage(FrameStage::DestroyPass);

    // 11. Scene swap.
    w.SwapScenes();
    w.RunStage(FrameStage::SceneSwap);

    // 12. Layout and geometry.
    w.RunStage(FrameStage::Layout);

    // 13. End of frame.
    w.RunStage(FrameStage::EndOfFrame);
    w.TickScripts(detail::ListGui, 0);
    w.inEndOfFrame = true;
    w.ResumeRoutines(Pass::EndOfFrame);
    w.inEndOfFrame = false;
    w.DestroyPass();

    // 14. Quit.
    if (w.quitRequested && !w.quitting) {
        // Keeps the shutdown from starting twice. Scripts, the signal and the Quit hooks are told
        // in that order, before DestroyAll.
        w.quitting = true;
        auto& all = w.ticks[detail::ListAll];
        std::size_t count = all.size();
        for (std::size_t i = 0; i < count; ++i) {
            Script* s = all[i];
            if (!s || !s->IsCreated() || s->IsDestroying() || !s->Owner()->ActiveInHierarchy()) continue;
            w.Guard(s, "OnAppQuit", [&] { s->OnAppQuit(); });
        }
        w.quittingSignal.Invoke();
        w.RunStage(FrameStage::Quit);
        {
            std::lock_guard lock(w.cross->mutex);
            // From here on Post and Send return false; what is still queued is cleared without
            // running.
            w.cross->closed = true;
            w.cross->posts.clear();
            w.cross->messages.clear();
        }
        w.DestroyAll();
        w.running = false;
    }
}

void Runtime::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames && IsRunning(); ++i) Step(dt);
}

void Runtime::RunFor(double seconds, double dt) {
    if (dt <= 0) return;
    // Rounds to the nearest whole frame: 0.1 seconds at dt 0.03 is 3.33, plus 0.5 is 3.83, so 3
    // frames run.
    auto frames = static_cast<std::int64_t>(seconds / dt + 0.5);
    for (std::int64_t i = 0; i < frames && IsRunning(); ++i) Step(dt);
}

// Tests before each step and once more at the end, so maxFrames 3 allows three steps and four
// tests.
bool Runtime::RunUntil(const std::function<bool()>& predicate, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames && IsRunning(); ++i) {
        if (predicate()) return true;
        Step(dt);
    }
    return predicate();
}

StopSignalScope::StopSignalScope() {
    // An inner scope leaves the handlers and any received signal alone; the outermost clears the
    // number, so an old signal cannot end a new run.
    if (g_stopScopeDepth++ > 0) return;
    g_stopSignal.store(0);
    previousInt_ = std::signal(SIGINT, OnStopSignal);
    previousTerm_ = std::signal(SIGTERM, OnStopSignal);
}

StopSignalScope::~StopSignalScope() {
    if (--g_stopScopeDepth > 0) return;
    // SIG_ERR means the install failed and is no handler that could be put back, so the default
    // takes its place.
    std::signal(SIGINT, previousInt_ == SIG_ERR ? SIG_DFL : previousInt_);
    std::signal(SIGTERM, previousTerm_ == SIG_ERR ? SIG_DFL : previousTerm_);
}

int StopSignalScope::Received() { return g_stopSignal.load(); }

std::int64_t Runtime::RunRealTime(std::int64_t maxFrames, double maxSeconds) {
    using clock = std::chrono::steady_clock;
    const StopSignalScope stopSignals;
    auto start = clock::now();
    auto last = start;
    std::int64_t frames = 0;
    while (IsRunning()) {
        if (StopSignalScope::Received() != 0 && !QuitRequested()) {
            Console::Log("stop signal received; quitting");
            Quit();
        }
        double elapsed = std::chrono::duration<double>(clock::now() - start).count();
        // The last frame of a bounded run is the one that quits.
        bool framesDone = maxFrames > 0 && frames + 1 >= maxFrames;
        bool timeDone = maxSeconds > 0 && elapsed >= maxSeconds;
        // Asking before the Step makes that Step the last: with maxFrames 3 the test holds once
        // `frames` is 2, and the third Step shuts down and ends the loop.
        if (!QuitRequested() && (framesDone || timeDone)) {
            Quit();
        }
        auto now = clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // The first frame gets 0, as there is no earlier frame to measure from.
        Step(frames == 0 ? 0.0 : dt);
        ++frames;
        int fps = world_->targetFrameRate > 0 ? world_->targetFrameRate : 30;
        // Deadlines count from `start`, so sleep errors do not add up: at 60 frames a second the
        // third falls 0.05 seconds after it. A late frame skips the sleep.
        auto next = start + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(
                                static_cast<double>(frames) / fps));
        if (next > clock::now()) std::this_thread::sleep_until(next);
    }
    return frames;
}

// ---- cross-thread entry points ----

bool MainThread::Post(std::function<void()> work) {
    std::shared_ptr<detail::CrossThread> cross;
    {
        std::lock_guard lock(g_crossMutex);
        // Only the pointer is copied under the global lock, so the two mutexes are never held
        // together.
        cross = g_cross;
    }
    if (!cross || !work) return false;
    std::lock_guard lock(cross->mutex);
    // Read under the lock that Step holds while closing and clearing the queue, so no post slips
    // in afterwards.
    if (cross->closed) return false;
    cross->posts.push_back(std::move(work));
    return true;
}

bool MainThread::IsCurrent() {
    std::lock_guard lock(g_crossMutex);
    return g_cross && g_cross->mainThread == std::this_thread::get_id();
}

// True means queued, not delivered: a missing object or method shows only as a warning in a later
// frame.
bool PlatformMessages::Send(const std::string& objectName, const std::string& method, const std::string& text) {
    std::shared_ptr<detail::CrossThread> cross;
    {
        std::lock_guard lock(g_crossMutex);
        cross = g_cross;
    }
    if (!cross) return false;
    std::lock_guard lock(cross->mutex);
    if (cross->closed) return false;
    cross->messages.push_back({objectName, method, text});
    return true;
}

}  // namespace engine
