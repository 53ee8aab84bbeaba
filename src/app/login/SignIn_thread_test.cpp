/*
 * Plays the whole sign-in against a scripted platform host and a local game server: logo, failed
 * sign-in, retry, server list, tap, login request and world state. The fixture scripts the host's
 * answers and puts the local server's port into the list, so the client really connects to it. The
 * test runs twice, with the list arriving before or after the sign-in. Up to the tap it steps
 * fixed game time; from there it polls, because real network traffic takes part.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "app/core/CallLog.h"
#include "support/app/AppTestFixture.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/core/GameCenterScript.h"
#include "app/hooks/SdkHooks.h"
#include "app/login/LoginHooks.h"
#include "app/login/LoginSystem.h"
#include "app/login/Title.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/input/InputDriver.h"
#include "engine/objects/Scenes.h"
#include "engine/platform/ScriptedPlatformHost.h"
#include "engine/ui/Text.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "protocol/login/LoginMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "support/LocalGameServer.h"
#include "ui/lang/LanguageTool.h"
#include "support/WaitBounds.h"

namespace SignIn_thread_test {

using apptest::AppTest;

constexpr const char* kActivity = "com.cardclient.player.MainActivity";
// This and the IMEI below are distinctive texts, because the end of the test searches the logs and
// files for them.
constexpr const char* kToken = "tok-4c1d-secret";
constexpr const char* kImei = "356938035643809";
constexpr double kSignInFrame = 1.0 / 30.0;

std::string SignInJson() {
    return std::string("{\"Login\":\"1\",\"UserID\":\"local-player\",\"token\":\"") + kToken +
           "\",\"PlatformParams\":\"local\",\"AndroidID\":\"android-7\",\"SystemVersion\":\"Android 13\","
           "\"PhoneModel\":\"Pixel Headless\",\"Country\":\"GB\",\"PhoneLanguage\":\"en\",\"PlatformID\":\"1\","
           "\"AdvertisingId\":\"ga-9\",\"IMEI\":\"" +
           kImei + "\",\"MacAddr\":\"02:00:00:00:00:01\"}";
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The whole road from the title screen to the world state: the SDK fake answers the first sign-in with a
// failure and the second with a success; the list comes after the sign-in or before it.
class SignInTest : public AppTest, public ::testing::WithParamInterface<bool> {
protected:
    bool ListFirst() const { return GetParam(); }

    // The fixture keeps its own share of the host, since SetUp scripts the answers on it after the
    // base set-up.
    void Configure(engine::RuntimeConfig& config) override {
        host = std::make_shared<engine::ScriptedPlatformHost>();
        config.platformHost = host;
    }

    void SetUp() override {
        AppTest::SetUp();
        Title::ResetStatics();
        Title::RegisterTypes();
        InstallLoginHooks();
        engine::Scenes::Register("Title", [] { Title::BuildScene(); });

        // The client's link decodes the replies through the shared catalogue; the server has its own.
        protocol::RegisterAll();
        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        ScriptCatalogue classes;
        classes.Add<ResLoginUserSuccessMessage>();
        classes.Add<ResPlayerBaseInfoMessage>();
        const auto script = std::filesystem::path(uitest::RepoResources()).parent_path() / "samples/server/login.json";
        server->LoadScript(nlohmann::json::parse(ReadAll(script)), classes);

        // The answer is a callback name, a result code and a payload joined by underscores; the
        // scripted failure uses code 1 where the successes use 0. The port is the one the local
        // server listens on, and "open" is not one of the two maintenance words, so the title lets
        // the account through.
        const std::string list = "GetServerListCallback_0_[{\"ip\":\"127.0.0.1\",\"port\":\"" +
                                 std::to_string(server->Port()) +
                                 "\",\"serverId\":\"8292\",\"serverName\":\"Local\",\"status\":\"open\"}]";
        host->On(kActivity, "ClientToSDK", [this, list](const engine::PlatformCall& call) {
            // The operation is the first argument when that is a string. Other calls leave op null
            // and just get the empty value below.
            const std::string* op = call.args && !call.args->empty() ? std::get_if<std::string>(&call.args->front())
                                                                     : nullptr;
            if (op && *op == "ReqLogin") {
                // The first ask fails after 0.2 s. On the second, the list-first run sends the
                // list at 0.1 s and the sign-in at 0.6 s; the other run sends only the sign-in, at
                // 0.3 s.
                if (++loginAsks == 1) {
                    engine::ScriptedPlatformHost::Answer(0.2, SdkHooks::kCallbackObject, "Callback", "LoginCallback_1_");
                } else if (ListFirst()) {
                    engine::ScriptedPlatformHost::Answer(0.1, SdkHooks::kCallbackObject, "Callback", list);
                    engine::ScriptedPlatformHost::Answer(0.6, SdkHooks::kCallbackObject, "Callback",
                                                         "LoginCallback_0_" + SignInJson());
                } else {
                    engine::ScriptedPlatformHost::Answer(0.3, SdkHooks::kCallbackObject, "Callback",
                                                         "LoginCallback_0_" + SignInJson());
                }
            } else if (op && *op == "GetServerList" && !ListFirst()) {
                // Only the sign-in-first run answers a request for the list, so in the other run
                // the list can come from nowhere but the second sign-in ask.
                engine::ScriptedPlatformHost::Answer(0.4, SdkHooks::kCallbackObject, "Callback", list);
            }
            return engine::PlatformValue();
        });

        // The hub ticks as the start-up runs it: from its script on the program root.
        Root::MainEntityRoot()->AddComponent<GameCenterScript>();
        Frames(3);
        title = Title::Instance.TryGet();
        ASSERT_NE(title, nullptr);
        engine::SkeletonUi* start = title->Loading_EN.TryGet();
        ASSERT_NE(start, nullptr);
        // Counts starts of "in" alone; the looped "idle" that follows adds 0. The test uses this
        // to tell how often the start graphic was played.
        start->AnimationState()
            ->Start.AddListener([this](engine::TrackEntry& e) { startInPlays += e.AnimationName() == "in" ? 1 : 0; })
            .Release();
    }

    // The client's link is shut before the server it talks to is destroyed, and the title's
    // statics are cleared before the base takes the runtime down.
    void TearDown() override {
        if (GameCenter::networker) GameCenter::networker->Uninitialize();
        server.reset();
        Title::ResetStatics();
        AppTest::TearDown();
    }

    // Adding 0.5 rounds to the nearest frame: 4.5 s is 135 frames, and a quotient a hair under 135
    // would otherwise be cut to 134.
    void Seconds(double s) { Rt().StepFrames(static_cast<int>(s / kSignInFrame + 0.5), kSignInFrame); }

    // While the network works, frames of 1 ms of game time, polled every millisecond of real time: the
    // game's clock stays far from the connect time-out whatever the machine's speed. Bounded.
    bool FramesUntil(const std::function<bool()>& done) {
        // The deadline is in real time, so a condition that never comes true ends in false and not
        // in a hang.
        const auto deadline = std::chrono::steady_clock::now() + testsupport::WaitBound(std::chrono::seconds(10));
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            Rt().StepFrames(1, 0.001);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Counts exact matches of the whole entry, not entries that contain the text.
    int Logged(const std::string& entry) const {
        int n = 0;
        for (const auto& e : CallLog::Entries()) n += e == entry ? 1 : 0;
        return n;
    }

    std::shared_ptr<engine::ScriptedPlatformHost> host;
    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
    Title* title = nullptr;
    int loginAsks = 0;
    int startInPlays = 0;
};

TEST_P(SignInTest, FromTheLogoToTheWorldState) {
    // The logo first: nothing is asked while it plays.
    Seconds(1.0);
    EXPECT_EQ(loginAsks, 0);
    Seconds(2.0);
    // The logo ended somewhere between 1 s and 3 s, so the retry 5 s later falls between 6 s and 8
    // s of game time.
    ASSERT_EQ(loginAsks, 1);
    EXPECT_EQ(Logged("StatisticsQuorVan.LogMark 250"), 1);

    // The first sign-in fails; the timer asks again 5 s after the first ask.
    Seconds(1.0);
    EXPECT_FALSE(title->isLoginSuccess);
    EXPECT_EQ(title->LoginHint->text, LanguageTool::GetTextByKey("brul_登录失败"));
    // The failure itself plays the start graphic, through LoginCancel. Starting from 0 leaves only
    // the plays caused by the success.
    startInPlays = 0;
    // Brings the clock to 8.5 s, past the latest moment for the second ask.
    Seconds(4.5);
    ASSERT_EQ(loginAsks, 2);
    EXPECT_EQ(Logged("StatisticsQuorVan.LogMark 250"), 2);

    Seconds(2.0);
    ASSERT_TRUE(title->isLoginSuccess);
    ASSERT_TRUE(title->isGetServer);
    engine::SkeletonUi* start = title->Loading_EN.TryGet();
    ASSERT_TRUE(start->Enabled());
    EXPECT_TRUE(start->raycastTarget);
    // Six seconds is longer than the retry interval, so a sign-in timer still running would show
    // up as a third ask.
    Seconds(6.0);
    EXPECT_EQ(loginAsks, 2) << "a signed-in title asks no more";
    EXPECT_EQ(startInPlays, 1) << "the start graphic plays once for the sign-in and the list";

    engine::InputDriver finger(Rt(), 0.001);
    ASSERT_TRUE(finger.Tap("Title/Loading_EN"));
    ASSERT_TRUE(FramesUntil([&] { return !server->RequestsOf(101204).empty(); }));
    // Kept as a local because login points into its message.
    const ServerRequest request = server->RequestsOf(101204).front();
    ASSERT_TRUE(request.checkOk);
    auto* login = dynamic_cast<ReqLoginUserForSDKMessage*>(request.message.get());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->PlatformName(), "local");
    // 8292 is 8192 + 100, so the low 13 bits leave server id 100.
    EXPECT_EQ(login->ServerId(), 8292 & 0x1FFF);
    EXPECT_EQ(login->Name(), "local-player");
    EXPECT_EQ(login->Token(), kToken);
    EXPECT_EQ(login->Reconnect(), 0);
    EXPECT_EQ(login->DeviceVer(), "");
    EXPECT_EQ(login->DeviceOs(), "Android 13");
    EXPECT_EQ(login->Device(), "Pixel Headless");
    EXPECT_EQ(login->Language(), "Language_EN");
    EXPECT_EQ(login->AndroidId(), "android-7");
    // The JSON's AdvertisingId travels as GaId.
    EXPECT_EQ(login->GaId(), "ga-9");
    EXPECT_EQ(login->IosId(), "");
    EXPECT_EQ(login->Imei(), kImei);
    EXPECT_EQ(login->Mac(), "02:00:00:00:00:01");
    EXPECT_EQ(login->Phone(), "ANDROID");

    // Waits for both the state and a player id, so the checks below do not run on data that has
    // yet to arrive.
    const bool world = FramesUntil([] {
        return GameCaseManager::Instance().CurrentId() == GameStateId::World && Player::PlayerData->PlayerId != 0;
    });
    ASSERT_TRUE(world);
    EXPECT_EQ(server->RequestsOf(101204).size(), 1u);
    const PlayerDataInfo& data = *Player::PlayerData;
    // These numbers and the name are the replies scripted in samples/server/login.json; a change
    // there has to be matched here.
    EXPECT_EQ(data.PlayerId, 10001);
    EXPECT_EQ(data.Gold, 1000);
    EXPECT_EQ(data.Diamonds, 100);
    EXPECT_EQ(data.ChangeNameCount, 1);
    EXPECT_EQ(data.Vitality, 100);
    EXPECT_EQ(data.PVE_TotalNum, 10);
    EXPECT_EQ(Player::Name, "Player1");
    // Gives the scene change a few frames to finish before the active scene is read.
    Frames(20);
    EXPECT_EQ(engine::Scenes::Active(), "GameMain");

    // Neither secret reached a log line, the trace or a file of the persistent folder.
    for (const char* secret : {kToken, kImei}) {
        EXPECT_FALSE(console->Contains(secret)) << secret;
        for (const auto& entry : CallLog::Entries()) EXPECT_EQ(entry.find(secret), std::string::npos) << entry;
        for (const auto& file : std::filesystem::recursive_directory_iterator(persistent.Path())) {
            if (!file.is_regular_file()) continue;
            EXPECT_EQ(ReadAll(file.path()).find(secret), std::string::npos) << file.path();
        }
    }
}

// Bool() yields false and true, and the names make a failing run tell its order at once.
INSTANTIATE_TEST_SUITE_P(BothOrders, SignInTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "ListBeforeSignIn" : "SignInBeforeList");
});

}  // namespace SignIn_thread_test
