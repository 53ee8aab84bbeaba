#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/events/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/runtime/ReflectValue.h"

namespace engine {

class RoutineScheduler;

// A component with lifecycle and frame hooks. Hook order per component: created, enabled, started (once,
// before its first frame or fixed hook), fixed/frame/late, disabled, destroyed (only after created).
// The hook names keep clear of the game's own OnInit/OnShow/OnUpdate/OnDestroy.
class Script : public Component {
public:
    Script();
    ~Script() override;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnFixedStep(float) {}
    virtual void OnFrame(float) {}
    virtual void OnLateFrame(float) {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool) {}
    virtual void OnAppFocus(bool) {}
    virtual void OnAppQuit() {}
    virtual void OnGui() {}
    virtual void OnRectChanged() {}
    virtual void OnParticlesStopped() {}

    bool IsStarted() const { return started_; }

    // Routines. The first step runs inside the call, up to the first wait. Starting one on an inactive
    // object logs a warning and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    // A routine registered for this type by name, with no argument or one.
    RoutineHandle StartRoutine(const std::string& name);
    RoutineHandle StartRoutine(const std::string& name, const ReflectValue& arg);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();
    std::size_t RunningRoutineCount() const;

    // Delayed and repeated calls of a registered method, on scaled time. They run while the script is
    // disabled or its object inactive, and end when the script is destroyed.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float firstDelay, float interval);
    // An empty name cancels every invoke of this script.
    void CancelInvoke(const std::string& method = "");
    bool IsInvoking(const std::string& method = "") const;

    // Ties a subscription to this script: it is released after the destroyed hook.
    void Own(Subscription subscription);

    std::uint8_t TickFlagsValue() const { return tickFlags_; }

private:
    friend class SceneObject;
    friend struct detail::World;

    RoutineScheduler& Scheduler();

    std::unique_ptr<RoutineScheduler> scheduler_;
    std::vector<Subscription> owned_;
    std::uint8_t tickFlags_ = 0;
    bool started_ = false;
    // Positions in the runtime's tick lists (fixed, frame, late, gui, all); -1 when absent.
    std::array<std::int32_t, 5> tickIndex_{-1, -1, -1, -1, -1};
};

namespace detail {

// Which frame hooks a script type overrides, read from the member types so it costs nothing at run time.
template <class T>
constexpr std::uint8_t TickFlagsOf() {
    std::uint8_t f = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnFixedStep), void (Script::*)(float)>) f |= 1;
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Script::*)(float)>) f |= 2;
    if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Script::*)(float)>) f |= 4;
    if constexpr (!std::is_same_v<decltype(&T::OnGui), void (Script::*)()>) f |= 8;
    return f;
}

}  // namespace detail

}  // namespace engine
