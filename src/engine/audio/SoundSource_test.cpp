/*
 * Tests playback through the events the recording backend keeps, mostly on frames of 0.1 s so that
 * times can be worked out by hand. Fixture sets up one source on an object named Speaker, the
 * tests drive it and step frames, and ExpectLog compares the log by time, kind, clip and one-shot
 * flag. A parameterized suite covers when clips end; the single tests cover looping, pausing,
 * one-shots, delays, enabling, destruction and edge values. The last one replaces the backend to
 * show that the events follow the runtime's configuration.
 */
#include "engine/audio/SoundSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/SoundListener.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace engine {
namespace SoundSource_test {

// Frames of 0.1 s keep the arithmetic of the expected times readable.
constexpr double kSoundSourceDt = 0.1;

// The clip is made under "Sound/", but events carry the bare name, so the tests expect "hit" and
// not "Sound/hit".
std::shared_ptr<SoundClip> MakeClip(const std::string& name, float length) {
    auto clip = std::make_shared<SoundClip>("Sound/" + name);
    clip->length = length;
    return clip;
}

struct Fixture {
    Runtime& rt = test::CurrentTestRuntime();
    SceneObject* object = SceneObject::Create("Speaker");
    SoundSource* source = nullptr;

    explicit Fixture(std::shared_ptr<SoundClip> clip = nullptr, bool playOnAwake = false) {
        // The object stays inactive until the source is configured. Activating it last makes
        // play-on-awake find its clip already set, and its default of true cannot take effect
        // before the wanted value is stored.
        object->SetActive(false);
        source = object->AddComponent<SoundSource>();
        source->SetPlayOnAwake(playOnAwake);
        source->SetClip(std::move(clip));
        object->SetActive(true);
    }
    void Frames(int n) { rt.StepFrames(n, kSoundSourceDt); }
};

// Holds only what ExpectLog compares; path, pitch and volume need checks of their own.
struct Row {
    double time;
    AudioEventKind kind;
    std::string clip;
    bool oneShot = false;
};

void ExpectLog(const std::vector<Row>& expected) {
    const auto& events = test::AudioLog::Events();
    std::string got;
    for (const auto& e : events) got += test::AudioLog::Describe(e) + "\n";
    // Stops before the loop could index past the shorter list and prints the whole log. The
    // assertion leaves only this function, so the calling test carries on.
    ASSERT_EQ(events.size(), expected.size()) << got;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Frame times are sums of 0.1, which has no exact binary form, hence the tolerance.
        EXPECT_NEAR(events[i].time, expected[i].time, 1e-6) << "event " << i << "\n" << got;
        EXPECT_EQ(events[i].kind, expected[i].kind) << "event " << i << "\n" << got;
        EXPECT_EQ(events[i].clip, expected[i].clip) << "event " << i << "\n" << got;
        EXPECT_EQ(events[i].oneShot, expected[i].oneShot) << "event " << i << "\n" << got;
    }
}

// How long a clip plays, by its settings, in frames of 0.1 s.
struct EndCase {
    const char* name;
    float length;
    float pitch;
    bool loop;
    int framesPlaying;  // isPlaying still true after this many frames
    int framesEnded;    // and false after this many (-1: never within 100)
};

class SoundSourceEnd : public testing::TestWithParam<EndCase> {};

// Checks both sides of the end: still playing one frame before it and stopped on it. For 1 s at
// pitch 2 that is 1 / 2 = 0.5 s, so playing after 4 frames and ended after 5.
TEST_P(SoundSourceEnd, PlaysForTheClipLengthOverPitchOnUnscaledTime) {
    const auto& c = GetParam();
    Fixture f(MakeClip("clip", c.length));
    f.source->SetPitch(c.pitch);
    f.source->SetLoop(c.loop);
    // Scaled time must not matter.
    Time::SetScale(0.25f);
    f.source->Play();
    EXPECT_TRUE(f.source->IsPlaying());
    f.Frames(c.framesPlaying);
    EXPECT_TRUE(f.source->IsPlaying()) << c.name;
    if (c.framesEnded < 0) {
        // The looped clip of 0.3 s has then run 109 frames, or 10.9 s: 36 full turns and about 0.1
        // s into the next. The clip at pitch 0 has not moved.
        f.Frames(100);
        EXPECT_TRUE(f.source->IsPlaying()) << c.name;
        EXPECT_LT(f.source->Time(), c.length);
    } else {
        // The frame counts run from Play, so only the difference is stepped here.
        f.Frames(c.framesEnded - c.framesPlaying);
        EXPECT_FALSE(f.source->IsPlaying()) << c.name;
        // A clip that ends by itself goes back to 0 rather than staying at its end.
        EXPECT_FLOAT_EQ(f.source->Time(), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundSourceEnd,
                         testing::Values(EndCase{"one second", 1.0f, 1.0f, false, 9, 10},
                                         EndCase{"double pitch halves it", 1.0f, 2.0f, false, 4, 5},
                                         EndCase{"half pitch doubles it", 0.5f, 0.5f, false, 9, 10},
                                         EndCase{"looped never ends", 0.3f, 1.0f, true, 9, -1},
                                         EndCase{"zero pitch stands still", 0.2f, 0.0f, false, 50, -1}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "one second" becomes "one_second".
                             std::string n = info.param.name;
                             for (auto& ch : n) {
                                 // The cast is needed because std::isalnum is undefined for
                                 // negative char values.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return n;
                         });

TEST(SoundSource, LoopWrapsThePositionAndLogsOneStartOnly) {
    Fixture f(MakeClip("theme", 0.25f));
    f.source->SetLoop(true);
    f.source->Play();
    f.Frames(3);  // 0.3 s into a 0.25 s loop
    EXPECT_NEAR(f.source->Time(), 0.05f, 1e-5);
    f.source->Stop();
    // Passing the end at 0.25 s logs nothing; the only stop is the explicit one at 0.3 s.
    ExpectLog({{0.0, AudioEventKind::Start, "theme"}, {0.3, AudioEventKind::Stop, "theme"}});
}

TEST(SoundSource, StandsStillWhileTheAppOrTheListenerIsPaused) {
    Fixture f(MakeClip("clip", 1.0f));
    f.source->Play();
    f.Frames(3);
    f.rt.Background();
    f.Frames(20);  // the pause is delivered at the first of these frames
    EXPECT_NEAR(f.source->Time(), 0.3f, 1e-5);
    // A pause of the app halts the system, not the source, so the source still counts as playing;
    // its own Pause would make this false.
    EXPECT_TRUE(f.source->IsPlaying());
    f.rt.Foreground();
    f.Frames(2);
    // The resume comes in the first of the two frames, before the sources are advanced, so both
    // frames count: 0.3 + 0.2 = 0.5 s.
    EXPECT_NEAR(f.source->Time(), 0.5f, 1e-5);

    SoundListener::SetPause(true);
    f.Frames(10);
    EXPECT_NEAR(f.source->Time(), 0.5f, 1e-5);
    SoundListener::SetPause(false);
    // The remaining 0.5 s takes exactly these five frames.
    f.Frames(5);
    EXPECT_FALSE(f.source->IsPlaying());
    // Each pause and resume falls on the frame after the call: three frames played, so 0.4, then
    // 20 halted frames, so 2.4. These events come from the listener and have no clip. The stop at
    // 4.0 is the 10 played frames plus 30 halted ones.
    ExpectLog({{0.0, AudioEventKind::Start, "clip"},
               {0.4, AudioEventKind::Pause, ""},
               {2.4, AudioEventKind::Resume, ""},
               {2.6, AudioEventKind::Pause, ""},
               {3.6, AudioEventKind::Resume, ""},
               {4.0, AudioEventKind::Stop, "clip"}});
}

TEST(SoundSource, OneShotsOverlapEachOtherAndTheMainClip) {
    auto boom = MakeClip("boom", 0.3f);
    Fixture f(MakeClip("music", 10.0f));
    f.source->SetLoop(true);
    f.source->Play();
    // The first voice runs from 0.0 to 0.3 s. The second starts after one frame, at 0.1, and ends
    // at 0.4, so the two overlap for two frames.
    f.source->PlayOneShot(boom, 0.5f);
    f.Frames(1);
    f.source->PlayOneShot(boom);
    EXPECT_EQ(f.source->OneShotCount(), 2u);
    f.Frames(2);  // the first has played 0.3 s
    EXPECT_EQ(f.source->OneShotCount(), 1u);
    f.Frames(1);
    EXPECT_EQ(f.source->OneShotCount(), 0u);
    EXPECT_TRUE(f.source->IsPlaying());
    ExpectLog({{0.0, AudioEventKind::Start, "music"},
               {0.0, AudioEventKind::Start, "boom", true},
               {0.1, AudioEventKind::Start, "boom", true},
               {0.3, AudioEventKind::Stop, "boom", true},
               {0.4, AudioEventKind::Stop, "boom", true}});
    // Events 1 and 2 are the two one-shot starts. The scale multiplies the source's volume of 1,
    // giving 0.5 and 1.
    EXPECT_FLOAT_EQ(test::AudioLog::Events()[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(test::AudioLog::Events()[2].volume, 1.0f);
}

TEST(SoundSource, TheRecordingBackendLogsTheWholeLifeOfASource) {
    Fixture f(MakeClip("hit", 0.5f));
    f.source->SetVolume(0.8f);
    f.source->SetPitch(1.25f);
    f.source->PlayDelayed(0.2f);
    // A source waiting out its delay counts as playing although its start has not been logged.
    EXPECT_TRUE(f.source->IsPlaying());
    f.Frames(1);
    EXPECT_TRUE(test::AudioLog::Events().empty());
    f.Frames(1);  // the delay is over: starts at 0.2
    // No frame is stepped between these calls, so their events carry the time of the last frame,
    // 0.2.
    f.source->SetVolume(0.4f);
    f.source->SetMute(true);
    f.source->Pause();
    EXPECT_FALSE(f.source->IsPlaying());
    f.Frames(5);
    f.source->UnPause();
    // The clip has not moved yet, as the delay ended with its frame and the pause followed. Four
    // frames from 0.7 therefore end it at 1.1.
    f.Frames(4);  // 0.5 s at pitch 1.25 is 0.4 s
    EXPECT_FALSE(f.source->IsPlaying());

    std::vector<std::string> expected = {
        "0.200 start Speaker hit loop=0 pitch=1.25 volume=0.80",
        "0.200 volume Speaker hit loop=0 pitch=1.25 volume=0.40",
        "0.200 volume Speaker hit loop=0 pitch=1.25 volume=0.00",
        "0.200 pause Speaker hit loop=0 pitch=1.25 volume=0.00",
        "0.700 resume Speaker hit loop=0 pitch=1.25 volume=0.00",
        "1.100 stop Speaker hit loop=0 pitch=1.25 volume=0.00",
    };
    // Compares whole lines, so a change in the format of Describe also fails here.
    EXPECT_EQ(test::AudioLog::Lines(), expected);
}

TEST(SoundSource, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
    Fixture f(MakeClip("ambient", 5.0f), /*playOnAwake=*/true);
    EXPECT_TRUE(f.source->IsPlaying());
    f.Frames(2);
    // Disabling stops the source instead of pausing it, so enabling it again logs a new start and
    // plays from 0.
    f.source->SetEnabled(false);
    EXPECT_FALSE(f.source->IsPlaying());
    f.source->SetEnabled(true);
    EXPECT_TRUE(f.source->IsPlaying());
    EXPECT_FLOAT_EQ(f.source->Time(), 0.0f);
    ExpectLog({{0.0, AudioEventKind::Start, "ambient"},
               {0.2, AudioEventKind::Stop, "ambient"},
               {0.2, AudioEventKind::Start, "ambient"}});
}

TEST(SoundSource, DestroyingTheObjectStopsItsSounds) {
    Fixture f(MakeClip("loop", 1.0f));
    f.source->SetLoop(true);
    f.source->Play();
    f.source->PlayOneShot(MakeClip("shot", 1.0f));
    SceneObject::Destroy(f.object);
    // Both stops are expected at 0.1 and not at 0.0: they are logged in the frame after Destroy,
    // with the main clip before the one-shot.
    f.Frames(1);
    ExpectLog({{0.0, AudioEventKind::Start, "loop"},
               {0.0, AudioEventKind::Start, "shot", true},
               {0.1, AudioEventKind::Stop, "loop"},
               {0.1, AudioEventKind::Stop, "shot", true}});
    // The source must also have left the system's list, not just fallen silent.
    EXPECT_EQ(AudioSystem::Current().SourceCount(), 0u);
}

TEST(SoundSource, RefusalsAndEdges) {
    Fixture f;
    f.source->Play();  // no clip: nothing plays, nothing logged
    EXPECT_FALSE(f.source->IsPlaying());

    f.source->SetClip(MakeClip("c", 1.0f));
    // Clamps to 1, the volume it already has, so nothing changes and nothing is reported.
    f.source->SetVolume(7.0f);
    EXPECT_FLOAT_EQ(f.source->Volume(), 1.0f);
    f.source->SetPitch(-2.0f);
    EXPECT_FLOAT_EQ(f.source->Pitch(), 0.0f);
    // The clip is 1 s long, so a seek to 3 s lands on its end.
    f.source->SetTime(3.0f);
    EXPECT_FLOAT_EQ(f.source->Time(), 1.0f);

    f.source->SetEnabled(false);
    // Captures from here on, so the warning looked for below comes from the refused Play.
    test::ConsoleCapture log;
    f.source->Play();
    EXPECT_FALSE(f.source->IsPlaying());
    EXPECT_TRUE(log.Contains("disabled", LogKind::Warning));
    EXPECT_TRUE(test::AudioLog::Events().empty());
}

// Wrapping divides by the clip's length, so a length of 0 has to end the clip even when it is
// looped.
TEST(SoundSource, AZeroLengthClipEndsOnItsFirstFrameEvenLooped) {
    Fixture f(MakeClip("empty", 0.0f));
    f.source->SetLoop(true);
    f.source->Play();
    f.Frames(1);
    EXPECT_FALSE(f.source->IsPlaying());
}

TEST(SoundListener, VolumeIsGlobalClampedAndReported) {
    EXPECT_FLOAT_EQ(SoundListener::Volume(), 1.0f);
    SoundListener::SetVolume(0.3f);
    SoundListener::SetVolume(0.3f);  // unchanged: not reported again
    // Clamped to 0, which differs from 0.3 and is reported. With the repeated 0.3 dropped, that
    // makes two events.
    SoundListener::SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(SoundListener::Volume(), 0.0f);
    ASSERT_EQ(test::AudioLog::Events().size(), 2u);
    EXPECT_EQ(test::AudioLog::Events()[0].kind, AudioEventKind::Volume);
    // An empty path marks an event of the listener rather than of a source.
    EXPECT_TRUE(test::AudioLog::Events()[0].sourcePath.empty());
    EXPECT_FLOAT_EQ(test::AudioLog::Events()[1].volume, 0.0f);
}

// A backend given in the runtime's configuration receives the events; the log then refuses to read.
TEST(AudioBackend, AConfiguredBackendReceivesTheEvents) {
    // Only counts the events and is not a NullAudio, which is what makes AudioLog refuse it.
    struct Counting : AudioBackend {
        int count = 0;
        void Submit(const AudioEvent&) override { ++count; }
    };
    auto backend = std::make_shared<Counting>();
    RuntimeConfig config;
    config.audioBackend = backend;
    // This runtime must be the current one while the source is made, as the source registers with
    // the current runtime's audio system.
    test::ScopedRuntime rt(config);
    auto* o = SceneObject::Create("S");
    auto* s = o->AddComponent<SoundSource>();
    s->SetClip(MakeClip("x", 0.1f));
    s->Play();
    // The 0.1 s clip ends in the first frame, so the two events are its start and its stop; the
    // second frame adds none.
    rt->StepFrames(2, kSoundSourceDt);
    EXPECT_EQ(backend->count, 2);
    EXPECT_THROW(test::AudioLog::Events(), InvalidOperationError);
}

}  // namespace SoundSource_test
}  // namespace engine
