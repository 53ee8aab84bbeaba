/*
 * Checks full-screen movies and movie players by stepping a test runtime in frames of 0.1 s. The
 * clips are registered in the catalog with just a path and a length, so the expected end of a
 * movie is a plain count of frames. Full-screen tests count the steps until the operation is done;
 * player tests compare a log of signals, most of them stamped with the frame they fired in.
 */
#include "engine/media/Movie.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/media/MoviePlayer.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace Movie_test {

constexpr double kMovieDt = 0.1;

void RegisterMovie(const std::string& path, float length) {
    auto clip = std::make_shared<MovieClip>(path);
    clip->length = length;
    AssetCatalog::Current().Register(clip);
}

// Frames until the operation is done, up to a bound; -1 when it never is.
int FramesUntilDone(const std::shared_ptr<AsyncOp>& op, int bound = 200) {
    // Checks before it steps, so the result is the number of frames run: 0 for an operation that
    // is already done.
    for (int i = 0; i < bound; ++i) {
        if (op->IsDone()) return i;
        test::CurrentTestRuntime().Step(kMovieDt);
    }
    return op->IsDone() ? bound : -1;
}

TEST(MovieFullScreen, FinishesAfterTheClipLengthOnUnscaledTime) {
    RegisterMovie("intro_basic_EN.mp4", 2.0f);
    Time::SetScale(0.0f);  // the game being frozen does not hold a full-screen movie
    auto op = Movie::PlayFullScreen("intro_basic_EN.mp4", Color(0, 0, 0, 1), MovieControlMode::CancelOnInput);
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(Movie::IsPlaying());
    EXPECT_EQ(Movie::CurrentPath(), "intro_basic_EN.mp4");
    int completions = 0;
    auto sub = op->Completed.AddListener([&](AsyncOp&) { ++completions; });
    // The request was made before the first step, so every step counts: 2.0 s at 0.1 s a frame is
    // 20.
    EXPECT_EQ(FramesUntilDone(op), 20);
    EXPECT_FALSE(op->Failed());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Movie::IsPlaying());
    // An ASSERT, since the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(Movie::History().size(), 1u);
    EXPECT_EQ(Movie::History()[0].mode, MovieControlMode::CancelOnInput);
}

TEST(MovieFullScreen, TheTestSwitchFinishesAtTheNextFrame) {
    RegisterMovie("long.mp4", 600.0f);
    Movie::SetFinishAtOnce(true);
    auto op = Movie::PlayFullScreen("long.mp4");
    EXPECT_FALSE(op->IsDone());  // never inside the call
    // Played in full, 600 s would take 6000 frames, far past the bound of 200, and give -1.
    EXPECT_EQ(FramesUntilDone(op), 1);
}

// touchEnds is both the expected result of Touch and whether the operation is done one frame
// later.
struct TouchCase {
    MovieControlMode mode;
    bool touchEnds;
};

class MovieTouch : public testing::TestWithParam<TouchCase> {};

TEST_P(MovieTouch, ATouchEndsTheMovieWhenTheModeAllows) {
    RegisterMovie("m.mp4", 5.0f);
    auto op = Movie::PlayFullScreen("m.mp4", Color(0, 0, 0, 1), GetParam().mode);
    // Three frames are 0.3 s of a 5 s movie, so an end in the next frame can only come from the
    // touch.
    test::CurrentTestRuntime().StepFrames(3, kMovieDt);
    EXPECT_EQ(Movie::Touch(), GetParam().touchEnds);
    // Touch only marks the movie; this step is what ends it.
    test::CurrentTestRuntime().Step(kMovieDt);
    EXPECT_EQ(op->IsDone(), GetParam().touchEnds) << ToString(GetParam().mode);
    if (!GetParam().touchEnds) {
        // The ignored touch must cost no time: four frames have passed, and the remaining 4.6 s
        // take 46 more.
        EXPECT_EQ(FramesUntilDone(op), 46);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, MovieTouch,
                         testing::Values(TouchCase{MovieControlMode::Full, true},
                                         TouchCase{MovieControlMode::Minimal, true},
                                         TouchCase{MovieControlMode::CancelOnInput, true},
                                         TouchCase{MovieControlMode::Hidden, false}),
                         [](const auto& info) { return std::string(ToString(info.param.mode)); });

TEST(MovieFullScreen, AMissingMovieFailsAndANewMovieEndsTheOldOne) {
    test::ConsoleCapture log;
    auto missing = Movie::PlayFullScreen("nope.mp4");
    // The failure arrives through the operation after one frame, not from the call itself.
    EXPECT_EQ(FramesUntilDone(missing), 1);
    EXPECT_TRUE(missing->Failed());
    EXPECT_TRUE(log.Contains("nope.mp4", LogKind::Warning));

    RegisterMovie("a.mp4", 5.0f);
    RegisterMovie("b.mp4", 1.0f);
    auto a = Movie::PlayFullScreen("a.mp4");
    test::CurrentTestRuntime().Step(kMovieDt);
    auto b = Movie::PlayFullScreen("b.mp4");
    // No step in between: starting the second movie completes the first within the call, as a
    // success and not a failure.
    EXPECT_TRUE(a->IsDone());
    EXPECT_FALSE(a->Failed());
    EXPECT_EQ(Movie::CurrentPath(), "b.mp4");
    // The frame stepped earlier counted for the first movie only, so this one needs its full 1.0
    // s.
    EXPECT_EQ(FramesUntilDone(b), 10);
}

TEST(MovieFullScreen, StandsStillWhileTheAppIsPaused) {
    RegisterMovie("m.mp4", 1.0f);
    auto op = Movie::PlayFullScreen("m.mp4");
    auto& rt = test::CurrentTestRuntime();
    rt.StepFrames(5, kMovieDt);
    rt.Background();
    // Fifty frames would be 5 s, five times the length, so any time leaking through the pause
    // would end the movie.
    rt.StepFrames(50, kMovieDt);
    EXPECT_FALSE(op->IsDone());
    rt.Foreground();
    // Half of the 1.0 s ran before the pause, which leaves five frames.
    EXPECT_EQ(FramesUntilDone(op), 5);
}

// The listeners capture this, so a log has to stay where it was built, and it keeps the
// subscriptions next to the events they write.
struct PlayerLog {
    std::vector<std::string> events;
    std::vector<Subscription> subs;

    explicit PlayerLog(MoviePlayer& p) {
        subs.push_back(p.prepared.AddListener([this](MoviePlayer& m) { Add("prepared", m); }));
        subs.push_back(p.started.AddListener([this](MoviePlayer& m) { Add("started", m); }));
        subs.push_back(p.loopPointReached.AddListener([this](MoviePlayer& m) { Add("loop", m); }));
        subs.push_back(p.errorReceived.AddListener(
            [this](MoviePlayer&, const std::string& e) { events.push_back("error: " + e); }));
    }
    void Add(const char* what, MoviePlayer&) {
        // The frame number lets one comparison check both the order of the signals and their
        // timing.
        events.push_back(std::string(what) + " @" + std::to_string(Time::FrameCount()));
    }
};

TEST(MoviePlayer, PreparesPlaysAndReachesTheEnd) {
    RegisterMovie("clips/op.mp4", 0.5f);
    auto* p = SceneObject::Create("Screen")->AddComponent<MoviePlayer>();
    PlayerLog log(*p);
    p->SetSource("clips/op.mp4");
    EXPECT_DOUBLE_EQ(p->Length(), 0.0);
    p->Play();  // prepares first
    EXPECT_FALSE(p->IsPlaying());
    auto& rt = test::CurrentTestRuntime();
    rt.Step(kMovieDt);  // frame 1: prepared and started
    EXPECT_TRUE(p->IsPrepared());
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_DOUBLE_EQ(p->Length(), 0.5);
    // Frame 1 only showed the start, so frames 2 to 5 bring the time to 0.4.
    rt.StepFrames(4, kMovieDt);
    EXPECT_NEAR(p->Time(), 0.4, 1e-6);
    p->Pause();
    rt.StepFrames(3, kMovieDt);
    EXPECT_NEAR(p->Time(), 0.4, 1e-6);
    // Pause keeps the preparation, so the log gets a second "started" but no second "prepared".
    p->Play();
    rt.StepFrames(3, kMovieDt);  // frame 9 starts again, frame 10 reaches the end
    EXPECT_FALSE(p->IsPlaying());
    // Exact, because Advance sets the time to the length at the end instead of keeping the sum.
    // Frame 11, the last one stepped, changes nothing.
    EXPECT_DOUBLE_EQ(p->Time(), 0.5);
    std::vector<std::string> expected = {"prepared @1", "started @1", "started @9", "loop @10"};
    EXPECT_EQ(log.events, expected);
}

TEST(MoviePlayer, LoopsReportEveryPassAndStopRewinds) {
    RegisterMovie("loop.mp4", 0.3f);
    auto* p = SceneObject::Create("Screen")->AddComponent<MoviePlayer>();
    PlayerLog log(*p);
    p->SetSource("loop.mp4");
    p->SetLoop(true);
    p->Prepare();
    auto& rt = test::CurrentTestRuntime();
    rt.Step(kMovieDt);
    // Called during frame 1, so even a prepared player waits for frame 2 to start.
    p->Play();
    rt.StepFrames(8, kMovieDt);  // started at frame 2, then 0.7 s of a 0.3 s loop
    EXPECT_TRUE(p->IsPlaying());
    // Frames 3 to 9 move the time by 0.7 s; the passes end at 0.3 and 0.6, in frames 5 and 8, and
    // 0.1 is left.
    EXPECT_NEAR(p->Time(), 0.1, 1e-6);
    std::vector<std::string> expected = {"prepared @1", "started @2", "loop @5", "loop @8"};
    EXPECT_EQ(log.events, expected);
    p->Stop();
    EXPECT_FALSE(p->IsPrepared());
    EXPECT_DOUBLE_EQ(p->Time(), 0.0);
}

TEST(MoviePlayer, AMissingSourceReportsAnError) {
    auto* p = SceneObject::Create("Screen")->AddComponent<MoviePlayer>();
    PlayerLog log(*p);
    test::ConsoleCapture console;
    p->SetSource("gone.mp4");
    p->Play();
    // Three frames but a single error: a failed preparation clears its request and is not tried
    // again each frame.
    test::CurrentTestRuntime().StepFrames(3, kMovieDt);
    EXPECT_FALSE(p->IsPlaying());
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0], "error: no movie \"gone.mp4\"");
}

}  // namespace Movie_test
}  // namespace engine
