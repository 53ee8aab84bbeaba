/*
 * Turns a table of scale steps into one tween sequence and replays such a sequence on request.
 */
#include "ui/widgets/effects/JellySteps.h"

#include "engine/objects/Script.h"
#include "engine/tween/Tweens.h"

engine::SequencePtr BuildJellySequence(engine::Transform* transform, std::span<const JellyStep> steps,
                                       const engine::Script* owner) {
    engine::SequencePtr sequence = engine::Tweens::Sequence();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        sequence->Append(engine::Tweens::Scale(transform, steps[i].scale, steps[i].seconds));
        // No pause follows the last step: six steps get five pauses, and an empty table gets none.
        if (i + 1 < steps.size()) sequence->AppendInterval(kJellyPause);
    }
    sequence->SetAutoKill(false);
    sequence->SetTarget(owner);
    return sequence;
}

void RestartJellySequence(const engine::SequencePtr& sequence) {
    // The handle is still empty when a component is enabled before its start has built the
    // sequence.
    if (sequence) sequence->Restart(true);
}
