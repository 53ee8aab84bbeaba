#pragma once

#include <cstddef>
#include <vector>

#include "engine/objects/Ref.h"

namespace engine {

class Component;

// What the animation stage advances: animators, skeletons and particle systems.
class Animated {
public:
    virtual ~Animated() = default;
    // Once per frame while the component is active and enabled; the deltas are in seconds.
    virtual void AnimationTick(float scaledDelta, float unscaledDelta) = 0;
};

// The animated components of one runtime, kept as its extension and advanced in the animation stage of
// every frame, after the frame hooks and routines, so what a script sets in its frame hook is seen in the
// same frame. Components join once, when created, and leave when destroyed; the walk is over those present
// when the stage began, in the order they joined.
class AnimationDriver {
public:
    AnimationDriver() = default;
    AnimationDriver(const AnimationDriver&) = delete;
    AnimationDriver& operator=(const AnimationDriver&) = delete;

    // The current runtime's driver, attached to its animation stage on first use.
    static AnimationDriver& Current();

    void Join(Component* component, Animated* animated);
    void Run();
    std::size_t Count() const;

private:
    struct Entry {
        RefBase ref;
        Animated* animated = nullptr;
    };

    std::vector<Entry> entries_;
    bool attached_ = false;
    bool walking_ = false;
};

}  // namespace engine
