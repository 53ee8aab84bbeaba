#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/runtime/RuntimeConfig.h"

namespace engine {

class Clock;
class ConsoleHub;
class Framebuffer;
class PrefsStore;
class Rng;
class TimeZone;
class TypeRegistry;

namespace detail {
struct World;
}

// The stages of one frame, in order. Later engine parts attach their work to a stage.
enum class FrameStage {
    FrameStart,
    QueuedWork,
    AsyncOperations,
    FixedStep,       // runs once per fixed step, after the fixed routines
    UiInput,
    FrameHooks,
    Routines,
    Animation,
    LateHooks,       // after late hooks and late routines: late tweens
    DestroyPass,
    SceneSwap,
    Layout,
    EndOfFrame,      // before end-of-frame routines
    Quit,
};

enum class AppEvent { Pause, Focus, Quit };

// Owns every engine object and service. Exactly one is current; static accessors (Time, App, Console,
// Prefs, ...) reach it. Everything is main-thread only except the entry points that say otherwise.
class Runtime {
public:
    explicit Runtime(RuntimeConfig config = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime made last and not yet destroyed; null when none.
    static Runtime* Current();
    // The current runtime for an engine part that cannot work without one: InvalidOperationError(`what`)
    // when none is running.
    static Runtime& Require(const char* what);
    // The current runtime's state T; null when no runtime is running or it has made no T yet.
    template <class T>
    static T* FindCurrent() {
        Runtime* runtime = Current();
        return runtime ? runtime->FindExtension<T>() : nullptr;
    }

    // One frame of `dt` unscaled seconds.
    void Step(double dt);
    void StepFrames(int frames, double dt = 1.0 / 30.0);
    void RunFor(double seconds, double dt = 1.0 / 30.0);
    // Steps until the predicate holds (checked before each frame); false when maxFrames ran out first.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames, double dt = 1.0 / 30.0);
    // Steps on the real clocks at the target frame rate until quit, SIGINT or SIGTERM, or the bounds
    // (0 = unbounded). Returns the number of frames run.
    std::int64_t RunRealTime(std::int64_t maxFrames = 0, double maxSeconds = 0);

    // Requests quit; it takes effect at the end of the current (or next) frame.
    void Quit();
    bool QuitRequested() const;
    // False once quit has run.
    bool IsRunning() const;

    // The test driver's entry for application events; delivered at the next frame start.
    void SendAppEvent(AppEvent event, bool value = true);
    // Focus lost, then pause.
    void Background();
    // Pause ends, then focus.
    void Foreground();

    // Work a later engine part runs at a stage of every frame, in the order added.
    void AddStageHook(FrameStage stage, std::function<void()> hook);

    const RuntimeConfig& Config() const;
    TypeRegistry& Types();
    ConsoleHub& ConsoleService();
    const std::shared_ptr<ConsoleHub>& ConsoleShared();
    PrefsStore& Preferences();
    Clock& GetClock();
    const TimeZone& Zone() const;
    Rng& Random();
    DeviceProfile& Device();

    detail::World& World();
    // The headless screen image: RGBA of the screen's size, cleared to the main camera's colour; tests may
    // paint it and captures read it. Made on first use.
    engine::Framebuffer& Framebuffer();

    // Per-runtime state of a later engine part or subsystem (an asset catalogue, a tween manager, ...):
    // made on first use, destroyed with the runtime after every object, in reverse order of creation.
    template <class T>
    T& Extension() {
        for (auto& [type, state] : extensions_) {
            if (type == std::type_index(typeid(T))) return *static_cast<T*>(state.get());
        }
        auto state = std::make_shared<T>();
        T& ref = *state;
        extensions_.emplace_back(std::type_index(typeid(T)), std::move(state));
        return ref;
    }
    template <class T>
    T* FindExtension() {
        for (auto& [type, state] : extensions_) {
            if (type == std::type_index(typeid(T))) return static_cast<T*>(state.get());
        }
        return nullptr;
    }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> extensions_;
    std::unique_ptr<detail::World> world_;
    Runtime* previous_ = nullptr;
};

}  // namespace engine
