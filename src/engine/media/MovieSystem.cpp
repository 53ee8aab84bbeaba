/*
 * Runs the single full-screen movie and the list of movie players from one hook on the animation
 * stage. PlayFullScreen loads the clip only for its length and returns an operation; Advance adds
 * up unscaled time and calls EndFullScreen, which completes or fails that operation. Touch and a
 * failed load just set endNow, so they take the same path one frame on. The static Movie functions
 * forward to the current runtime's system.
 */
#include "engine/media/MovieSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/console/Console.h"
#include "engine/media/MoviePlayer.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

const char* ToString(MovieControlMode mode) {
    switch (mode) {
        case MovieControlMode::Full: return "Full";
        case MovieControlMode::Minimal: return "Minimal";
        case MovieControlMode::CancelOnInput: return "CancelOnInput";
        case MovieControlMode::Hidden: return "Hidden";
    }
    // Reached only by a value that is none of the enumerators.
    return "Unknown";
}

MovieSystem::MovieSystem() {
    Runtime& runtime = Runtime::Require("movies need a running engine runtime");
    // Extensions are destroyed only after the runtime's last frame, so the hook never outlives `this`.
    runtime.AddStageHook(FrameStage::Animation, [this] { Advance(Time::UnscaledDelta()); });
}

MovieSystem& MovieSystem::Current() {
    return Runtime::Require("movies need a running engine runtime").Extension<MovieSystem>();
}

MovieSystem* MovieSystem::Find() {
    return Runtime::FindCurrent<MovieSystem>();
}

std::shared_ptr<AsyncOp> MovieSystem::PlayFullScreen(const std::string& path, Color background,
                                                     MovieControlMode mode) {
    // Recorded before the load, so a movie that turns out to be missing is in the history too.
    history_.push_back({path, background, mode});
    if (fullScreen_.op) {
        Console::Warning("Movie: \"" + path + "\" replaces \"" + fullScreen_.path + "\", which ends now");
        // Finishes the old operation inside this call, so its listeners run before the new movie's
        // state is set up.
        EndFullScreen();
    }
    fullScreen_ = FullScreen{};
    fullScreen_.op = std::make_shared<AsyncOp>();
    fullScreen_.path = path;
    fullScreen_.mode = mode;
    fullScreen_.startFrame = Time::FrameCount();
    auto clip = AssetCatalog::Current().Load<MovieClip>(path);
    if (!clip) {
        Console::Warning("Movie: no movie \"" + path + "\"");
        fullScreen_.error = "movie not found: " + path;
        // The failure waits for a later frame, which gives the caller time to add a listener to
        // the returned operation.
        fullScreen_.endNow = true;
    } else {
        // A length that is negative or not finite counts as 0, so such a movie ends at the first
        // frame that advances it.
        fullScreen_.length = std::isfinite(clip->length) ? std::max(0.0f, clip->length) : 0.0;
    }
    return fullScreen_.op;
}

void MovieSystem::EndFullScreen() {
    // Cleared first: a completion listener may start the next movie.
    auto op = std::move(fullScreen_.op);
    // Taken out before the reset below, which would wipe the text that decides between Complete
    // and Fail.
    std::string error = std::move(fullScreen_.error);
    fullScreen_ = FullScreen{};
    if (!op) return;
    if (error.empty()) op->Complete();
    else op->Fail(error);
}

bool MovieSystem::Touch() {
    if (!fullScreen_.op || fullScreen_.mode == MovieControlMode::Hidden) return false;
    // Ends at the next frame, like the platform's own player returning to the app.
    fullScreen_.endNow = true;
    return true;
}

void MovieSystem::Add(MoviePlayer* player) { players_.Add(player); }
void MovieSystem::Remove(MoviePlayer* player) { players_.Remove(player); }

void MovieSystem::Advance(double unscaledDelta) {
    if (App::IsPaused()) return;
    if (fullScreen_.op && Time::FrameCount() != fullScreen_.startFrame) {
        fullScreen_.elapsed += std::max(0.0, unscaledDelta);
        // The tolerance absorbs rounding: ten steps of 0.1 add up to slightly less than 1.0, and a
        // 1 s movie would otherwise need an eleventh. finishAtOnce is read here, so switching it
        // on also ends a movie already running.
        if (finishAtOnce || fullScreen_.endNow || fullScreen_.elapsed + 1e-6 >= fullScreen_.length) EndFullScreen();
    }
    // Players come after the full-screen movie, so a Play called from its completion listener
    // carries this frame's number and starts in the next one.
    players_.ForEachLive([unscaledDelta](MoviePlayer& p) { p.Advance(unscaledDelta); });
}

// ---- Movie ----

std::shared_ptr<AsyncOp> Movie::PlayFullScreen(const std::string& path, Color background, MovieControlMode mode) {
    return MovieSystem::Current().PlayFullScreen(path, background, mode);
}

bool Movie::IsPlaying() { return MovieSystem::Current().FullScreenPlaying(); }
std::string Movie::CurrentPath() { return MovieSystem::Current().FullScreenPath(); }
bool Movie::Touch() { return MovieSystem::Current().Touch(); }
void Movie::SetFinishAtOnce(bool finishAtOnce) { MovieSystem::Current().finishAtOnce = finishAtOnce; }
bool Movie::FinishAtOnce() { return MovieSystem::Current().finishAtOnce; }
// Returns a copy, which later movies do not change.
std::vector<Movie::Played> Movie::History() { return MovieSystem::Current().History(); }

}  // namespace engine
