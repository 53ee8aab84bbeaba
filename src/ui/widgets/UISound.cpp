#include "ui/widgets/UISound.h"

#include "engine/events/DelegateTarget.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "ui/hooks/UiSoundHooks.h"

void UISound::Play(std::int32_t trigger) const {
    if (triggerType != trigger || soundName.empty()) return;
    HookSlot<UiSoundHooks>::Current().PlayUI(soundName);
}

void UISound::OnClick() { Play(kOnClick); }

void UISound::OnEnabled() { Play(kOnShow); }

void UISound::OnStarted() {
    engine::Button* button = Owner()->GetComponent<engine::Button>();
    if (!button) return;
    const engine::Ref<UISound> self(this);
    button->onClick
        .AddListener(engine::DelegateTarget::Closure(self),
                     [self] {
                         if (UISound* sound = self.TryGet()) sound->OnClick();
                     })
        .Release();
}
