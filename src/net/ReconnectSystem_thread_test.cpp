#include "net/ReconnectSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/runtime/Time.h"
#include "foundation/EventManager.h"
#include "foundation/KyrEventDispatch.h"
#include "foundation/UIEventDefine.h"
#include "net/LinkWait.h"
#include "support/ConsoleCapture.h"
#include "support/WaitBounds.h"
#include "support/net/NetTestSupport.h"

namespace ReconnectSystem_thread_test {

using nettest::LinkFixture;
using nettest::StepMs;
using nettest::WaitFor;

const std::string kDialog = "box brul_提示 | brul_无法连接网络 | 1";

class ReconnectSystemTest : public LinkFixture {
protected:
    // A port that refuses connects.
    std::int32_t ClosedPort() {
        if (!refusing) {
            refusing = std::make_unique<LocalGameServer>();
            refusing->StopListening();
        }
        return refusing->Port();
    }

    // Waits for the connect under way to complete.
    void AwaitResult() {
        ASSERT_TRUE(WaitFor([&] { return reconnect->NeedReconnect() == ReconnectSystem::STEP_CONNECT_RESULT; }));
    }

    // A loss while idle, the overlay, then the 3 s wait up to the first connect.
    void LoseAndWait() {
        reconnect->OnDisconnect(0);
        reconnect->Update();
        StepMs(ReconnectSystem::kWaitMs);
        reconnect->Update();
    }

    std::unique_ptr<LocalGameServer> refusing;
};

TEST_F(ReconnectSystemTest, LossWhileIdleShowsTheOverlayAndConnectsThreeSecondsLater) {
    LocalGameServer& srv = StartServer();
    reconnect->OnDisconnect(0);
    EXPECT_EQ(reconnect->NeedReconnect(), ReconnectSystem::STEP_START);
    reconnect->OnDisconnect(104);  // a second failure meanwhile changes nothing
    EXPECT_EQ(reconnect->NeedReconnect(), ReconnectSystem::STEP_START);
    reconnect->Update();
    EXPECT_EQ(calls.All(), (std::vector<std::string>{"show overlay", "clear player"}));
    StepMs(2999);
    reconnect->Update();
    reconnect->OnDisconnect(32);
    EXPECT_EQ(srv.ConnectionCount(), 0);
    EXPECT_EQ(reconnect->NeedReconnect(), ReconnectSystem::STEP_START);
    StepMs(1);
    reconnect->Update();
    EXPECT_TRUE(srv.WaitForConnection(1));
    EXPECT_EQ(calls.Count("show overlay"), 1);
    EXPECT_EQ(calls.Count("clear player"), 1);
}

struct SequenceCase {
    const char* name;
    int failures;  // failed connects before one that succeeds (3: none succeeds)
};

class ReconnectSequenceTest : public ReconnectSystemTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(ReconnectSequenceTest, RetriesAtOnceThenLogsInOrGivesUp) {
    const SequenceCase& c = GetParam();
    LocalGameServer& srv = StartServer();
    const std::int32_t good = net.Port;
    net.Port = c.failures > 0 ? ClosedPort() : good;
    EXPECT_FALSE(reconnect->UnderWay());
    LoseAndWait();
    for (int attempt = 1; attempt <= std::min(c.failures, 3); ++attempt) {
        AwaitResult();
        EXPECT_EQ(reconnect->ReconnectCount(), attempt);
        EXPECT_TRUE(reconnect->UnderWay()) << "attempt " << attempt;
        if (attempt == c.failures) net.Port = good;
        // The next try starts in this very frame: no wait, no new overlay.
        reconnect->Update();
        if (attempt < 3) {
            // Started again; a fast failure may already have reported back.
            EXPECT_NE(reconnect->NeedReconnect(), ReconnectSystem::STEP_START) << "attempt " << attempt;
        }
    }
    if (c.failures >= 3) {
        EXPECT_EQ(calls.All(), (std::vector<std::string>{"show overlay", "clear player", "hide overlay", kDialog}));
        EXPECT_EQ(srv.ConnectionCount(), 0);
        // Given up: nothing of the reconnect waits any more.
        EXPECT_FALSE(reconnect->UnderWay());

        // The dialog's OK takes the game back to the login state, in this order.
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIPlayFinished, Callback<>([] {}));
        KyrEventDispatch::RegisterEvent(GameEventType::LoginOut, DelegateEvent([this](const engine::Boxed&) {
                                            calls.Add("LoginOut");
                                        }));
        calls.Clear();
        box->PressOk();
        EXPECT_EQ(calls.All(), (std::vector<std::string>{"loading 3", "reset systems", "state login", "LoginOut",
                                                         "clear player"}));
        EXPECT_FALSE(EventManager::Instance().Broadcast(UIEventDefine::UIPlayFinished));
        return;
    }
    AwaitResult();
    EXPECT_EQ(reconnect->ReconnectCount(), 0);
    reconnect->Update();
    EXPECT_EQ(calls.All(), (std::vector<std::string>{"show overlay", "clear player", "hide overlay",
                                                     "mark 311 '' counter 0"}));
    net.StartThread();
    auto login = srv.WaitForRequest(101204);
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->checkOk);
    EXPECT_EQ(login->counter, 0u);
    auto* m = dynamic_cast<nettest::SdkLogin*>(login->message.get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->platformName, "tesmir");
    EXPECT_EQ(m->phone, "ANDROID");
    EXPECT_EQ(m->reconnect, 0);
    EXPECT_EQ(m->serverId, 7);
    EXPECT_EQ(m->name, "player-one");
    EXPECT_EQ(m->token, "tok-secret-42");
    EXPECT_EQ(m->androidId, "android-9");
    EXPECT_EQ(m->device, "Pixel 3");
    EXPECT_EQ(m->deviceOs, "Android 12");
    EXPECT_EQ(m->language, "ChineseSimplified");
    EXPECT_EQ(m->gaId, "ga-77");
    EXPECT_EQ(m->deviceVer + m->iosId + m->imei + m->mac, "");
    EXPECT_EQ(m->ToString().find("tok-secret-42"), std::string::npos);
    EXPECT_TRUE(reconnect->IsReconnectLoging());
    EXPECT_TRUE(reconnect->UnderWay());
    EXPECT_EQ(calls.Count("show overlay"), 1);
}

INSTANTIATE_TEST_SUITE_P(Sequences, ReconnectSequenceTest,
                         ::testing::Values(SequenceCase{"Succeed", 0}, SequenceCase{"FailFailSucceed", 2},
                                           SequenceCase{"FailFailFail", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WaitCase {
    const char* name;
    // A wall-clock time to start from; none keeps the runtime's start.
    std::optional<std::chrono::system_clock::time_point> utc;
};

class ReconnectWaitTest : public ReconnectSystemTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(ReconnectWaitTest, TheWaitIsThreeSecondsOfMonotonicTime) {
    LocalGameServer& srv = StartServer();
    if (GetParam().utc) nettest::Clock().SetUtc(*GetParam().utc);
    // The monotonic clock still reads 0 here: a shown-at time of 0 is a time like any other.
    ASSERT_EQ(engine::Time::RealSinceStartupPrecise(), 0.0);
    reconnect->OnDisconnect(0);
    reconnect->Update();
    for (int i = 0; i < 3; ++i) {
        StepMs(999);
        reconnect->Update();
        EXPECT_EQ(reconnect->NeedReconnect(), ReconnectSystem::STEP_START) << i;
    }
    StepMs(3);
    reconnect->Update();
    // The connect has started; its result may already be back from the network thread.
    EXPECT_NE(reconnect->NeedReconnect(), ReconnectSystem::STEP_START);
    EXPECT_TRUE(srv.WaitForConnection(1));
    EXPECT_EQ(calls.Count("show overlay"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, ReconnectWaitTest,
    ::testing::Values(WaitCase{"MonotonicFromZero", std::nullopt},
                      WaitCase{"AcrossMidnight",
                               engine::FakeClock::DefaultStart() + std::chrono::hours(23) + std::chrono::minutes(59) +
                                   std::chrono::seconds(58)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReconnectSystemTest, HeartbeatReportWhileIdleShowsTheDialogWithoutConnecting) {
    LocalGameServer& srv = StartServer();
    EventManager::Instance().Broadcast(UIEventDefine::UIHeartTesting);
    reconnect->Update();
    EXPECT_EQ(calls.All(), std::vector<std::string>{kDialog});
    StepMs(5000);
    reconnect->Update();
    EXPECT_EQ(calls.All(), std::vector<std::string>{kDialog});
    EXPECT_EQ(srv.ConnectionCount(), 0);
}

TEST_F(ReconnectSystemTest, LossAfterDisplacementDoesNothing) {
    StartServer();
    reconnect->IsDisplacement(true);
    reconnect->OnDisconnect(0);
    reconnect->Update();
    StepMs(5000);
    reconnect->Update();
    EXPECT_TRUE(calls.All().empty());
    EXPECT_FALSE(reconnect->IsReconnecting());
    // The heartbeat's report is not suppressed.
    reconnect->OnHeartSend();
    reconnect->Update();
    EXPECT_EQ(calls.All(), std::vector<std::string>{kDialog});
}

TEST_F(ReconnectSystemTest, ReachabilityChangeShowsTheDialog) {
    EXPECT_TRUE(reconnect->NetWorkerTesting());
    EXPECT_TRUE(calls.All().empty());
    engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(reconnect->NetWorkerTesting());
    EXPECT_EQ(calls.All(), std::vector<std::string>{kDialog});
    EXPECT_TRUE(reconnect->NetWorkerTesting());
}

// ---- the re-login fails: lost, or never answered ----

enum class ReloginFault { CloseLink, Silent, HalfFrame };

struct ReloginFaultCase {
    const char* name;
    ReloginFault fault;
    int faultyLogins;  // re-logins that fail before one that the server keeps (3: every one fails)
};

class ReloginFaultTest : public ReconnectSystemTest, public ::testing::WithParamInterface<ReloginFaultCase> {
protected:
    static constexpr std::int64_t kAnswerTimeoutMs = 200;
};

TEST_P(ReloginFaultTest, EachFailedReloginRestartsTheCycleUntilTheLimitThenTheDialog) {
    const ReloginFaultCase& c = GetParam();
    LinkSettings settings = net.Settings();
    settings.loginAnswerTimeoutSeconds = static_cast<double>(kAnswerTimeoutMs) / 1000.0;
    net.SetLinkSettings(settings);
    LocalGameServer::Options options;
    // Silent in every other way too, so only the re-login's own wait can end it.
    options.heartOnAccept = false;
    options.answerHeart = false;
    LocalGameServer& srv = StartServer(options);
    std::atomic<int> logins{0};
    srv.On(101204, [&](LocalGameServer::Connection& conn, const ServerRequest&) {
        if (++logins > c.faultyLogins) return;  // kept: left waiting, within its time-out
        switch (c.fault) {
            case ReloginFault::CloseLink:
                conn.Close();
                break;
            case ReloginFault::Silent:
                break;
            case ReloginFault::HalfFrame: {
                const std::vector<std::uint8_t> frame = nettest::ProbeFrame<104101>(5);
                conn.SendRaw(std::vector<std::uint8_t>(frame.begin(), frame.begin() + frame.size() / 2));
                break;
            }
        }
    });
    net.StartThread();
    engine::test::ConsoleCapture capture;
    const std::string server = "127.0.0.1:" + std::to_string(srv.Port());

    LoseAndWait();
    const int rounds = std::min(c.faultyLogins + 1, ReconnectSystem::MaxReconnectCount);
    for (int round = 1; round <= rounds; ++round) {
        AwaitResult();
        reconnect->Update();  // the socket is back: the re-login goes out
        ASSERT_TRUE(srv.WaitUntil([&] { return logins.load() >= round; }, testsupport::WaitBound(), "re-login"));
        ASSERT_TRUE(reconnect->IsReconnectLoging());
        if (round > c.faultyLogins) break;
        if (c.fault == ReloginFault::CloseLink) {
            ASSERT_TRUE(WaitFor([&] {
                reconnect->Update();
                return reconnect->FailedLogins() == round;
            })) << "round " << round;
        } else {
            // Half a frame is no answer: the wait runs out exactly at its time-out.
            StepMs(kAnswerTimeoutMs - 1);
            reconnect->Update();
            EXPECT_EQ(reconnect->FailedLogins(), round - 1) << "round " << round;
            StepMs(1);
            reconnect->Update();
            ASSERT_EQ(reconnect->FailedLogins(), round) << "round " << round;
            EXPECT_TRUE(capture.Contains("no re-login answer from " + server + " after 0.2 s", engine::LogKind::Error));
        }
        EXPECT_FALSE(reconnect->IsReconnectLoging());
        if (round == ReconnectSystem::MaxReconnectCount) break;
        // A fresh cycle: the overlay again, then the wait before the next connect.
        EXPECT_EQ(reconnect->NeedReconnect(), ReconnectSystem::STEP_START) << "round " << round;
        reconnect->Update();
        EXPECT_EQ(calls.Count("show overlay"), round + 1);
        StepMs(ReconnectSystem::kWaitMs);
        reconnect->Update();
        EXPECT_TRUE(srv.WaitForConnection(round + 1)) << "round " << round;
    }

    if (c.faultyLogins >= ReconnectSystem::MaxReconnectCount) {
        EXPECT_EQ(calls.Count(kDialog), 1);
        EXPECT_EQ(reconnect->NeedReconnect(), 0);
        EXPECT_FALSE(reconnect->UnderWay());
        // Given up: later losses and frames start nothing more.
        reconnect->OnDisconnect(0);
        for (int i = 0; i < 3; ++i) {
            StepMs(ReconnectSystem::kWaitMs);
            reconnect->Update();
        }
        EXPECT_EQ(calls.Count(kDialog), 1);
        EXPECT_EQ(srv.ConnectionCount(), ReconnectSystem::MaxReconnectCount);
        EXPECT_EQ(logins.load(), ReconnectSystem::MaxReconnectCount);
        // The dialog's OK is the ordinary give-up path back to the login state.
        calls.Clear();
        box->PressOk();
        EXPECT_EQ(calls.Count("state login"), 1);
        return;
    }
    // The re-login after the faulty ones waits on, within its time-out, with no dialog.
    EXPECT_EQ(calls.Count(kDialog), 0);
    EXPECT_EQ(reconnect->FailedLogins(), c.faultyLogins);
    EXPECT_EQ(srv.ConnectionCount(), c.faultyLogins + 1);
    EXPECT_TRUE(LinkWait::Pending());
    EXPECT_EQ(LinkWait::Current().what, "re-login answer");
    EXPECT_EQ(LinkWait::Current().server, server);
    // Its answer ends the wait and the reconnect (back to idle), and a later frame past the time-out
    // counts no failure.
    LinkWait::Answered();
    StepMs(kAnswerTimeoutMs);
    reconnect->Update();
    EXPECT_FALSE(reconnect->IsReconnecting());
    EXPECT_EQ(reconnect->FailedLogins(), 0);
    EXPECT_EQ(calls.Count(kDialog), 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, ReloginFaultTest,
                         ::testing::Values(ReloginFaultCase{"LinkClosedOnce", ReloginFault::CloseLink, 1},
                                           ReloginFaultCase{"LinkClosedEveryTime", ReloginFault::CloseLink, 3},
                                           ReloginFaultCase{"SilentOnce", ReloginFault::Silent, 1},
                                           ReloginFaultCase{"SilentEveryTime", ReloginFault::Silent, 3},
                                           ReloginFaultCase{"HalfAFrameEveryTime", ReloginFault::HalfFrame, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReconnectSystemTest, AFailedConnectAndFailedReloginsShareTheAttemptLimit) {
    LinkSettings settings = net.Settings();
    settings.loginAnswerTimeoutSeconds = 0.2;
    net.SetLinkSettings(settings);
    LocalGameServer::Options options;
    options.heartOnAccept = false;
    LocalGameServer& srv = StartServer(options);
    srv.On(101204, [](LocalGameServer::Connection& conn, const ServerRequest&) { conn.Close(); });
    net.StartThread();
    const std::int32_t good = net.Port;
    LoseAndWait();
    // Two re-logins lost ...
    for (int round = 1; round <= 2; ++round) {
        AwaitResult();
        reconnect->Update();
        ASSERT_TRUE(WaitFor([&] {
            reconnect->Update();
            return reconnect->FailedLogins() == round;
        }));
        reconnect->Update();
        StepMs(ReconnectSystem::kWaitMs);
        if (round == 2) net.Port = ClosedPort();
        reconnect->Update();
    }
    // ... then one refused connect reaches the limit of three.
    AwaitResult();
    EXPECT_EQ(reconnect->ReconnectCount(), 1);
    reconnect->Update();
    EXPECT_EQ(calls.Count(kDialog), 1);
    EXPECT_EQ(srv.ConnectionCount(), 2);
    net.Port = good;
}

TEST_F(ReconnectSystemTest, AnAnsweredReloginEndsTheReconnectSoEachLaterLossReconnectsAfresh) {
    LocalGameServer& srv = StartServer();
    net.StartThread();
    engine::test::ConsoleCapture capture;
    LoseAndWait();
    // More losses than the attempt limit, each after its re-login was answered: none is a failed re-login.
    for (int loss = 1; loss <= ReconnectSystem::MaxReconnectCount + 1; ++loss) {
        AwaitResult();
        reconnect->Update();  // the socket is back: the re-login goes out
        ASSERT_TRUE(srv.WaitForRequest(101204)) << "loss " << loss;
        LinkWait::Answered();  // as the handler of the login answer does
        reconnect->Update();
        ASSERT_FALSE(reconnect->IsReconnecting()) << "loss " << loss;
        // The server drops the link: a reconnect of its own, the overlay and the wait again.
        std::shared_ptr<LocalGameServer::Connection> conn = srv.WaitForConnection(loss);
        ASSERT_TRUE(conn);
        conn->Close();
        ASSERT_TRUE(WaitFor([&] { return reconnect->NeedReconnect() == ReconnectSystem::STEP_START; })) << "loss " << loss;
        reconnect->Update();
        EXPECT_EQ(calls.Count("show overlay"), loss + 1);
        StepMs(ReconnectSystem::kWaitMs);
        reconnect->Update();
        ASSERT_TRUE(srv.WaitForConnection(loss + 1)) << "loss " << loss;
    }
    EXPECT_EQ(reconnect->FailedLogins(), 0);
    EXPECT_EQ(calls.Count(kDialog), 0);
    EXPECT_FALSE(capture.Contains("ReconnectSystem: ", engine::LogKind::Error));
}

TEST_F(ReconnectSystemTest, ALossReportedAsTheAnsweredReconnectEndsStartsTheNextOne) {
    LocalGameServer& srv = StartServer();
    net.StartThread();
    LoseAndWait();
    AwaitResult();
    reconnect->Update();
    ASSERT_TRUE(srv.WaitForRequest(101204));
    LinkWait::Answered();
    // The link is down when the frame ends the reconnect, with no report left for it (as one that came
    // while the reset ran): the link's own state starts the next reconnect.
    net.Disconnect(false);
    reconnect->Update();
    EXPECT_TRUE(reconnect->IsReconnecting());
    EXPECT_EQ(reconnect->NeedReconnect(), ReconnectSystem::STEP_START);
    EXPECT_EQ(reconnect->FailedLogins(), 0);
}

TEST_F(ReconnectSystemTest, ResetStatusReturnsToIdleSoTheNextLossReconnects) {
    StartServer();
    LoseAndWait();
    AwaitResult();
    reconnect->Update();
    ASSERT_TRUE(reconnect->IsReconnecting());
    reconnect->OnDisconnect(0);
    EXPECT_EQ(reconnect->NeedReconnect(), 0);
    reconnect->ResetStatus();
    EXPECT_FALSE(reconnect->IsReconnecting());
    EXPECT_FALSE(reconnect->UnderWay());
    reconnect->OnDisconnect(0);
    EXPECT_EQ(reconnect->NeedReconnect(), ReconnectSystem::STEP_START);
    EXPECT_TRUE(reconnect->UnderWay());
}

}  // namespace ReconnectSystem_thread_test
