#pragma once

#include <span>

#include "engine/objects/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiForward.h"

// One step of a wobbling entrance: the uniform scale to reach and the seconds it takes.
struct JellyStep {
    float scale;
    float seconds;
};

// Pause after every step but the last.
inline constexpr float kJellyPause = 0.01f;

// The steps played once on `transform` (each a uniform scale tween with the library's easing), kept alive
// after they finish so that an enabling can restart them; the sequence ends with `owner`.
engine::SequencePtr BuildJellySequence(engine::Transform* transform, std::span<const JellyStep> steps,
                                       const engine::Script* owner);

// A sequence made by BuildJellySequence from its beginning, delays included.
void RestartJellySequence(const engine::SequencePtr& sequence);
