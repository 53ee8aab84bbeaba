/*
 * Gives effect instances their start behaviour: a non-looping one schedules its own destruction,
 * and one with a sound source has its clip played by AudioPlayer.
 */
#include "assets/effects/EffectScript.h"

#include "assets/audio/AudioPlayer.h"
#include "engine/audio/SoundSource.h"
#include "engine/objects/SceneObject.h"

void EffectScript::OnStarted() {
    if (!IsLoop) engine::SceneObject::Destroy(Owner(), LifeTime);
}

void EffectSound::OnStarted() {
    TriggerType = 1;
    auto* source = GetComponent<engine::SoundSource>();
    if (source == nullptr) return;
    // Silenced before the clip check, so the source never plays alongside AudioPlayer.
    source->SetEnabled(false);
    if (!source->Clip()) return;
    SetSoundName(source->Clip()->Name());
    if (!SoundName().empty()) AudioPlayer::PlaySfx(nullptr, SoundName());
}
