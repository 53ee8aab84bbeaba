/*
 * Plays the component's sound through the current UiSoundHooks; showing and clicking both go
 * through Play, which ignores a trigger other than the configured one.
 */
#include "ui/widgets/UISound.h"

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "ui/hooks/UiSoundHooks.h"
#include "ui/tool/ScreenClicks.h"

void UISound::Play(std::int32_t trigger) const {
    // An empty name stays silent even on the matching trigger.
    if (triggerType != trigger || soundName.empty()) return;
    HookSlot<UiSoundHooks>::Current().PlayUI(soundName);
}

void UISound::OnClick() { Play(kOnClick); }

void UISound::OnEnabled() { Play(kOnShow); }

void UISound::OnStarted() {
    CallOnClick(Owner()->GetComponent<engine::Button>(), engine::Ref<UISound>(this), &UISound::OnClick);
}
