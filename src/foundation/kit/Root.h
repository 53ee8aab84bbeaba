#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/App.h"
#include "engine/runtime/ReflectValue.h"
#include "engine/runtime/TypeOf.h"
#include "foundation/Callback.h"
#include "foundation/StaticState.h"
#include "foundation/kit/LogFile.h"

namespace Common {

// Drives the kit root's own routine scheduler; the engine resumes its routines in the frame and late
// passes of every frame.
class RootRoutine : public engine::Script {
public:
    RootRoutine() : co(std::make_unique<engine::RoutineScheduler>(this)) {}

    engine::RoutineHandle RunRoutine(engine::Routine routine, engine::RoutineSegment timing = engine::RoutineSegment::Frame) {
        return co->Run(std::move(routine), timing);
    }
    bool KillRoutine(const engine::RoutineHandle& routine) { return co->Kill(routine); }
    engine::RoutineScheduler& Scheduler() { return *co; }

    // Only routines registered with the type registry start by name; any other name is logged and
    // starts nothing.
    engine::RoutineHandle StartRoutine(const std::string& name);
    engine::RoutineHandle StartRoutine(const std::string& name, const engine::ReflectValue& arg);
    engine::RoutineHandle StartRoutine(engine::Routine routine) { return Script::StartRoutine(std::move(routine)); }
    engine::RoutineHandle StartRoutine_Auto(engine::Routine routine) { return Script::StartRoutine(std::move(routine)); }

private:
    bool HasRegisteredRoutine(const std::string& name) const;

    std::unique_ptr<engine::RoutineScheduler> co;
};

// Notices the destruction of the kit root.
class RootGuard : public engine::Script {
public:
    void OnDestroyed() override;
};

// The kit's persistent root: adopts an active "[ProgramRoot]" (the game's) or makes one, with one guard
// and one routine host. Delayed and guarded calls. Main thread only.
class Root {
public:
    static constexpr std::string_view Name = "[ProgramRoot]";

    static bool hasInitialized() { return _hasInitialized; }
    static engine::Transform* root() {
        CheckInitialized();
        return _root.TryGet();
    }
    static engine::SceneObject* node() {
        CheckInitialized();
        return _node.TryGet();
    }
    static RootRoutine* coro() {
        CheckInitialized();
        return _routine.TryGet();
    }
    static void Initialize();

    // Runs `function` with the arguments (captured now) after `delayTime` seconds, in a later frame pass
    // of the root's scheduler, never inside this call.
    static engine::RoutineHandle PostCall(Callback<> function, float delayTime) {
        return Run(_PostCall(std::move(function), delayTime));
    }
    template <class T1>
    static engine::RoutineHandle PostCall(Callback<T1> function, T1 arg1, float delayTime) {
        return Run(_PostCall(std::move(function), delayTime, std::move(arg1)));
    }
    template <class T1, class T2>
    static engine::RoutineHandle PostCall(Callback<T1, T2> function, T1 arg1, T2 arg2, float delayTime) {
        return Run(_PostCall(std::move(function), delayTime, std::move(arg1), std::move(arg2)));
    }
    template <class T1, class T2, class T3>
    static engine::RoutineHandle PostCall(Callback<T1, T2, T3> function, T1 arg1, T2 arg2, T3 arg3, float delayTime) {
        return Run(_PostCall(std::move(function), delayTime, std::move(arg1), std::move(arg2), std::move(arg3)));
    }
    template <class T1, class T2, class T3, class T4>
    static engine::RoutineHandle PostCall(Callback<T1, T2, T3, T4> function, T1 arg1, T2 arg2, T3 arg3, T4 arg4,
                                          float delayTime) {
        return Run(_PostCall(std::move(function), delayTime, std::move(arg1), std::move(arg2), std::move(arg3),
                             std::move(arg4)));
    }

    // Calls `action` when set; what it throws is logged, never passed on.
    template <class... A>
    static void Call(const Callback<A...>& action, const A&... args) {
        if (!action) return;
        try {
            action.Invoke(args...);
        } catch (const std::exception& e) {
            ULogFile::sharedInstance()->LogException(e);
        } catch (...) {
            ULogFile::sharedInstance()->LogError("Root.Call: the action threw a non-standard exception");
        }
    }

    static void ResetStatics();

private:
    friend class RootGuard;

    static void CheckInitialized() {
        if (!_hasInitialized || !_node) Initialize();
    }
    static engine::RoutineHandle Run(engine::Routine routine);

    // Parameters by value: the routine outlives the call. Killing it before the wait ends destroys its
    // frame, so the function never runs.
    template <class... A>
    static engine::Routine _PostCall(Callback<A...> function, float delayTime, A... args) {
        co_await engine::Seconds{delayTime};
        function.Invoke(args...);
    }

    static inline bool _hasInitialized = false;
    static inline engine::Ref<engine::SceneObject> _node;
    static inline engine::Ref<engine::Transform> _root;
    static inline engine::Ref<RootRoutine> _routine;
};

// The kit's base for singletons that are components: found in the scene or made on first use, renamed
// "[Type]" and hung under the kit root. After the application starts quitting none is made.
template <class T>
class ComponentSingleton : public engine::Script {
public:
    static bool valid() { return static_cast<bool>(_sharedInstance); }

    static T* sharedInstance() {
        if (T* existing = _sharedInstance.TryGet()) return existing;
        if (_hasQuit && engine::App::IsPlaying()) return nullptr;
        TrackReset();
        const std::string& name = engine::TypeOf<T>().simpleName;
        ULogFile::sharedInstance()->Log("Initialize ComponentSingleton " + name + "...");
        T* instance = engine::SceneObject::FindComponent<T>(false);
        if (!instance) {
            ULogFile::sharedInstance()->Log("new ComponentSingleton: " + name);
            instance = engine::SceneObject::Create(name)->AddComponent<T>();
        }
        _sharedInstance = instance;
        instance->Owner()->SetName("[" + name + "]");
        instance->GetTransform()->SetParent(Root::node()->GetTransform(), true);
        return instance;
    }
    static T* Create() { return sharedInstance(); }
    static void Destroy() {
        if (T* existing = _sharedInstance.TryGet()) engine::SceneObject::Destroy(existing->Owner());
        _sharedInstance = nullptr;
    }

    void OnCreated() final {
        TrackReset();
        T* existing = _sharedInstance.TryGet();
        if (existing && existing->Owner() != Owner()) {
            engine::SceneObject::Destroy(Owner());
        } else if (!existing) {
            _sharedInstance = Owner()->template GetComponent<T>();
        }
        OnInitialize();
    }
    void OnAppQuit() final {
        _hasQuit = true;
        OnAppQuitting();
    }
    void OnDestroyed() final {
        ULogFile::sharedInstance()->Log("ComponentSingleton " + engine::TypeOf<T>().simpleName + " destroyed");
        OnUninitialize();
        if (T* existing = _sharedInstance.TryGet(); existing && existing->Owner() == Owner()) _sharedInstance = nullptr;
    }

    virtual void OnInitialize() {}
    virtual void OnUninitialize() {}
    // The quit notice of the subclass; the base records the quit first.
    virtual void OnAppQuitting() {}

private:
    static void TrackReset() {
        foundationdetail::TrackStaticReset(+[] {
            _sharedInstance = nullptr;
            _hasQuit = false;
        });
    }

    static inline engine::Ref<T> _sharedInstance;
    static inline bool _hasQuit = false;
};

}  // namespace Common
