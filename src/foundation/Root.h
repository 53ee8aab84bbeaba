#pragma once

#include <string_view>
#include <tuple>
#include <utility>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/runtime/Errors.h"
#include "foundation/Callback.h"

// Hosts routines for code that has no component of its own.
class RootRoutineScript : public engine::Script {};

// The game's three persistent scene roots, made once at start-up, and delayed calls run on the program
// root's routine host. Main thread only.
class Root {
public:
    static constexpr int loadingRoutineCount = 4;
    static constexpr std::string_view mainEntityName = "[MainEntity]";
    static constexpr std::string_view programRootName = "[ProgramRoot]";
    static constexpr std::string_view managerRootName = "[ManagerRoot]";

    // Makes "[MainEntity]", "[ProgramRoot]" (with the routine host) and "[ManagerRoot]", each kept across
    // scene loads, and puts the first and the last under the program root. A second call makes a new set.
    static void Initialize();

    // Null before Initialize (and once destroyed).
    static engine::SceneObject* MainEntityRoot() { return mMainEntityRoot.TryGet(); }
    static engine::SceneObject* ProgramRoot() { return mProgramRoot.TryGet(); }
    static engine::SceneObject* ManagerRoot() { return mManagerRoot.TryGet(); }
    static RootRoutineScript* Coro() { return _routine.TryGet(); }

    // Runs `function` with the arguments after `delayTime` seconds of scaled game time, never inside the
    // call itself. Throws engine::InvalidOperationError before Initialize. A failure of the function (an
    // empty one included) ends only its own routine.
    static void PostCall(Callback<> function, float delayTime) { Start(_PostCall(std::move(function), delayTime)); }
    template <class T1>
    static void PostCall(Callback<T1> function, T1 arg1, float delayTime) {
        Start(_PostCall(std::move(function), delayTime, std::move(arg1)));
    }
    template <class T1, class T2>
    static void PostCall(Callback<T1, T2> function, T1 arg1, T2 arg2, float delayTime) {
        Start(_PostCall(std::move(function), delayTime, std::move(arg1), std::move(arg2)));
    }
    template <class T1, class T2, class T3>
    static void PostCall(Callback<T1, T2, T3> function, T1 arg1, T2 arg2, T3 arg3, float delayTime) {
        Start(_PostCall(std::move(function), delayTime, std::move(arg1), std::move(arg2), std::move(arg3)));
    }
    template <class T1, class T2, class T3, class T4>
    static void PostCall(Callback<T1, T2, T3, T4> function, T1 arg1, T2 arg2, T3 arg3, T4 arg4, float delayTime) {
        Start(_PostCall(std::move(function), delayTime, std::move(arg1), std::move(arg2), std::move(arg3),
                        std::move(arg4)));
    }

    // Invokes `action` when it is set.
    static void RunAction(const Callback<>& action) {
        if (action) action.Invoke();
    }
    template <class T1>
    static void RunAction(const Callback<T1>& action, const T1& arg1) {
        if (action) action.Invoke(arg1);
    }
    template <class T1, class T2>
    static void RunAction(const Callback<T1, T2>& action, const T1& arg1, const T2& arg2) {
        if (action) action.Invoke(arg1, arg2);
    }
    template <class T1, class T2, class T3>
    static void RunAction(const Callback<T1, T2, T3>& action, const T1& arg1, const T2& arg2, const T3& arg3) {
        if (action) action.Invoke(arg1, arg2, arg3);
    }
    // Invokes `action` when it is set; `action1` is not invoked.
    static void DoDelegateAction(const Callback<>& action, const Callback<Callback<>>& action1);

    // Back to "not initialised"; the objects stay with their runtime. For the foundation's static reset.
    static void ResetStatics();

private:
    // The delayed-call routine: its first step waits, its second runs the function.
    template <class... A>
    static engine::Routine _PostCall(Callback<A...> function, float delayTime, A... args) {
        co_await engine::Seconds{delayTime};
        function.Invoke(args...);
    }

    static void Start(engine::Routine routine);

    static inline engine::Ref<RootRoutineScript> _routine;
    static inline engine::Ref<engine::SceneObject> mProgramRoot;
    static inline engine::Ref<engine::SceneObject> mMainEntityRoot;
    static inline engine::Ref<engine::SceneObject> mManagerRoot;
};
