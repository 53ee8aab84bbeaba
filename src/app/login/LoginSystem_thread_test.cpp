// The login flow over real sockets on loopback: the connect thread hands its result to the main thread,
// and the time-out gives up an address that never answers.

#include "app/login/LoginSystem.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/core/ClientSetting.h"
#include "app/core/GameCenter.h"
#include "app/core/StoredPrefs.h"
#include "app/player/Player.h"
#include "engine/runtime/Clock.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "protocol/login/LoginMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/system/SystemMessages.h"
#include "support/LocalGameServer.h"
#include "support/app/login/LoginTestFakes.h"

namespace LoginSystem_thread_test {

using logintest::Server;

constexpr const char* kToken = "tok-7f3a9c51";
constexpr const char* kImei = "imei-356938035643809";
constexpr const char* kMac = "02:00:5e:10:20:30";
constexpr const char* kAndroidId = "aid-9a8b7c";
constexpr const char* kGaId = "gaid-4e5f6a";

class LoginLinkTest : public logintest::LoginTest {
protected:
    void SetUp() override {
        logintest::LoginTest::SetUp();
        protocol::RegisterAll(catalogue);
        link.SetCatalogue(catalogue);
        link.Initialize();
        MapNames({{"a.local", "127.0.0.1"}, {"b.local", "127.0.0.1"}});
        ClientSetting::PlatformType = "quorvan-params";
        ClientSetting::SystemVersion = "Android 14";
        ClientSetting::PhoneModel = "Pixel 8";
        ClientSetting::Language = LanguageEnum::Language_EN;
        ClientSetting::AndroidId = kAndroidId;
        ClientSetting::AdvertisingId = kGaId;
        ClientSetting::IMEI = kImei;
        ClientSetting::MacAddr = kMac;
    }
    void TearDown() override {
        link.Uninitialize();
        logintest::LoginTest::TearDown();
    }

    // No heartbeat on accept; requests decoded through the protocol's catalogue.
    LocalGameServer::Options Quiet() const {
        LocalGameServer::Options options;
        options.heartOnAccept = false;
        options.catalogue = &catalogue;
        return options;
    }
    // Runs the main thread's frame work (the login's Update and the link's pump) until `done`; the
    // server's wait only bounds a broken test.
    bool Pump(LocalGameServer& server, LoginSystem& login, const std::function<bool()>& done, const std::string& what) {
        return server.WaitUntil(
            [&] {
                login.Update();
                link.FixedUpdate(0.02f);
                return done();
            },
            std::chrono::seconds(5), what);
    }
    void ExpectNoSecretAnywhere() {
        for (const char* secret : {kToken, kImei, kMac, kAndroidId, kGaId}) {
            EXPECT_FALSE(Logged(secret)) << secret << " was logged";
            for (const auto& [mark, text] : marks->All()) {
                EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in mark " << mark;
            }
        }
    }

    MessageCatalogue catalogue;
    Networker link;
};

TEST_F(LoginLinkTest, TheLoginRequestCarriesAllFifteenFields) {
    LocalGameServer server(Quiet());
    LoginSystem login;
    login.SetNetworker(&link);
    login.SetIndexDraw([](std::size_t) { return 0; });
    ASSERT_TRUE(login.SetServerList({Server("a.local", std::to_string(server.Port()), "8292", "open", "North")}));

    login.DoLogin("local-player", kToken, ClientSetting::ServerId, "platform-argument");
    ASSERT_TRUE(Pump(server, login, [&] { return !server.RequestsOf(ReqLoginUserForSDKMessage::ID).empty(); },
                     "the login request"));

    const auto request = server.RequestsOf(ReqLoginUserForSDKMessage::ID).front();
    EXPECT_TRUE(request.checkOk);
    auto m = std::dynamic_pointer_cast<ReqLoginUserForSDKMessage>(request.message);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->PlatformName(), "quorvan-params");
    EXPECT_EQ(m->ServerId(), 100);
    EXPECT_EQ(m->Name(), "local-player");
    EXPECT_EQ(m->Token(), kToken);
    EXPECT_EQ(m->Reconnect(), 0);
    EXPECT_EQ(m->DeviceVer(), "");
    EXPECT_EQ(m->DeviceOs(), "Android 14");
    EXPECT_EQ(m->Device(), "Pixel 8");
    EXPECT_EQ(m->Language(), "Language_EN");
    EXPECT_EQ(m->AndroidId(), kAndroidId);
    EXPECT_EQ(m->GaId(), kGaId);
    EXPECT_EQ(m->IosId(), "");
    EXPECT_EQ(m->Imei(), kImei);
    EXPECT_EQ(m->Mac(), kMac);
    EXPECT_EQ(m->Phone(), "ANDROID");

    EXPECT_EQ(marks->Count(LoginSystem::kConnectGSStart), 1);
    EXPECT_EQ(marks->Count(LoginSystem::kConnectGSSuccess), 1);
    EXPECT_EQ(marks->Count(LoginSystem::kConnectBeginSendMsg), 1);
    EXPECT_EQ(marks->Count(LoginSystem::kConnectGSFail), 0);
    EXPECT_EQ(login.LsIp(), "127.0.0.1");
    EXPECT_EQ(login.LsPort(), server.Port());
    EXPECT_TRUE(link.ThreadRunning());
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_TRUE(Logged("正在连接登录服 [127.0.0.1, " + std::to_string(server.Port()) + "]"));
    ExpectNoSecretAnywhere();
}

TEST_F(LoginLinkTest, NoListenerGivesTheMarkAndTheBox) {
    LocalGameServer server(Quiet());
    const std::uint16_t port = server.Port();
    server.StopListening();
    LoginSystem login;
    login.SetNetworker(&link);
    link.IP = "127.0.0.1";
    link.Port = port;

    login.DoLogin("local-player", kToken, 1, "p");
    ASSERT_TRUE(Pump(server, login, [&] { return !boxes->boxes.empty(); }, "the cannot-connect box"));
    login.Update();

    EXPECT_EQ(marks->Count(LoginSystem::kConnectGSFail), 1);
    const std::string text = marks->LastText(LoginSystem::kConnectGSFail);
    const std::string prefix = "Socket连接失败 原因:";
    EXPECT_EQ(text.rfind(prefix, 0), 0u) << text;
    EXPECT_GT(text.size(), prefix.size()) << "the error text is missing";
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "brul_提示");
    EXPECT_EQ(boxes->boxes[0].text, "brul_无法连接网络");
    EXPECT_TRUE(boxes->boxes[0].isWarning);
    EXPECT_EQ(boxes->boxes[0].mode, 1);
    EXPECT_EQ(marks->Count(LoginSystem::kConnectGSSuccess), 0);

    boxes->boxes[0].onOk();
    EXPECT_EQ(loginOuts, 1);
    EXPECT_EQ(tips->endLoading, 1);
    ExpectNoSecretAnywhere();
}

TEST_F(LoginLinkTest, AnAddressThatNeverAnswersTimesOut) {
    auto hole = LocalGameServer::BlackHole();
    LoginSystem login;
    login.SetNetworker(&link);
    link.IP = "127.0.0.1";
    link.Port = hole->Port();

    login.DoLogin("local-player", kToken, 1, "p");
    const std::uint64_t attempt = login.CurrentAttempt();
    login.Update();
    Rt().GetClock().Advance(9.9);
    login.Update();
    EXPECT_TRUE(boxes->boxes.empty()) << "gave up before the time-out";
    EXPECT_TRUE(login.IsConnecting());

    Rt().GetClock().Advance(0.1);
    login.Update();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "brul_无法连接网络");
    EXPECT_EQ(marks->LastText(LoginSystem::kConnectGSFail), "Socket连接失败 原因:connect time-out");
    EXPECT_FALSE(login.IsConnecting());

    // A late success of the given-up attempt starts no login.
    login.OnReturnConnect(attempt, true, "");
    login.Update();
    Rt().GetClock().Advance(30);
    login.Update();
    EXPECT_EQ(marks->Count(LoginSystem::kConnectGSSuccess), 0);
    EXPECT_EQ(marks->Count(LoginSystem::kConnectGSFail), 1);
    EXPECT_EQ(boxes->boxes.size(), 1u);
}

TEST_F(LoginLinkTest, TheTimeOutIsASetting) {
    auto hole = LocalGameServer::BlackHole();
    LoginSystem login;
    login.SetNetworker(&link);
    login.ConnectTimeoutSeconds(3);
    link.IP = "127.0.0.1";
    link.Port = hole->Port();

    login.DoLogin("local-player", kToken, 1, "p");
    Rt().GetClock().Advance(2.9);
    login.Update();
    EXPECT_TRUE(boxes->boxes.empty());
    Rt().GetClock().Advance(0.1);
    login.Update();
    EXPECT_EQ(boxes->boxes.size(), 1u);
}

// A server that takes the connect and the login request but never answers it (or sends half a frame and
// stops): the login answer is awaited for the link's setting, then the connect's failure path runs.
enum class UnansweredLogin { Nothing, HalfAFrame };

struct UnansweredLoginCase {
    const char* name;
    UnansweredLogin kind;
};

class UnansweredLoginTest : public LoginLinkTest, public ::testing::WithParamInterface<UnansweredLoginCase> {};

TEST_P(UnansweredLoginTest, TheAnswerIsAwaitedForTheLinkSettingThenTheBox) {
    LocalGameServer server(Quiet());
    std::atomic<bool> replied{false};
    server.On(ReqLoginUserForSDKMessage::ID, [&](LocalGameServer::Connection& conn, const ServerRequest&) {
        if (GetParam().kind == UnansweredLogin::HalfAFrame) {
            ResLoginUserSuccessMessage answer;
            answer.Account("local-player");
            const std::vector<std::uint8_t> frame = LocalGameServer::ResponseFrame(answer);
            conn.SendRaw(std::vector<std::uint8_t>(frame.begin(), frame.begin() + frame.size() / 2));
        }
        replied = true;
    });
    LinkSettings settings = link.Settings();
    settings.loginAnswerTimeoutSeconds = 0.2;
    link.SetLinkSettings(settings);
    LoginSystem login;
    login.SetNetworker(&link);
    ASSERT_TRUE(login.SetServerList({Server("a.local", std::to_string(server.Port()), "1", "open")}));
    login.DoLogin("local-player", kToken, ClientSetting::ServerId, "p");
    ASSERT_TRUE(Pump(server, login, [&] { return replied.load(); }, "the login request"));
    EXPECT_TRUE(login.IsAwaitingLoginAnswer());

    Rt().GetClock().Advance(0.199);
    login.Update();
    link.FixedUpdate(0.02f);
    EXPECT_TRUE(boxes->boxes.empty()) << "gave up before the time-out";
    EXPECT_TRUE(login.IsAwaitingLoginAnswer());

    Rt().GetClock().Advance(0.001);
    login.Update();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "brul_无法连接网络");
    EXPECT_EQ(marks->LastText(LoginSystem::kConnectGSFail), "Socket连接失败 原因:no login answer");
    EXPECT_TRUE(Logged("no login answer from 127.0.0.1:" + std::to_string(server.Port()) + " after 0.2 s"));
    EXPECT_FALSE(login.IsAwaitingLoginAnswer());
    EXPECT_FALSE(link.IsConnected());

    // Given up once: later frames show nothing more.
    Rt().GetClock().Advance(30);
    login.Update();
    EXPECT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(marks->Count(LoginSystem::kConnectGSFail), 1);
    ExpectNoSecretAnywhere();
}

INSTANTIATE_TEST_SUITE_P(Servers, UnansweredLoginTest,
                         ::testing::Values(UnansweredLoginCase{"AcceptsAndNeverAnswers", UnansweredLogin::Nothing},
                                           UnansweredLoginCase{"SendsHalfAFrameAndStops", UnansweredLogin::HalfAFrame}),
                         [](const auto& info) { return std::string(info.param.name); });

// The connect thread's hand-off, raced against the main thread's Update under ThreadSanitizer.
TEST_F(LoginLinkTest, EachResultIsActedOnOnceAndStaleOnesAreDropped) {
    auto hole = LocalGameServer::BlackHole();
    LoginSystem login;
    login.SetNetworker(&link);
    link.IP = "127.0.0.1";
    link.Port = hole->Port();

    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        login.doRealLogin();  // pending on the black hole: only the threads below report
        const std::uint64_t attempt = login.CurrentAttempt();
        const std::size_t shown = boxes->boxes.size();
        std::atomic<bool> spinning{false};
        const std::string error = "race-" + std::to_string(round);
        // Each reporter starts once the main thread is inside its Update loop, so the result is taken
        // while the reporter may still be running: only the flag orders the two.
        std::thread current([&] {
            while (!spinning.load(std::memory_order_acquire)) std::this_thread::yield();
            login.OnReturnConnect(attempt, false, error);
        });
        std::thread stale([&] {
            while (!spinning.load(std::memory_order_acquire)) std::this_thread::yield();
            login.OnReturnConnect(attempt - 1, true, "");
        });
        spinning.store(true, std::memory_order_release);
        // Bounded by a count, not a clock: a hand-off that never arrives fails below instead of hanging.
        for (long spins = 0; boxes->boxes.size() == shown && spins < 200'000'000; ++spins) login.Update();
        current.join();
        stale.join();
        login.Update();
        login.Update();
        ASSERT_EQ(boxes->boxes.size(), static_cast<std::size_t>(round + 1));
        EXPECT_EQ(marks->LastText(LoginSystem::kConnectGSFail), "Socket连接失败 原因:" + error);
    }
    EXPECT_EQ(marks->Count(LoginSystem::kConnectGSFail), kRounds);
    EXPECT_EQ(marks->Count(LoginSystem::kConnectGSSuccess), 0);
}

TEST_F(LoginLinkTest, TheGameServerMovesTheLoginToAnotherServer) {
    LocalGameServer first(Quiet());
    LocalGameServer second(Quiet());
    first.On(ReqLoginUserForSDKMessage::ID, [](LocalGameServer::Connection& c, const ServerRequest&) {
        ResChangeServerMessage move;
        move.ServerId(2);
        c.Send(move);
    });
    GameCenter::loginSystem = std::make_unique<LoginSystem>();
    LoginSystem& login = *GameCenter::loginSystem;
    login.SetNetworker(&link);
    login.SetIndexDraw([](std::size_t) { return 0; });
    ASSERT_TRUE(login.SetServerList({Server("a.local", std::to_string(first.Port()), "1", "open", "First"),
                                     Server("b.local", std::to_string(second.Port()), "2", "open", "Second")}));

    login.DoLogin("local-player", kToken, ClientSetting::ServerId, "p");
    ASSERT_TRUE(Pump(second, login, [&] { return !second.RequestsOf(ReqLoginUserForSDKMessage::ID).empty(); },
                     "the login on the second server"));

    auto m = std::dynamic_pointer_cast<ReqLoginUserForSDKMessage>(
        second.RequestsOf(ReqLoginUserForSDKMessage::ID).front().message);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->ServerId(), 2);
    EXPECT_EQ(m->Token(), kToken);
    EXPECT_EQ(first.RequestsOf(ReqLoginUserForSDKMessage::ID).size(), 1u);
    EXPECT_EQ(login.LoginCont, 1);
    EXPECT_EQ(link.Port, second.Port());
    EXPECT_EQ(link.ServerID, "2");
    EXPECT_EQ(ClientSetting::ServerId, 2);
    EXPECT_EQ(ClientSetting::ServerName, "Second");
    EXPECT_EQ(StoredPrefs::ServerID("acc1").Get(), "2");
    EXPECT_EQ(StoredPrefs::ServerPort("acc1").Get(), std::to_string(second.Port()));
    EXPECT_EQ(login.LsPort(), second.Port());
    link.Uninitialize();
    GameCenter::loginSystem.reset();
}

TEST_F(LoginLinkTest, TheShippedLoginScriptAnswersTheLogin) {
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
                      "data" / "samples" / "server" / "login.json";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    ScriptCatalogue classes;
    classes.Add<ResLoginUserSuccessMessage>();
    classes.Add<ResPlayerBaseInfoMessage>();
    LocalGameServer server(Quiet());
    server.LoadScript(nlohmann::json::parse(in), classes);

    LoginSystem login;
    login.SetNetworker(&link);
    ASSERT_TRUE(login.SetServerList({Server("a.local", std::to_string(server.Port()), "1", "open")}));
    login.DoLogin("local-player", kToken, ClientSetting::ServerId, "p");
    ASSERT_TRUE(Pump(server, login, [&] { return Player::PlayerData && Player::PlayerData->Gold == 1000; },
                     "the player record"));

    EXPECT_EQ(Player::PlayerData->PlayerAccount, "local-player");
    EXPECT_EQ(Player::Name, "Player1");
    EXPECT_EQ(Player::PlayerData->Diamonds, 100);
    EXPECT_EQ(Player::PlayerData->ChangeNameCount, 1);
    EXPECT_GT(Player::PlayerData->PlayerCreatTime, 1700000000);
    // The answer ended the wait: its time-out passing later gives nothing up.
    EXPECT_FALSE(login.IsAwaitingLoginAnswer());
    Rt().GetClock().Advance(LinkSettings::kDefaultLoginAnswerTimeoutSeconds);
    login.Update();
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(marks->Count(LoginSystem::kConnectGSFail), 0);
}

}  // namespace LoginSystem_thread_test
