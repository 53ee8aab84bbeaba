/*
 * Plays a main clip and any number of overlapping one-shots by keeping their positions and
 * reporting starts, stops and changes as events. Play, PlayDelayed and PlayOneShot set up the
 * state, and Advance, called once a frame by the AudioSystem, moves it on and ends what has run
 * out. The main clip goes through Stopped, Delayed and Playing, while the pause flag is separate
 * and holds the one-shots too. Events take the clip, pitch and volume as they are at that moment,
 * so a stop has to be reported before the state it describes is changed.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/console/Console.h"
#include "engine/objects/SceneObject.h"

namespace engine {

namespace {

// Positions add up frame steps in double against float clip lengths; a sum that lands within a
// microsecond of an end has reached it.
constexpr double kEpsilon = 1e-6;

// A missing clip and a non-finite or negative length all count as 0, so the position arithmetic in
// Advance and SetTime meets only finite lengths of 0 or more.
double LengthOf(const std::shared_ptr<SoundClip>& clip) {
    return clip && std::isfinite(clip->length) && clip->length > 0 ? clip->length : 0.0;
}

}  // namespace

void SoundSource::Report(AudioEventKind kind, const std::shared_ptr<SoundClip>& clip, float scale, bool oneShot,
                         bool loop) {
    AudioEvent e;
    e.sourcePath = Owner() ? Owner()->Path() : std::string();
    e.clip = clip ? clip->Name() : std::string();
    e.kind = kind;
    e.loop = loop;
    e.pitch = pitch_;
    // Passes through Heard, so a muted source reports 0 while volume_ keeps its value for
    // unmuting.
    e.volume = Heard(scale);
    e.oneShot = oneShot;
    AudioSystem::Current().Emit(std::move(e));
}

void SoundSource::SetClip(std::shared_ptr<SoundClip> clip) {
    if (clip == clip_) return;
    // Must come before the new clip is stored, so that the stop event names the old one. One-shots
    // play on.
    StopMain();
    clip_ = std::move(clip);
    time_ = 0;
}

void SoundSource::SetVolume(float volume) {
    if (!std::isfinite(volume)) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    // What is heard is compared, not the setting: while muted both sides are 0 and no event goes
    // out. With only one-shots playing, the change is still reported, under the main clip's name.
    const float before = Heard(1);
    volume_ = volume;
    if (Heard(1) != before && (state_ != State::Stopped || !oneShots_.empty())) {
        Report(AudioEventKind::Volume, clip_, 1, false, loop_);
    }
}

void SoundSource::SetPitch(float pitch) {
    if (!std::isfinite(pitch)) return;
    // Not reported by itself; the new pitch shows in the next event and in the steps from the next
    // Advance on.
    pitch_ = std::clamp(pitch, 0.0f, 3.0f);
}

void SoundSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    // At volume 0, muting changes nothing that is heard, so it is not reported.
    if (volume_ > 0 && (state_ != State::Stopped || !oneShots_.empty())) {
        Report(AudioEventKind::Volume, clip_, 1, false, loop_);
    }
}

void SoundSource::SetTime(float seconds) {
    if (!std::isfinite(seconds)) return;
    // Without a clip the length is 0, so the position stays 0. Play and PlayDelayed reset it, so a
    // seek only matters after them.
    time_ = std::clamp(static_cast<double>(seconds), 0.0, LengthOf(clip_));
}

bool SoundSource::IsPlaying() const { return !paused_ && (state_ != State::Stopped || !oneShots_.empty()); }

// Play's and PlayDelayed's shared part: false (with the warning for a disabled source) when nothing can
// play, else the main clip stopped and set to start from 0 after `delay` seconds.
bool SoundSource::RestartMain(double delay) {
    if (!IsActiveAndEnabled()) {
        Console::Warning("SoundSource: cannot play a disabled source" + (Owner() ? " at " + Owner()->Path() : ""));
        return false;
    }
    if (!clip_) return false;
    // Restarting a playing clip therefore logs a stop and then a start.
    StopMain();
    paused_ = false;
    time_ = 0;
    delay_ = delay;
    return true;
}

void SoundSource::Play() {
    if (!RestartMain(0)) return;
    state_ = State::Playing;
    Report(AudioEventKind::Start, clip_, 1, false, loop_);
}

void SoundSource::PlayDelayed(float delay) {
    if (!std::isfinite(delay) || delay <= 0) {
        // A delay that is zero, negative or not finite means playing now, with the start reported
        // at once.
        Play();
        return;
    }
    // No start is reported yet; Advance does that when the delay has run out.
    if (RestartMain(delay)) state_ = State::Delayed;
}

void SoundSource::PlayOneShot(std::shared_ptr<SoundClip> clip, float volumeScale) {
    if (!IsActiveAndEnabled()) {
        Console::Warning("SoundSource: cannot play a disabled source" + (Owner() ? " at " + Owner()->Path() : ""));
        return;
    }
    if (!clip) {
        Console::Warning("SoundSource.PlayOneShot: no clip");
        return;
    }
    // A bad scale makes the voice silent, but it still runs for its length and reports its start
    // and stop. Scales above 1 are kept.
    if (!std::isfinite(volumeScale) || volumeScale < 0) volumeScale = 0;
    oneShots_.push_back({clip, 0, volumeScale});
    Report(AudioEventKind::Start, clip, volumeScale, true, false);
}

void SoundSource::StopMain() {
    // A delayed clip has not reported a start, so it gets no stop either, which keeps the two
    // paired. The position is left for the callers to reset.
    if (state_ == State::Playing) Report(AudioEventKind::Stop, clip_, 1, false, loop_);
    state_ = State::Stopped;
    delay_ = 0;
}

void SoundSource::Stop() {
    StopMain();
    // Each voice reports its own stop before the list is cleared, since the events need its clip
    // and scale.
    for (auto& v : oneShots_) Report(AudioEventKind::Stop, v.clip, v.scale, true, false);
    oneShots_.clear();
    paused_ = false;
    time_ = 0;
}

void SoundSource::Pause() {
    // Pausing an idle source does nothing, so it cannot hold back a later one-shot.
    if (paused_ || (state_ == State::Stopped && oneShots_.empty())) return;
    paused_ = true;
    Report(AudioEventKind::Pause, clip_, 1, false, loop_);
}

void SoundSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Report(AudioEventKind::Resume, clip_, 1, false, loop_);
}

// Registered from creation to destruction, not by being enabled. A disabled source stays in the
// list, but it has been stopped and Advance finds nothing to move.
void SoundSource::OnCreated() { AudioSystem::Current().Add(this); }

void SoundSource::OnEnabled() {
    if (playOnAwake_ && clip_) Play();
}

void SoundSource::OnDisabled() { Stop(); }

void SoundSource::OnDestroyed() {
    // The runtime may be tearing down; the audio system is then still there, as extensions go last.
    if (auto* audio = AudioSystem::Find()) {
        // Stop comes while the source is still registered and the audio system exists, because its
        // events go through that system.
        Stop();
        audio->Remove(this);
    }
}

void SoundSource::Advance(double unscaledDelta) {
    if (paused_ || !std::isfinite(unscaledDelta) || unscaledDelta <= 0) return;
    // The step is in seconds of clip: a 0.1 s frame at pitch 2 moves 0.2 s. The delay below counts
    // unscaled seconds and ignores pitch.
    double step = unscaledDelta * pitch_;
    if (state_ == State::Delayed) {
        delay_ -= unscaledDelta;
        if (delay_ > kEpsilon) {
            step = 0;
        } else {
            // The part of the frame after the delay already counts as playback.
            step = std::max(0.0, -delay_) * pitch_;
            // With a delay of 0.25 s and frames of 0.1 s, the third frame leaves -0.05, so at
            // pitch 2 the clip starts 0.1 s in.
            delay_ = 0;
            state_ = State::Playing;
            Report(AudioEventKind::Start, clip_, 1, false, loop_);
        }
    } else if (state_ != State::Playing) {
        step = 0;
    }
    if (state_ == State::Playing && step > 0) {
        const double length = LengthOf(clip_);
        time_ += step;
        if (time_ + kEpsilon >= length) {
            if (loop_ && length > 0) {
                // Drops whole lengths, so a long frame may pass several: 0.8 s in a 0.25 s loop
                // gives floor(3.2) = 3 and leaves 0.05 s. A sum just short of the end counts as a
                // full turn, and max turns its tiny negative rest into 0.
                time_ = std::max(0.0, time_ - length * std::floor((time_ + kEpsilon) / length));
            } else {
                Report(AudioEventKind::Stop, clip_, 1, false, loop_);
                state_ = State::Stopped;
                time_ = 0;
            }
        }
    } else if (state_ == State::Playing && LengthOf(clip_) == 0 && pitch_ > 0) {
        // A clip of no length ends on its first frame, looped or not.
        Report(AudioEventKind::Stop, clip_, 1, false, loop_);
        // Needed when a delay runs out exactly at the end of a frame: the step is then 0 and the
        // branch above is skipped.
        state_ = State::Stopped;
        time_ = 0;
    }
    // Voices take the whole frame, not `step`, which the main clip's delay or stop may have cut to
    // 0.
    const double voiceStep = unscaledDelta * pitch_;
    for (std::size_t i = 0; i < oneShots_.size();) {
        Voice& v = oneShots_[i];
        v.time += voiceStep;
        // The pitch test keeps a voice waiting at pitch 0, even one whose clip has no length.
        if (pitch_ > 0 && v.time + kEpsilon >= LengthOf(v.clip)) {
            Report(AudioEventKind::Stop, v.clip, v.scale, true, false);
            // The next voice moves into slot i, so i is not advanced. `v` must not be used after
            // this, which is why the stop is reported first.
            oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

}  // namespace engine
