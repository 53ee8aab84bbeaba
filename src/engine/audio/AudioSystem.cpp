/*
 * Connects the sound sources and the listener of one runtime to its audio backend. Sources and the
 * listener's setters pass events to Emit, which stamps them and submits them. A hook at the
 * animation stage calls Advance once a frame; it first reports a change of the overall pause and
 * then, unless halted, moves the live sources on.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/NullAudio.h"
#include "engine/audio/SoundSource.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

AudioSystem::AudioSystem() {
    Runtime& runtime = Runtime::Require("audio needs a running engine runtime");
    // The backend is taken from the configuration once, here, so it stays the same for the life of
    // this system.
    backend_ = runtime.Config().audioBackend;
    if (!backend_) backend_ = std::make_shared<NullAudio>();
    // The runtime destroys its extensions only after its last frame, so the hook never outlives `this`.
    runtime.AddStageHook(FrameStage::Animation, [this] { Advance(Time::UnscaledDelta()); });
}

AudioSystem& AudioSystem::Current() {
    return Runtime::Require("audio needs a running engine runtime").Extension<AudioSystem>();
}

// Unlike Current, does not create the system, which suits teardown code.
AudioSystem* AudioSystem::Find() {
    return Runtime::FindCurrent<AudioSystem>();
}

void AudioSystem::Emit(AudioEvent event) {
    // Overwrites any time the caller has set.
    event.time = Time::UnscaledNow();
    backend_->Submit(event);
}

void AudioSystem::SetListenerVolume(float volume) {
    if (!std::isfinite(volume)) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Compared after clamping, so asking for 5 while the volume is already 1 reports nothing.
    if (volume == listenerVolume_) return;
    listenerVolume_ = volume;
    AudioEvent e;
    e.kind = AudioEventKind::Volume;
    e.volume = volume;
    Emit(e);
}

// Only sets the flag. The event comes from the next Advance, so a pause set and lifted between two
// frames is never reported.
void AudioSystem::SetListenerPause(bool pause) { listenerPause_ = pause; }

bool AudioSystem::Halted() const { return listenerPause_ || App::IsPaused(); }

void AudioSystem::Add(SoundSource* source) { sources_.Add(source); }
void AudioSystem::Remove(SoundSource* source) { sources_.Remove(source); }

void AudioSystem::Advance(double unscaledDelta) {
    const bool halted = Halted();
    // Only a change is reported. If the app is paused while the listener already is, the state
    // stays halted and no second event goes out.
    if (halted != halted_) {
        halted_ = halted;
        AudioEvent e;
        e.kind = halted ? AudioEventKind::Pause : AudioEventKind::Resume;
        e.volume = listenerVolume_;
        Emit(e);
    }
    if (halted) return;
    // Sources made while advancing join next frame; dead ones are dropped.
    sources_.ForEachLive([unscaledDelta](SoundSource& s) { s.Advance(unscaledDelta); });
}

}  // namespace engine
