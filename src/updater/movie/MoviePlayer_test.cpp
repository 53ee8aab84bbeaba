#include "updater/movie/MoviePlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/input/InputDriver.h"
#include "engine/input/UiInput.h"
#include "engine/media/Movie.h"
#include "engine/objects/SceneObject.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/engine/ui/UiTestSupport.h"

namespace MoviePlayer_test {

using namespace engine;
using Quorvan::Update::IMoviePlayer;
using Quorvan::Update::MoviePlayerCenter;
using Quorvan::Update::PCMoviePlayerScript;

constexpr const char* kIntro = "intro_basic_EN.mp4";

class IntroMovie : public testing::Test {
protected:
    void SetUp() override {
        auto clip = std::make_shared<MovieClip>(kIntro);
        clip->length = 2.0f;
        AssetCatalog::Current().Register(clip);
    }
};

TEST_F(IntroMovie, TheCallbackRunsBeforeThePlaybackRequestWhichCoversTheScreenOnBlack) {
    std::vector<std::size_t> requestsAtCallback;
    MoviePlayerCenter::Play(kIntro, [&] { requestsAtCallback.push_back(Movie::History().size()); });
    EXPECT_EQ(requestsAtCallback, (std::vector<std::size_t>{0}));
    const auto played = Movie::History();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].path, kIntro);
    EXPECT_EQ(played[0].mode, MovieControlMode::CancelOnInput);
    EXPECT_EQ(played[0].background, Color(0, 0, 0, 1));
    EXPECT_TRUE(Movie::IsPlaying());
    // Any touch cancels it.
    EXPECT_TRUE(Movie::Touch());
    engine::test::CurrentTestRuntime().StepFrames(1, 1.0 / 30.0);
    EXPECT_FALSE(Movie::IsPlaying());
}

TEST_F(IntroMovie, WithoutACallbackTheMovieStillPlays) {
    MoviePlayerCenter::Play(kIntro, nullptr);
    ASSERT_EQ(Movie::History().size(), 1u);
    EXPECT_EQ(Movie::CurrentPath(), kIntro);
}

class RecordingPlayer : public IMoviePlayer {
public:
    void Play(const std::string&, Quorvan::Update::MovieAction) override {}
    void Stop() override { ++stops; }
    int stops = 0;
};

TEST(DesktopMovieScript, APressOnItsColliderLogsAndStopsTheBoundPlayer) {
    engine::uitest::MakeEventSystem();
    SceneObject* screen = SceneObject::Create("MovieScreen");
    auto* script = screen->AddComponent<PCMoviePlayerScript>();
    SceneObject::Create("Camera")->AddComponent<ColliderHitTester>();
    ColliderHitTester::SetQuery(
        [&](const Camera*, Vector2) { return std::vector<ColliderHit>{{screen, {0, 0, 5}, 5}}; });
    InputDriver driver(engine::test::CurrentTestRuntime());

    engine::test::ConsoleCapture console;
    driver.Press(Vector2{100, 100});
    driver.Release();
    EXPECT_EQ(console.Count(LogKind::Log), 1);
    EXPECT_TRUE(console.Contains("OnMouseDown", LogKind::Log));

    auto player = std::make_shared<RecordingPlayer>();
    script->SetPlayer(player);
    driver.Press(Vector2{100, 100});
    driver.Release();
    EXPECT_EQ(player->stops, 1);
}

}  // namespace MoviePlayer_test
