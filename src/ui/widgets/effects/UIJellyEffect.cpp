/*
 * Holds the wobble tables and plays them as scale sequences for two components. The start builds
 * the sequence from a table, and each later enabling restarts that same sequence. The sequence is
 * kept after it finishes, so destruction kills it explicitly.
 */
#include "ui/widgets/effects/UIJellyEffect.h"

#include <array>

#include "engine/objects/Transform.h"

namespace uijellyeffect_steps {

constexpr std::array<JellyStep, 6> kTitleSteps{
    {{0.9f, 0.09f}, {1, 0.03f}, {1.02f, 0.03f}, {1, 0.05f}, {0.99f, 0.07f}, {1, 0.12f}}};
constexpr std::array<JellyStep, 6> kButtonSteps{
    {{0.75f, 0.09f}, {1, 0.03f}, {1.12f, 0.03f}, {1, 0.05f}, {0.99f, 0.07f}, {1, 0.12f}}};
constexpr std::array<JellyStep, 5> kGeneralSteps{{{0.98f, 0.1f}, {1, 0.1f}, {0.99f, 0.09f}, {1, 0.09f}, {1, 0.2f}}};
// Neighbouring steps with equal scales act as holds: 0.86 is kept for a further 0.03 s, and the
// closing 1 for 0.42 s. The table ends at scale 1, which is where the object comes to rest.
constexpr std::array<JellyStep, 9> kTitleJellySteps{{{0.33f, 0.09f},
                                                     {0.86f, 0.06f},
                                                     {0.86f, 0.03f},
                                                     {0.81f, 0.06f},
                                                     {0.77f, 0.06f},
                                                     {1, 0.09f},
                                                     {0.9f, 0.12f},
                                                     {1, 0.3f},
                                                     {1, 0.42f}}};

}  // namespace uijellyeffect_steps

using namespace uijellyeffect_steps;

// The spans point into constexpr tables at namespace scope, so they stay valid after the return.
std::span<const JellyStep> UIJellyEffect::StepsFor(UIEffectType type) {
    switch (type) {
        case UIEffectType::TitleEffect:
            return kTitleSteps;
        case UIEffectType::ButtonEffect:
            return kButtonSteps;
        default:
            return kGeneralSteps;
    }
}

// effectType is read here once; a change after the start does not alter the sequence already
// built.
void UIJellyEffect::OnStarted() { sequence = BuildJellySequence(GetTransform(), StepsFor(effectType), this); }

// Does nothing on the first enabling, which comes before the start and finds no sequence yet.
void UIJellyEffect::OnEnabled() { RestartJellySequence(sequence); }

void UIJellyEffect::OnDestroyed() {
    if (sequence) sequence->Kill();
}

std::span<const JellyStep> UITitleJellyEffect::Steps() { return kTitleJellySteps; }

void UITitleJellyEffect::OnStarted() { sequence = BuildJellySequence(GetTransform(), Steps(), this); }

void UITitleJellyEffect::OnEnabled() { RestartJellySequence(sequence); }

void UITitleJellyEffect::OnDestroyed() {
    if (sequence) sequence->Kill();
}
