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
#include "net/NetTestSupport.h"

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
    LoseAndWait();
    for (int attempt = 1; attempt <= std::min(c.failures, 3); ++attempt) {
        AwaitResult();
        EXPECT_EQ(reconnect->ReconnectCount(), attempt);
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
    reconnect->OnDisconnect(0);
    EXPECT_EQ(reconnect->NeedReconnect(), ReconnectSystem::STEP_START);
}

}  // namespace ReconnectSystem_thread_test
