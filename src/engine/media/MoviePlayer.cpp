/*
 * Turns calls on the player into flags that Advance acts on once a frame. Prepare and Play only
 * record a request and its frame; Advance, in a later frame, loads the clip, starts playback and
 * then moves time_. Listeners run inside Advance and may call back into the player. Stop drops a
 * clip loaded by path but keeps one set in code.
 */
#include "engine/media/MoviePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetCatalog.h"
#include "engine/console/Console.h"
#include "engine/media/MovieSystem.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Time.h"

namespace engine {

void MoviePlayer::SetSource(std::string path) {
    // A clip set in code also fills source_, so the same path must still pass then, to switch the
    // player to the catalog.
    if (path == source_ && !clipFromCode_) return;
    Stop();
    source_ = std::move(path);
    clip_.reset();
    clipFromCode_ = false;
}

void MoviePlayer::SetClip(std::shared_ptr<MovieClip> clip) {
    // Comes before the assignment: Stop resets clip_ while clipFromCode_ is false, which would
    // throw away the new clip.
    Stop();
    clip_ = std::move(clip);
    clipFromCode_ = clip_ != nullptr;
    source_ = clip_ ? clip_->Path() : std::string();
}

double MoviePlayer::Length() const {
    if (!prepared_ || !clip_ || !std::isfinite(clip_->length)) return 0;
    return std::max(0.0f, clip_->length);
}

void MoviePlayer::SetTime(double seconds) {
    if (!prepared_ || !std::isfinite(seconds)) return;
    time_ = std::clamp(seconds, 0.0, Length());
}

void MoviePlayer::Prepare() {
    if (prepared_ || preparing_) return;
    preparing_ = true;
    requestFrame_ = engine::Time::FrameCount();
}

void MoviePlayer::Play() {
    if (!IsActiveAndEnabled()) {
        Console::Warning("MoviePlayer: cannot play a disabled player" + (Owner() ? " at " + Owner()->Path() : ""));
        return;
    }
    if (playing_) return;
    Prepare();
    playRequested_ = true;
    // Stamped again because Prepare returns early on a prepared player, and the start must still
    // wait a frame.
    requestFrame_ = engine::Time::FrameCount();
}

void MoviePlayer::Pause() {
    playing_ = false;
    playRequested_ = false;
}

void MoviePlayer::Stop() {
    playing_ = false;
    playRequested_ = false;
    preparing_ = false;
    prepared_ = false;
    time_ = 0;
    if (!clipFromCode_) clip_.reset();
}

void MoviePlayer::OnCreated() { MovieSystem::Current().Add(this); }

void MoviePlayer::OnDisabled() { Stop(); }

void MoviePlayer::OnDestroyed() {
    if (auto* movies = MovieSystem::Find()) movies->Remove(this);
}

void MoviePlayer::Advance(double unscaledDelta) {
    if (engine::Time::FrameCount() == requestFrame_) return;
    if (preparing_) {
        preparing_ = false;
        if (!clipFromCode_) {
            clip_ = source_.empty() ? nullptr : AssetCatalog::Current().Load<MovieClip>(source_);
        }
        if (!clip_) {
            playRequested_ = false;
            const std::string error = source_.empty() ? "no movie source" : "no movie \"" + source_ + "\"";
            Console::Warning("MoviePlayer: " + error);
            errorReceived.Invoke(*this, error);
            return;
        }
        prepared_ = true;
        prepared.Invoke(*this);
        if (!prepared_) return;  // a listener stopped it
    }
    if (playRequested_ && prepared_) {
        playRequested_ = false;
        playing_ = true;
        started.Invoke(*this);
        return;  // the first frame shows; time moves from the next one
    }
    if (!playing_ || !std::isfinite(unscaledDelta) || unscaledDelta <= 0) return;
    const double length = Length();
    time_ += unscaledDelta;
    // Three steps of 0.1 fall short of 0.3f, which widens to about 0.300000012; without the
    // tolerance that pass would take a fourth step.
    if (time_ + 1e-6 < length) return;  // a microsecond short of the end is the end
    if (loop_ && length > 0) {
        // Takes off whole passes: 0.7 s in a 0.3 s loop gives floor 2 and leaves 0.1. The max
        // catches the tiny negative left by a pass that ended within the tolerance.
        time_ = std::max(0.0, time_ - length * std::floor((time_ + 1e-6) / length));
    } else {
        time_ = length;
        playing_ = false;
    }
    loopPointReached.Invoke(*this);
}

}  // namespace engine
