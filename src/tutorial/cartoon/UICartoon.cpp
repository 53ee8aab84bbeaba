/*
 * Activates a comic panel's object, either rewinding and enabling its fade or leaving the fade
 * component as it stands.
 */
#include "tutorial/cartoon/UICartoon.h"

#include "engine/objects/SceneObject.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Image.h"

void UICartoon::OnTweenAlphaStart() {
    Owner()->SetActive(true);
    if (engine::AlphaTweener* fade = tAlpha.TryGet()) {
        fade->ResetToBeginning();
        fade->SetEnabled(true);
    }
}

void UICartoon::OnImmediatelyStop() { Owner()->SetActive(true); }
