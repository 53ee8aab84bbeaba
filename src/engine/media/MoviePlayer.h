#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/events/Signal.h"
#include "engine/objects/Script.h"

namespace engine {

// A movie on a scene object. The source is a movie path of the movies manifest (or a clip set in code).
// Preparing takes a frame; playing runs on unscaled time and stands still while the app is paused. The
// signals fire from the animation stage of the frame where the thing happened.
class MoviePlayer : public Script {
public:
    const std::string& Source() const { return source_; }
    // A new source stops the player and drops its preparation.
    void SetSource(std::string path);
    const std::shared_ptr<MovieClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<MovieClip> clip);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    bool IsPrepared() const { return prepared_; }
    bool IsPlaying() const { return playing_; }
    double Time() const { return time_; }
    // Clamped to the length; ignored before preparation.
    void SetTime(double seconds);
    // 0 until prepared.
    double Length() const;

    void Prepare();
    // Prepares first when needed; `started` fires when playback begins.
    void Play();
    void Pause();
    // Back to the start; the preparation is dropped.
    void Stop();

    Signal<MoviePlayer&> prepared;
    Signal<MoviePlayer&> started;
    // At the end of every pass through the movie, looped or not.
    Signal<MoviePlayer&> loopPointReached;
    Signal<MoviePlayer&, const std::string&> errorReceived;

    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // One frame; the movie system calls it.
    void Advance(double unscaledDelta);

private:
    std::string source_;
    std::shared_ptr<MovieClip> clip_;
    bool clipFromCode_ = false;
    bool loop_ = false;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playRequested_ = false;
    bool playing_ = false;
    double time_ = 0;
    std::int64_t requestFrame_ = -1;  // preparation and start wait for the next frame
};

}  // namespace engine
