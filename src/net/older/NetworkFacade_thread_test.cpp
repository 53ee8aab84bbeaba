/*
 * Runs the facade against real loopback sockets, with an OlderLinkPeer playing the server. Connect
 * is called on the test's thread, while received frames arrive through the link's own thread and
 * become visible only when ProcessMessage is pumped. Results that depend on that thread are
 * therefore awaited with a time bound instead of being checked once.
 */
#include "net/older/Network.h"

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "foundation/FLogger.h"

#include "engine/console/ConsoleHub.h"
#include "foundation/KyrEventDispatch.h"
#include "support/ConsoleCapture.h"
#include "support/OlderLinkPeer.h"
#include "support/WaitBounds.h"

namespace NetworkFacade_thread_test {

using olderpeer::OlderLinkPeer;

// Calls the condition on the caller's thread about once a millisecond, so the condition may do
// work itself, such as pumping the facade. After the deadline it is tried one last time, so a
// result that came during the final sleep still counts.
template <class F>
bool Eventually(F condition) {
    const auto deadline = std::chrono::steady_clock::now() + testsupport::WaitBound();
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(NetworkFacadeThreadTest, ARefusedIpv4AddressFallsBackToIpv6OnTheSamePort) {
    FLogger::isWriteLog = true;  // plain and warning lines are written only while on
    if (!OlderLinkPeer::CanBindV6()) GTEST_SKIP() << "[::1] cannot be bound here";
    OlderLinkPeer peer(OlderLinkPeer::Family::V6);
    engine::test::ConsoleCapture capture;
    int connects = 0;
    KyrEventDispatch::RegisterEvent(GameEventType::OnConnect, DelegateEvent([&](const engine::Boxed&) { ++connects; }));
    Network::serverIP = "127.0.0.1";
    Network::serverIPv6 = "::1";
    // Nothing listens on 127.0.0.1 at the peer's port unless another process took it: then skip.
    Network::serverPort = peer.Port();
    // Keeps the replaced link from spending long on its unsent data when the second Connect closes
    // it.
    Network::linkLingerSeconds = 0.2;
    Network::Instance().Connect();
    ASSERT_NE(Network::Instance().GSLink(), nullptr);
    EXPECT_TRUE(peer.WaitForClient());
    EXPECT_TRUE(capture.Contains("使用IPV6连接..."));
    EXPECT_TRUE(capture.Contains("link=::1"));
    // Two addresses were tried, but only the successful one may raise the event.
    EXPECT_EQ(connects, 1);

    // Frames it receives reach the handler table through the pump.
    std::string got;
    Network::Instance().RegisterMessageHandler(
        24, Network::MessageHandler([&](std::istream& in) { got.assign(std::istreambuf_iterator<char>(in), {}); }));
    peer.SendFrame(24, "hb");
    // Each pump step handles at most one frame and may run before the frame has arrived, so it is
    // repeated until the handler has stored the body.
    EXPECT_TRUE(Eventually([&] {
        Network::Instance().ProcessMessage();
        return got == "hb";
    }));

    // A second connect closes and joins the old link first.
    OlderLinkPeer second(OlderLinkPeer::Family::V6);
    // The addresses stay as they were; only the port changes, so the same IPv6 fallback leads to
    // the second peer.
    Network::serverPort = second.Port();
    Network::Instance().Connect();
    EXPECT_TRUE(capture.Contains("重连断开老连接"));
    EXPECT_TRUE(peer.WaitForClientClose());
    EXPECT_TRUE(second.WaitForClient());
}

TEST(NetworkFacadeThreadTest, BothAddressesRefusedGiveOneConnectError) {
    engine::test::ConsoleCapture capture;
    int errors = 0;
    KyrEventDispatch::RegisterEvent(GameEventType::ConnectError, DelegateEvent([&](const engine::Boxed&) { ++errors; }));
    Network::serverIP = "127.0.0.1";
    // Where IPv6 cannot be bound, the IPv4 address is used twice, so there are still two refused
    // attempts and still one event.
    Network::serverIPv6 = OlderLinkPeer::CanBindV6() ? "::1" : "127.0.0.1";
    Network::serverPort = OlderLinkPeer::RefusedPort(OlderLinkPeer::Family::V4);
    Network::isLogin = true;
    Network::Instance().Connect();
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(Network::isLogin);
    EXPECT_EQ(Network::Instance().GSLink(), nullptr);
    EXPECT_TRUE(capture.Contains("Network.Connect: socket error " + std::to_string(ECONNREFUSED), engine::LogKind::Error));
}

}  // namespace NetworkFacade_thread_test
