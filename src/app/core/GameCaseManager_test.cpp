/*
 * Checks the state machine through a started GameCenter, mostly by counting call-log entries and
 * reading what the recording hooks were given. The fixture brings the client up to the loaded
 * title; the tests then change states and advance the world state's loading steps one tick at a
 * time. Further cases cover stored show times, refused state ids and the tutorial branch after the
 * lobby load. The last test uses a LoadingSystem alone, without starting GameCenter.
 */
#include "app/core/GameCaseManager.h"

#include "app/core/CallLog.h"
#include "support/app/AppTestFixture.h"
#include "app/core/ClientSetting.h"
#include "app/core/GameCenter.h"
#include "app/core/LoadingSystem.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuildHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/GameMain.h"
#include "app/lobby/NewWorldMap.h"
#include "engine/objects/Scenes.h"
#include "engine/prefs/Prefs.h"
#include "ui/framework/UIManager.h"
#include "support/hooks/RecordingGuildHooks.h"
#include "support/hooks/RecordingTutorialHooks.h"

namespace GameCaseManager_test {

using apptest::AppTest;

class GameStatesTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        GameCenter::Initialize();
        Frames(3);  // the title scene loads
    }
    GameCaseManager& States() { return GameCaseManager::Instance(); }
    // Matches whole entries, so the text must equal the logged line exactly.
    int Count(const std::string& entry) {
        const auto& log = CallLog::Entries();
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
    // Updates the state machine alone, so one call is exactly one loading step.
    void Tick() { States().Update(1.0f / 30); }
};

TEST_F(GameStatesTest, StartUpEntersLoginAndTheTitleTurnsInputOn) {
    EXPECT_EQ(States().CurrentId(), GameStateId::Login);
    EXPECT_EQ(engine::Scenes::Active(), "Title");
    EXPECT_TRUE(LoginState::titleReady);
    EXPECT_EQ(Count("UIManager.EventSystem on"), 1);
}

TEST_F(GameStatesTest, LoginWhileInLoginDoesNotReloadTheTitle) {
    CallLog::Clear();
    States().ChangeGameState(GameStateId::Login);
    Frames(2);
    EXPECT_EQ(Count("AssetManager.LoadSceneAsync Title"), 0);
    // The repeated request returns before the log entry is written, so even the change itself
    // leaves no trace.
    EXPECT_EQ(Count("GameCaseManager.ChangeGameState Login"), 0);
}

TEST_F(GameStatesTest, WorldDrivesTheLoadingStepsAndRestartsAfterALogout) {
    // The second visit shows that Enter restarts a counter that the first one left at -1.
    for (int visit = 0; visit < 2; ++visit) {
        CallLog::Clear();
        States().ChangeGameState(GameStateId::World);
        WorldState* world = States().World();
        EXPECT_EQ(world->index, 0);
        EXPECT_FLOAT_EQ(GameCenter::loadingSystem->lastProgress, 0.05f);
        EXPECT_TRUE(GameCenter::loadingSystem->IsLoadingShow());
        Tick();  // the frame of the entry
        EXPECT_FLOAT_EQ(GameCenter::loadingSystem->lastProgress, 0.05f);
        // The second tick handles step 1: progress 0.3 and the scene load.
        Tick();
        EXPECT_FLOAT_EQ(GameCenter::loadingSystem->lastProgress, 0.3f);
        EXPECT_EQ(Count("AssetManager.LoadSceneAsync GameMain"), 1);
        Tick();
        Tick();
        EXPECT_FLOAT_EQ(GameCenter::loadingSystem->lastProgress, 0.3f);
        // The fifth tick handles step 4; the two before it handled steps 2 and 3, which change
        // nothing.
        Tick();
        EXPECT_FLOAT_EQ(GameCenter::loadingSystem->lastProgress, 0.9f);
        // Five ticks are done, so index is 5 here. Ticks 6 to 12 handle steps 5 to 11, and the
        // check before the twelfth still sees 11.
        for (int frame = 6; frame <= 12; ++frame) {
            EXPECT_GE(world->index, 0) << frame;
            Tick();
        }
        EXPECT_EQ(world->index, -1);  // ended on the twelfth frame
        // Further ticks must not start the load again; the count below stays at 1.
        for (int frame = 0; frame < 5; ++frame) Tick();
        EXPECT_EQ(Count("AssetManager.LoadSceneAsync GameMain"), 1);
        // A logout: the world state's exit clears the social data.
        States().ChangeGameState(GameStateId::Login);
        EXPECT_EQ(Count("socialSystem.InitData"), 1);
        // Lets the title load again, so that the next visit starts from the same place as the
        // first.
        Frames(3);
    }
}

struct ShowTimeCase {
    const char* name;
    const char* stored;  // null: no key
    std::int64_t expected;
    bool warned;
};

// Joins the started client of GameStatesTest with a parameter, which TEST_P requires.
class ShowTimeTest : public GameStatesTest, public ::testing::WithParamInterface<ShowTimeCase> {};

TEST_P(ShowTimeTest, ReadsTheAccountsShowTime) {
    const ShowTimeCase& c = GetParam();
    // A quote, a space and a percent sign in the account: the key must be the same when written
    // here and when read by the state.
    ClientSetting::Account = "acc'1 %";
    if (c.stored) StoredPrefs::ShowTime(ClientSetting::Account).Set(c.stored);
    // A value no case expects, so an expected 0 proves that the hook was really called.
    RecordingGuildHooks::InSlot().showTime = -5;
    console->Clear();
    States().ChangeGameState(GameStateId::World);
    // Holds for the damaged values too: they must not block the way into the lobby.
    EXPECT_EQ(States().CurrentId(), GameStateId::World);
    EXPECT_EQ(RecordingGuildHooks::InSlot().showTime, c.expected);
    EXPECT_EQ(console->Contains("show time", engine::LogKind::Warning), c.warned);
}

// "12ab" parses as 12 but leaves characters over, and the row of nines exceeds the 64-bit maximum
// of about 9.2e18; both give 0 with a warning. A missing key gives 0 without one.
INSTANTIATE_TEST_SUITE_P(Cases, ShowTimeTest,
                         ::testing::Values(ShowTimeCase{"Missing", nullptr, 0, false},
                                           ShowTimeCase{"Stored", "1735000000123", 1735000000123LL, false},
                                           ShowTimeCase{"Damaged", "12ab", 0, true},
                                           ShowTimeCase{"TooLarge", "99999999999999999999", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameStatesTest, EmptyOrUnknownSlotsChangeNothingAndWorldStillSwitches) {
    // Create is in range with an empty slot; the other three ids, 3, -1 and 4, lie outside the
    // slots. Both kinds must end in the same warning.
    for (GameStateId id : {GameStateId::Create, GameStateId::SceneReload, GameStateId::None, GameStateId::Count}) {
        console->Clear();
        CallLog::Clear();
        States().ChangeGameState(id);
        EXPECT_EQ(States().CurrentId(), GameStateId::Login) << ToString(id);
        EXPECT_TRUE(console->Contains("state is unchanged", engine::LogKind::Warning)) << ToString(id);
        EXPECT_EQ(Count("AssetManager.LoadSceneAsync Title"), 0);  // the login state was not left and re-entered
    }
    // The refused requests left the login state current, so a valid change still works from it.
    States().ChangeGameState(GameStateId::World);
    EXPECT_EQ(States().CurrentId(), GameStateId::World);
}

TEST_F(GameStatesTest, LobbyLoadOpensTheLobbyAndTheWorldMapAndTellsTheTutorial) {
    States().ChangeGameState(GameStateId::World);
    States().World()->OnGmaeMainSceneLoadFinsh(false);  // opened whatever the load reported
    Frames(3);
    EXPECT_NE(UIManager::Instance().Get<GameMain>(), nullptr);
    EXPECT_EQ(Count("UIManager.OpenAsync NewWorldMap"), 1);
    EXPECT_TRUE(RecordingTutorialHooks::Current().isLoadFinsh);
}

TEST_F(GameStatesTest, LobbyLoadWithATutorialFormReturnsToItsFace) {
    RecordingTutorialHooks::Current().formExists = true;
    // World() returns the state in its slot even though Login is current, so the load's end can be
    // tested without entering the world.
    States().World()->OnGmaeMainSceneLoadFinsh(true);
    Frames(3);
    EXPECT_EQ(Count("UIGuideManagerForm.GoGuideFace"), 1);
    EXPECT_FALSE(RecordingTutorialHooks::Current().isLoadFinsh);
}

class LoadingSystemTest : public AppTest {};

TEST_F(LoadingSystemTest, WithoutAFormEveryCallWarnsAndDoesNothing) {
    LoadingSystem loading;  // Initialization never ran and UIManager has no root: no form
    loading.SetProgress(0.5f);
    loading.Close();
    EXPECT_FALSE(loading.IsLoadingShow());
    // One warning for each of the three calls, IsLoadingShow included.
    EXPECT_EQ(console->Count(engine::LogKind::Warning), 3);
}

}  // namespace GameCaseManager_test
