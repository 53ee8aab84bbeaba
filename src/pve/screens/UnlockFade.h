#pragma once

#include "engine/objects/Ref.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Image.h"

namespace pveviewtools {

// How long the icon of an opening stage node takes to light up; the boss tween keeps its own length.
inline constexpr float kUnlockIconFade = 1.0f;

// The unlock effect a campaign or star-sea stage node plays once after it opens: its icon and its boss
// picture tween from their present colours to white after `delay`. A node without a tween skips that part.
template <class Node>
void PlayUnlockFade(Node& node, float delay) {
    if (!node.isPlayUnlockEffect) return;
    node.isPlayUnlockEffect = false;
    const auto toWhite = [delay](engine::ColorTweener* tween, const engine::Ref<engine::Image>& image) {
        if (tween == nullptr) return;
        tween->delay = delay;
        tween->from = image ? image->GetColor() : engine::Color::white;
        tween->to = engine::Color::white;
        tween->ResetToBeginning();
        tween->PlayForward();
    };
    engine::ColorTweener* icon = node.tcImage.TryGet();
    if (icon != nullptr) icon->duration = kUnlockIconFade;
    toWhite(icon, node.imageIcon);
    toWhite(node.bossTween.TryGet(), node.imageBoss);
}

}  // namespace pveviewtools
