#pragma once

#include <memory>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioBackend.h"
#include "engine/objects/Script.h"

namespace engine {

// Plays sound clips from a scene object. The main clip (Play, PlayDelayed) has one position, `Time`;
// PlayOneShot adds voices that overlap it and each other. Playback runs on unscaled time times the pitch
// and stands still while the app or the listener is paused; a clip that does not loop ends after its
// length. The source's output goes to the runtime's audio backend as events.
class SoundSource : public Script {
public:
    const std::shared_ptr<SoundClip>& Clip() const { return clip_; }
    // A new clip stops what the main clip was playing.
    void SetClip(std::shared_ptr<SoundClip> clip);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Volume() const { return volume_; }
    // Clamped to 0..1; a playing source reports the change.
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    // Clamped to 0..3; 0 holds the position still.
    void SetPitch(float pitch);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    // On by default: the main clip plays whenever the source becomes enabled on an active object.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    // Seconds into the main clip.
    float Time() const { return static_cast<float>(time_); }
    // Clamped to the clip's length.
    void SetTime(float seconds);
    // The main clip is playing or waiting out its delay, or a one-shot is playing; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }

    // From the start. Without a clip, or on a disabled source, nothing plays.
    void Play();
    // Counts as playing at once; the clip starts after `delay` unscaled seconds.
    void PlayDelayed(float delay);
    // One more voice of `clip` at the source's volume times `volumeScale`; the main clip is untouched.
    void PlayOneShot(std::shared_ptr<SoundClip> clip, float volumeScale = 1.0f);
    // Ends the main clip and every one-shot; the position goes back to 0.
    void Stop();
    void Pause();
    void UnPause();

    std::size_t OneShotCount() const { return oneShots_.size(); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // One frame of `unscaledDelta` seconds; the audio system calls it.
    void Advance(double unscaledDelta);

private:
    enum class State { Stopped, Delayed, Playing };
    struct Voice {
        std::shared_ptr<SoundClip> clip;
        double time = 0;
        float scale = 1;
    };

    float Heard(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void Report(AudioEventKind kind, const std::shared_ptr<SoundClip>& clip, float scale, bool oneShot, bool loop);
    void StopMain();
    bool RestartMain(double delay);

    std::shared_ptr<SoundClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    bool playOnAwake_ = true;
    double time_ = 0;
    double delay_ = 0;
    State state_ = State::Stopped;
    bool paused_ = false;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
