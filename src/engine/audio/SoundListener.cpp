/*
 * Forwards the listener's static calls to the current runtime's AudioSystem, creating it on first
 * use; without a current runtime they throw.
 */
#include "engine/audio/SoundListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float SoundListener::Volume() { return AudioSystem::Current().ListenerVolume(); }
void SoundListener::SetVolume(float volume) { AudioSystem::Current().SetListenerVolume(volume); }
bool SoundListener::Pause() { return AudioSystem::Current().ListenerPause(); }
void SoundListener::SetPause(bool pause) { AudioSystem::Current().SetListenerPause(pause); }

}  // namespace engine
