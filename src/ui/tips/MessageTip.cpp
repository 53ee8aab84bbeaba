/*
 * Finds the tip's tweeners and text and replays both tweens on each activation. The handles are
 * looked up at creation and checked again on enabling; a missing tweener is passed over.
 */
#include "ui/tips/MessageTip.h"

#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Text.h"

void MessageTip::FindParts() {
    engine::SceneObject* owner = Owner();
    // Searches only when the handle is empty or dead, so a part already assigned is kept.
    if (!messageTweenPos.TryGet()) messageTweenPos = owner->GetComponent<engine::PositionTweener>();
    if (!messageTweenAlpha.TryGet()) messageTweenAlpha = owner->GetComponent<engine::AlphaTweener>();
    if (!tipText.TryGet()) tipText = owner->GetComponentInChildren<engine::Text>(true);
}

void MessageTip::OnCreated() { FindParts(); }

void MessageTip::OnEnabled() {
    FindParts();
    if (auto* pos = messageTweenPos.TryGet()) {
        // Rewinds first, because a reused tip's tween may still stand at its end.
        pos->ResetToBeginning();
        pos->PlayForward();
    }
    if (auto* alpha = messageTweenAlpha.TryGet()) {
        alpha->ResetToBeginning();
        alpha->PlayForward();
    }
    GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
}
