/*
 * Keeps the list of animated components of a runtime and ticks the active ones in its animation
 * stage. Current hooks Run into the stage once, Join appends to the list, and Run walks it and
 * then drops entries whose component is gone.
 */
#include "engine/animation/AnimationDriver.h"

#include <algorithm>

#include "engine/objects/Component.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

AnimationDriver& AnimationDriver::Current() {
    Runtime& runtime = Runtime::Require("animation needs a running engine runtime");
    AnimationDriver& driver = runtime.Extension<AnimationDriver>();
    if (!driver.attached_) {
        driver.attached_ = true;
        // The driver lives as long as the runtime's extensions, which outlive every frame.
        runtime.AddStageHook(FrameStage::Animation, [&driver] { driver.Run(); });
    }
    return driver;
}

void AnimationDriver::Join(Component* component, Animated* animated) {
    if (component && animated) entries_.push_back({RefBase(component), animated});
}

void AnimationDriver::Run() {
    // A Run called from inside a tick returns at once, so the list is not walked or erased from
    // twice.
    if (walking_ || entries_.empty()) return;
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    walking_ = true;
    bool anyDead = false;
    // By index over the entries present now: a tick may create components, which join at the back.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The entry is looked up by index at each use, since a tick that joins a component may
        // reallocate the vector.
        auto* component = static_cast<Component*>(entries_[i].ref.TryGetObject());
        if (!component || component->IsDestroying()) {
            anyDead = true;
            continue;
        }
        if (!component->IsActiveAndEnabled()) continue;
        entries_[i].animated->AnimationTick(scaled, unscaled);
    }
    walking_ = false;
    // Erasing waits until the walk is over, so indices stay valid during it.
    if (anyDead) std::erase_if(entries_, [](const Entry& e) { return !e.ref.Alive(); });
}

std::size_t AnimationDriver::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.ref.Alive(); }));
}

}  // namespace engine
