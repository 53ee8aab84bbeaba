#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/routines/AsyncOp.h"

namespace engine {

// How a full-screen movie may be left: Full and Minimal show controls whose stop button a touch stands
// for, CancelOnInput ends on any touch, Hidden only ends by itself.
enum class MovieControlMode { Full, Minimal, CancelOnInput, Hidden };

const char* ToString(MovieControlMode mode);

// The platform's full-screen movie playback, headless: a movie covers the screen for its clip's length
// (from the movies manifest), on unscaled time, and the returned operation is done when it ends.
class Movie {
public:
    struct Played {
        std::string path;
        Color background;
        MovieControlMode mode = MovieControlMode::Full;
    };

    // Done after the clip's length, at once with FinishAtOnce, or on a touch the mode allows; failed (and
    // logged) when the manifest has no such movie. Starting a movie ends the one still showing. The
    // operation never completes inside the call.
    static std::shared_ptr<AsyncOp> PlayFullScreen(const std::string& path, Color background = Color(0, 0, 0, 1),
                                                   MovieControlMode mode = MovieControlMode::Full);
    static bool IsPlaying();
    // The showing movie's path; empty when none.
    static std::string CurrentPath();
    // A touch of the screen, from the input driver or a test. True when it ended a movie.
    static bool Touch();

    // Test switch: every full-screen movie ends at the next frame, whatever its length.
    static void SetFinishAtOnce(bool finishAtOnce);
    static bool FinishAtOnce();

    // Every full-screen movie asked for in this runtime, in order.
    static std::vector<Played> History();
};

}  // namespace engine
