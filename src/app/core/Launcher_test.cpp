/*
 * Checks the launch path piece by piece, then once as a whole from the first scene to the title.
 * Audio, language, back key, quit question and server addresses are table-driven: each case sets
 * up stored values or scene state, makes one call or a few key presses, and compares the outcome.
 * The load routine is stepped frame by frame instead, with CallLog supplying the order of its
 * calls. Because that log and Launcher's flags are shared state, several tests clear or preset
 * them right before the step they measure.
 */
#include "app/core/Launcher.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "app/core/CallLog.h"
#include "app/core/ClientSetting.h"
#include "app/core/Define.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/player/Player.h"
#include "engine/input/InputDriver.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Scenes.h"
#include "engine/prefs/Prefs.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/app/AppTestFixture.h"
#include "support/hooks/RecordingAssetsHooks.h"
#include "support/hooks/RecordingTutorialHooks.h"

namespace Launcher_test {

namespace fs = std::filesystem;
using apptest::AppTest;

// ---- audio restore ----

struct AudioCase {
    const char* name;
    // An empty optional means the key is not written at all, which differs from storing 0.
    std::optional<std::int32_t> mute;
    std::optional<float> volume;
    std::optional<std::int32_t> sound;
    std::optional<float> soundvalue;
    // The volumes handed to the audio hook. These can differ from the value kept: a channel that
    // is off gets 0 here while musicValue keeps its level.
    float musicApplied, uiApplied, speechApplied;
    bool musicOpen;
    float musicValue;
};

class AudioRestoreTest : public AppTest, public ::testing::WithParamInterface<AudioCase> {};

// Covers both halves of RestoreAudio, what it applies and what it writes back, and then reads the
// store again as a later start would.
TEST_P(AudioRestoreTest, AppliesAndWritesBackTheSixKeys) {
    const AudioCase& c = GetParam();
    if (c.mute) engine::Prefs::SetInt("mute", *c.mute);
    if (c.volume) engine::Prefs::SetFloat("volume", *c.volume);
    if (c.sound) engine::Prefs::SetInt("sound", *c.sound);
    if (c.soundvalue) engine::Prefs::SetFloat("soundvalue", *c.soundvalue);
    // Starts the log afresh, so the write list below holds just what RestoreAudio adds.
    CallLog::Clear();
    Launcher::RestoreAudio();

    RecordingAssetsHooks& audio = RecordingAssetsHooks::InSlot();
    EXPECT_FLOAT_EQ(audio.applied[static_cast<int>(AudioTypeCode::Music)], c.musicApplied);
    EXPECT_FLOAT_EQ(audio.applied[static_cast<int>(AudioTypeCode::UI)], c.uiApplied);
    EXPECT_FLOAT_EQ(audio.applied[static_cast<int>(AudioTypeCode::Speech)], c.speechApplied);
    EXPECT_EQ(audio.Switches().MusicOpen, c.musicOpen);
    EXPECT_FLOAT_EQ(audio.Switches().MusicValue, c.musicValue);
    // Filtering on the "Prefs." prefix keeps other log lines from disturbing the exact comparison
    // of keys and order.
    std::vector<std::string> writes;
    for (const auto& e : CallLog::Entries()) {
        if (e.rfind("Prefs.", 0) == 0) writes.push_back(e);
    }
    EXPECT_EQ(writes,
              (std::vector<std::string>{"Prefs.Set volume", "Prefs.Set mute", "Prefs.Set sound", "Prefs.Set soundvalue",
                                        "Prefs.Set speech", "Prefs.Set speechvalue", "Prefs.Save"}));

    // A store opened again (a later start) sees what was written back.
    const std::string folder = persistent.Path().string();
    // The first runtime must be gone before another one opens the same folder. The checks below
    // then read what was saved, not values still held in memory.
    console.reset();
    runtime.reset();
    engine::RuntimeConfig again;
    again.persistentDataPath = folder;
    engine::test::ScopedRuntime reopened(again);
    // The fallback of -1 is a value the write-back does not produce here, so a missing key cannot
    // pass as a correct one.
    EXPECT_EQ(engine::Prefs::GetInt("mute", -1), c.musicOpen ? 1 : 0);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("volume", -1), c.musicValue);
    for (const char* key : {"sound", "soundvalue", "speech", "speechvalue"})
        EXPECT_TRUE(engine::Prefs::HasKey(key)) << key;
}

// Music is the channel that varies most. A switch of 0 with volume 0.4 applies 0 but keeps 0.4. A
// lone volume of 0.3 is ignored and becomes 1.0. A switch of 1 with no volume reads as 0, so music
// is open yet silent, while sound at 1 and 0.5 plays at 0.5. Speech has no stored keys in these
// cases and comes out at 1.0.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioRestoreTest,
    ::testing::Values(AudioCase{"EmptyStore", {}, {}, {}, {}, 1.0f, 1.0f, 1.0f, true, 1.0f},
                      AudioCase{"MusicOffKeepsItsVolume", 0, 0.4f, {}, {}, 0.0f, 1.0f, 1.0f, false, 0.4f},
                      AudioCase{"VolumeWithoutSwitchCountsAsAbsent", {}, 0.3f, {}, {}, 1.0f, 1.0f, 1.0f, true, 1.0f},
                      AudioCase{"SwitchWithoutVolumeIsSilent", 1, {}, 1, 0.5f, 0.0f, 0.5f, 1.0f, true, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- language choice ----

struct LanguageCase {
    const char* name;
    engine::SystemLanguage device;
    std::optional<std::int32_t> stored;
    // The number expected both in the preferences and in ClientSetting::Language.
    std::int32_t expected;
};

class LanguageChoiceTest : public AppTest, public ::testing::WithParamInterface<LanguageCase> {};

// Checking the store as well as the live setting proves that a mapped device language is written
// back, not just used for this run.
TEST_P(LanguageChoiceTest, StoredValueWinsElseTheDeviceIsMapped) {
    const LanguageCase& c = GetParam();
    Rt().Device().language = c.device;
    if (c.stored) engine::Prefs::SetInt("systemLanguage", *c.stored);
    Launcher::InitMultilingualConfig();
    EXPECT_EQ(engine::Prefs::GetInt("systemLanguage"), c.expected);
    EXPECT_EQ(static_cast<std::int32_t>(ClientSetting::Language), c.expected);
    EXPECT_TRUE(Logged("显示当前手机语言 "));
}

// The effects test scene's form makes the same choice and writes no line.
TEST_P(LanguageChoiceTest, TheQuietFormChoosesTheSameWithoutALine) {
    const LanguageCase& c = GetParam();
    Rt().Device().language = c.device;
    if (c.stored) engine::Prefs::SetInt("systemLanguage", *c.stored);
    EXPECT_EQ(static_cast<std::int32_t>(Launcher::ChooseLanguage()), c.expected);
    EXPECT_EQ(engine::Prefs::GetInt("systemLanguage"), c.expected);
    EXPECT_EQ(static_cast<std::int32_t>(ClientSetting::Language), c.expected);
    // The absence of the line is the one difference between the two forms; the choice and the
    // stored value must match.
    EXPECT_FALSE(Logged("显示当前手机语言 "));
}

// French is 3 and stays 3 on a German device, while a stored 0 gives way to that device's 4. Plain
// Chinese maps to 1 and traditional Chinese to 11, so the two must not be merged. A device
// language without a match gives 2, English.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoiceTest,
    ::testing::Values(LanguageCase{"PortugueseDeviceNothingStored", engine::SystemLanguage::Portuguese, {}, 8},
                      LanguageCase{"StoredFrenchOnGermanDevice", engine::SystemLanguage::German, 3, 3},
                      LanguageCase{"ZeroCountsAsAbsent", engine::SystemLanguage::German, 0, 4},
                      LanguageCase{"PlainChinese", engine::SystemLanguage::Chinese, {}, 1},
                      LanguageCase{"TraditionalChinese", engine::SystemLanguage::ChineseTraditional, {}, 11},
                      LanguageCase{"OtherGivesEnglish", engine::SystemLanguage::Unknown, {}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the load routine, by frame ----

class LoadConfigTest : public AppTest {
protected:
    void Configure(engine::RuntimeConfig& config) override {
        // A copy of the default content, so a test can take a data file away.
        fs::copy(fs::path(CARDCLIENT_TEST_CONTENT) / "StreamingAssets", streaming.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // Pointing the runtime at the copy means that deleting a file affects this test alone and
        // leaves the shared content whole.
        config.streamingAssetsPath = streaming.Path().string();
    }
    // Adding the component runs OnCreated and with it the first part of LoadConfig, so the frame 0
    // lines are in the log before any frame is stepped.
    void StartLauncher() { engine::SceneObject::Create("Launcher")->AddComponent<Launcher>(); }
    // Takes the log from the table load on and keeps just the wanted lines, in their order and
    // with repeats. A swapped, missing or doubled call therefore shows up, while unrelated lines
    // do not matter.
    std::vector<std::string> Tail(const std::vector<std::string>& wanted) {
        std::vector<std::string> out;
        for (const auto& e : CallLog::Since("SrcFactory.Load")) {
            if (std::find(wanted.begin(), wanted.end(), e) != wanted.end()) out.push_back(e);
        }
        return out;
    }
    engine::test::TempFolder streaming;
};

// The word filter line is not written by Launcher itself but behind the hook it calls; the same
// holds for the task line in the next list.
const std::vector<std::string> kFrame0 = {"SrcFactory.Load", "WordFilter.BuildTreeOfBlockInGame",
                                          "InitMultilingualConfig"};
// The first two entries load the game data. The other six are the initialisations that are skipped
// when it fails.
const std::vector<std::string> kFrame1 = {"GameDatas.Init",
                                          "GameDatas.LoadConfig",
                                          "ServerInfoList.SetServerList",
                                          "headSystem.InitHeadList",
                                          "cardPackageSystem.Initialization",
                                          "taskSystem.InitTaskInfoList",
                                          "pvpSystem.Initialization",
                                          "cardSystem.Initialization"};

TEST_F(LoadConfigTest, FrameZeroLoadsTablesAndLanguageFrameOneTheDataAndTheSixCalls) {
    StartLauncher();
    ASSERT_TRUE(GameCenter::IsRunning());
    std::vector<std::string> all = kFrame0;
    all.insert(all.end(), kFrame1.begin(), kFrame1.end());
    // No frame has been stepped yet, so only the first part of the routine may show. A call moved
    // across the co_await would fail here.
    EXPECT_EQ(Tail(all), kFrame0);
    EXPECT_EQ(Launcher::loadResult, Launcher::LoadResult::Running);
    Frames(1);
    EXPECT_EQ(Tail(all), all);
    EXPECT_EQ(Launcher::loadResult, Launcher::LoadResult::Loaded);
    EXPECT_FALSE(Logged("start-up failure"));
    // LoadConfig makes just one of these two calls; the other one comes from outside the routine.
    EXPECT_EQ(GameCenter::System<StubSystem>(GameCenter::cardSystem)->initializations, 2);
}

TEST_F(LoadConfigTest, MissingDataFileSkipsTheSixCallsAndReportsOnce) {
    fs::remove(streaming.Path() / "Datas" / "MiscDatas.pb");
    StartLauncher();
    // Three frames are more than the routine needs, so a report repeated on a later frame would be
    // counted.
    Frames(3);
    std::vector<std::string> all = kFrame0;
    all.insert(all.end(), kFrame1.begin(), kFrame1.end());
    // The log has to stop after GameDatas.LoadConfig: the data load was tried, and none of the six
    // initialisations followed.
    EXPECT_EQ(Tail(all), (std::vector<std::string>{kFrame0[0], kFrame0[1], kFrame0[2], kFrame1[0], kFrame1[1]}));
    EXPECT_EQ(Launcher::loadResult, Launcher::LoadResult::Failed);
    int reports = 0;
    for (const auto& e : console->Entries()) {
        if (e.text.find("start-up failure") != std::string::npos) {
            ++reports;
            EXPECT_EQ(e.kind, engine::LogKind::Error);
            // The report must name the step that failed, not just say that something did.
            EXPECT_NE(e.text.find("GameDatas.LoadConfig"), std::string::npos) << e.text;
        }
    }
    EXPECT_EQ(reports, 1);
}

TEST_F(LoadConfigTest, FailedTableAloneIsReportedButTheDataStillLoad) {
    fs::remove(streaming.Path() / "StreamingAssets" / "Datas" / "t_head.bytes");
    StartLauncher();
    Frames(2);
    EXPECT_EQ(Launcher::loadResult, Launcher::LoadResult::Loaded);
    bool named = false;
    for (const auto& e : console->Entries()) {
        if (e.text.find("start-up failure") != std::string::npos) named = e.text.find("t_head") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

// ---- the back key ----

class BackKeyProbe : public engine::Script {
public:
    // Calls the decision directly, so the back key is tested without a Launcher and its load
    // routine.
    void OnFrame(float) override { Launcher::HandleBackKey(); }
};

struct BackCase {
    const char* name;
    const char* scene;
    engine::KeyCode key;
    // Sets both the tutorial form and its guide state, the two conditions that together lead into
    // the guided branch.
    bool tutorial;
    std::int32_t guideId;
    // The value isShowClose has before the first press, as if a question were already up.
    bool showClose;
    bool freedom;
    bool battleScreen;
    bool fail;
    int presses;
    int closes;     // UICURRENT_CLOSE broadcasts
    int questions;  // quit questions shown
    // Whether a press got as far as the log line. In "Launch" it is dropped before that; after a
    // lost battle it is logged and then ignored.
    bool logged;
};

class BackKeyTest : public AppTest, public ::testing::WithParamInterface<BackCase> {};

// Builds the state that HandleBackKey reads (scene, battle, tutorial, guide step and flag),
// presses the key and counts the closes and questions that result.
TEST_P(BackKeyTest, DecidesCloseQuestionOrNothing) {
    const BackCase& c = GetParam();
    engine::Scenes::Register("Launch", [] {});
    engine::Scenes::Register("Lobby", [] {});
    // The stub stands in for the battle system so that the lost state and the battle screen can be
    // set by hand.
    GameCenter::battleSystem = std::make_unique<StubBattleSystem>();
    engine::Scenes::Load(c.scene);
    Frames(1);
    ASSERT_EQ(engine::Scenes::Active(), c.scene);
    engine::SceneObject* probe = engine::SceneObject::Create("probe");
    probe->KeepAcrossLoads();
    probe->AddComponent<BackKeyProbe>();
    auto* battle = static_cast<StubBattleSystem*>(GameCenter::battleSystem.get());
    battle->fail = c.fail;
    battle->battleScreen = c.battleScreen;
    RecordingTutorialHooks& tutorial = RecordingTutorialHooks::Current();
    tutorial.formExists = c.tutorial;
    tutorial.guide = c.tutorial;
    tutorial.freedom = c.freedom;
    Player::PlayerData->GuideId = c.guideId;
    Launcher::isShowClose = c.showClose;
    // Turns each broadcast into a log line, which makes closes countable.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UICURRENT_CLOSE,
                                                 Callback<>([] { CallLog::Add("UICURRENT_CLOSE"); }));
    // Cleared after the setup, since loading the scene may leave lines of its own.
    CallLog::Clear();
    console->Clear();

    engine::InputDriver input(Rt());
    for (int i = 0; i < c.presses; ++i) input.Key(c.key);

    const auto& log = CallLog::Entries();
    // The window stack's own handler may also run; only the broadcasts are counted here.
    EXPECT_EQ(std::count(log.begin(), log.end(), "UICURRENT_CLOSE"), c.closes);
    EXPECT_EQ(static_cast<int>(boxes->boxes.size()), c.questions);
    EXPECT_EQ(Logged("launcher received back event!"), c.logged);
    if (c.questions > 0) {
        // Nobody has answered the question yet, so the flag must still be set; this is what stops
        // a second press from asking again.
        EXPECT_TRUE(Launcher::isShowClose);
    }
}

using K = engine::KeyCode;
// Steps 23, 24 and 25 sit on both sides of the two limits. At 23 a press closes only with the
// question already up. At 24 it does not close even with free mode and a battle screen set, so two
// presses give one question and nothing more. At 25 either of those is enough to close, and with
// neither the press asks.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackKeyTest,
    ::testing::Values(
        BackCase{"InLaunchNothingAndNoLog", "Launch", K::Escape, false, 0, false, false, false, false, 1, 0, 0, false},
        BackCase{"BattleLostDoesNothing", "Lobby", K::Escape, false, 0, false, false, false, true, 1, 0, 0, true},
        BackCase{"NoTutorialCloses", "Lobby", K::Escape, false, 0, false, false, false, false, 1, 1, 0, true},
        BackCase{"SpaceActsAsBack", "Lobby", K::Space, false, 0, false, false, false, false, 1, 1, 0, true},
        BackCase{"Guide23WithQuestionCloses", "Lobby", K::Escape, true, 23, true, false, false, false, 1, 1, 0, true},
        BackCase{"Guide23AsksOnce", "Lobby", K::Escape, true, 23, false, false, false, false, 1, 0, 1, true},
        BackCase{"Guide24AsksThenNothing", "Lobby", K::Escape, true, 24, false, true, true, false, 2, 0, 1, true},
        BackCase{"Guide25FreeModeCloses", "Lobby", K::Escape, true, 25, false, true, false, false, 1, 1, 0, true},
        BackCase{"Guide25BattleScreenCloses", "Lobby", K::Escape, true, 25, false, false, true, false, 1, 1, 0, true},
        BackCase{"Guide25PlainAsks", "Lobby", K::Escape, true, 25, false, false, false, false, 1, 0, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the quit question ----

struct QuitCase {
    const char* name;
    const char* scene;
    const char* title;
    const char* text;
    // True when OK ends the app, false when it logs out to the title screen; the test expects
    // exactly one of the two.
    bool okQuits;
};

class QuitGameTest : public AppTest, public ::testing::WithParamInterface<QuitCase> {};

// Answers the same recorded box twice, first with cancel and then with OK, so both callbacks are
// covered for each scene.
TEST_P(QuitGameTest, AsksByScene) {
    const QuitCase& c = GetParam();
    engine::Scenes::Register("Lobby", [] {});
    GameCenter::Initialize();
    Frames(3);  // the login state's title load
    // Loaded after the login state has brought up its title, which could otherwise replace the
    // scene this case needs.
    engine::Scenes::Load(c.scene);
    Frames(2);
    ASSERT_EQ(engine::Scenes::Active(), c.scene);

    // QuitGame does not set the flag itself. Setting it here plays the part of the back key and
    // gives the cancel callback something to clear.
    Launcher::isShowClose = true;
    Launcher::QuitGame();
    // Fatal on a wrong count, because the next line takes the first box.
    ASSERT_EQ(boxes->boxes.size(), 1u);
    const apptest::Box& box = boxes->boxes[0];
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.text, c.text);
    EXPECT_FALSE(box.isWarning);
    EXPECT_EQ(box.mode, 2);
    box.onCancel.Invoke();
    EXPECT_FALSE(Launcher::isShowClose);

    // Cancelling has cleared the flag, so it is raised again to see whether OK clears it too.
    Launcher::isShowClose = true;
    CallLog::Clear();
    box.onOk.Invoke();
    const auto& log = CallLog::Entries();
    // This log line is the sign of a logout, as opposed to a request to quit the app.
    const bool loggedOut = std::find(log.begin(), log.end(), "GameCenter.ResetSystem") != log.end();
    EXPECT_EQ(Rt().QuitRequested(), c.okQuits);
    EXPECT_EQ(loggedOut, !c.okQuits);
    // Only the logout path promises to clear the flag. On the title screen OK just asks the app to
    // quit.
    if (!c.okQuits) {
        EXPECT_FALSE(Launcher::isShowClose);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuitGameTest,
    ::testing::Values(QuitCase{"TitleQuitsTheApp", "Title", "brul_退出游戏", "brul_是否确认退出游戏", true},
                      QuitCase{"ElsewhereLogsOut", "Lobby", "brul_退出登录", "brul_即将退出游戏返回登录页面", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace Launcher_test

namespace Launcher_test {

// Runs the real scene chain instead of creating a Launcher by hand. After one frame the first
// scene is active and the hub does not exist yet; four more frames must be enough for "Launch",
// both parts of the load routine and the change to "Title".
TEST_F(LoadConfigTest, FirstSceneRunsThroughTheMovieAndUpdaterStubsToTheTitle) {
    engine::Scenes::Load(kFirstScene);
    Frames(1);
    EXPECT_EQ(engine::Scenes::Active(), kFirstScene);
    const auto& log = CallLog::Entries();
    EXPECT_NE(std::find(log.begin(), log.end(), "MoviePlayerCenter.Play intro_basic_EN.mp4"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "StatisticsQuorVan.LogMark 90"), log.end());
    EXPECT_FALSE(GameCenter::IsRunning());  // "Launch" comes on the next frame
    Frames(4);
    EXPECT_TRUE(GameCenter::IsRunning());
    EXPECT_EQ(engine::Scenes::Active(), "Title");
    EXPECT_TRUE(LoginState::titleReady);
    // Reaching the title alone would not prove that the data loaded, so the result of the routine
    // is checked as well.
    EXPECT_EQ(Launcher::loadResult, Launcher::LoadResult::Loaded);
    EXPECT_FALSE(Define::ServerIP.empty());
}

// ---- the server addresses of the client settings ----

struct ServerFileCase {
    const char* name;
    const char* json;  // null: no file
    std::vector<IPaddress> expected;
};

// Starts from an empty streaming folder, unlike the load tests, so the address file exists only if
// a case writes it.
class ServerIPTest : public AppTest, public ::testing::WithParamInterface<ServerFileCase> {
protected:
    void Configure(engine::RuntimeConfig& config) override { config.streamingAssetsPath = streaming.Path().string(); }
    engine::test::TempFolder streaming;
};

TEST_P(ServerIPTest, ReadsTheFileOrKeepsTheDefault) {
    const ServerFileCase& c = GetParam();
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before ConfiguredServerIP reads it.
    if (c.json) std::ofstream(streaming.Path() / "ServerIP.json") << c.json;
    EXPECT_EQ(Define::ConfiguredServerIP(), c.expected);
}

// The entry expected whenever the file offers nothing usable.
const IPaddress kLocal{"Local", "127.0.0.1", "1", 44801};
// A bad entry is dropped by itself and does not spoil the rest: port 70000 is above 65535 and "80"
// is a string, so only the entry with 81 is left, its missing name and id read as empty. The
// default returns when there is no file, when the text is not JSON, or when no entry survives, as
// with an empty address followed by a bare 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServerIPTest,
    ::testing::Values(ServerFileCase{"NoFile", nullptr, {kLocal}},
                      ServerFileCase{"OneServer",
                                     R"([{"ServerName":"S1","address":"10.1.2.3","serverID":"7","port":9000}])",
                                     {{"S1", "10.1.2.3", "7", 9000}}},
                      ServerFileCase{"NotJson", "[{", {kLocal}},
                      ServerFileCase{
                          "BadPortSkipped",
                          R"([{"address":"a","port":70000},{"address":"b","port":"80"},{"address":"c","port":81}])",
                          {{"", "c", "", 81}}},
                      ServerFileCase{"NothingUsable", R"([{"address":"","port":80}, 5])", {kLocal}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace Launcher_test
