/*
 * Drives a fade group's alpha up or down frame by frame, with the group made at the start and put
 * back to its first alpha on disabling.
 */
#include "ui/widgets/effects/UIFadeIn.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"
#include "engine/ui/Canvas.h"

void UIFadeIn::AddGroup() {
    // A live group is kept, so enabling again neither adds a second one nor resets its alpha.
    if (group.TryGet()) return;
    engine::FadeGroup* added = Owner()->GetComponent<engine::FadeGroup>();
    if (!added) added = Owner()->AddComponent<engine::FadeGroup>();
    const bool in = fadeInType == 0;
    added->alpha = in ? 0.0f : 1.0f;
    added->interactable = in;
    added->blocksPointer = in;
    group = added;
}

void UIFadeIn::OnStarted() { AddGroup(); }

void UIFadeIn::OnEnabled() {
    // The first enabling comes before the start, whose group is made then.
    if (IsStarted()) AddGroup();
}

void UIFadeIn::OnFrame(float deltaTime) {
    engine::FadeGroup* g = group.TryGet();
    if (!g || isFadein) return;
    if (fadeInType == 0) {
        // fadeInTime is a rate: at 4, a frame of 0.1 s adds 0.4, and the third such frame is
        // capped at 1.
        if (g->alpha < 1) g->alpha = std::min(1.0f, g->alpha + deltaTime * fadeInTime);
    } else if (fadeInType == 1) {
        if (g->alpha > 0) g->alpha = std::max(0.0f, g->alpha - deltaTime * fadeInTime);
    }
}

void UIFadeIn::OnDisabled() {
    isFadein = false;
    engine::FadeGroup* g = group.TryGet();
    if (!g) return;
    if (fadeInType == 0) g->alpha = 0;
    if (fadeInType == 1) g->alpha = 1;
}
