#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/Movie.h"
#include "engine/objects/LiveRefs.h"

namespace engine {

class MoviePlayer;

// The movie state of one runtime: the full-screen movie and the movie players. Made on first use; it
// advances them once a frame, at the animation stage, on unscaled time; nothing moves while the app is
// paused.
class MovieSystem {
public:
    MovieSystem();
    MovieSystem(const MovieSystem&) = delete;
    MovieSystem& operator=(const MovieSystem&) = delete;

    static MovieSystem& Current();
    static MovieSystem* Find();

    std::shared_ptr<AsyncOp> PlayFullScreen(const std::string& path, Color background, MovieControlMode mode);
    bool FullScreenPlaying() const { return fullScreen_.op != nullptr; }
    const std::string& FullScreenPath() const { return fullScreen_.path; }
    bool Touch();
    bool finishAtOnce = false;
    const std::vector<Movie::Played>& History() const { return history_; }

    void Add(MoviePlayer* player);
    void Remove(MoviePlayer* player);

    void Advance(double unscaledDelta);

private:
    struct FullScreen {
        std::shared_ptr<AsyncOp> op;
        std::string path;
        MovieControlMode mode = MovieControlMode::Full;
        double length = 0;
        double elapsed = 0;
        std::string error;  // set when it ends as a failure next frame
        bool endNow = false;
        std::int64_t startFrame = 0;  // nothing happens in the frame it was asked for
    };
    void EndFullScreen();

    FullScreen fullScreen_;
    std::vector<Movie::Played> history_;
    LiveRefs<MoviePlayer> players_;
};

}  // namespace engine
