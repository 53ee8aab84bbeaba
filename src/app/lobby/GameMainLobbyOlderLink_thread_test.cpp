#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/lobby/GameMain.h"
#include "app/login/LoginHooks.h"
#include "foundation/DateTime.h"
#include "net/older/Network.h"
#include "support/OlderLinkPeer.h"
#include "support/app/lobby/LobbyTestFixture.h"

namespace GameMainLobbyOlderLink_thread_test {

std::string Hex(const olderpeer::Bytes& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The lobby's keep-alive through the facade's adapter, the real facade and a link to a loopback peer.
class GameMainLobbyOlderLinkTest : public lobbytest::LobbyTest {};

TEST_F(GameMainLobbyOlderLinkTest, KeepAliveReachesThePeerJustAfterThirtySeconds) {
    olderpeer::OlderLinkPeer peer;
    neighbours->gsLink = FacadeOlderLink();
    Network::serverIP = "127.0.0.1";
    Network::serverPort = peer.Port();
    Network::linkLingerSeconds = 0.2;
    Network::Instance().Connect();
    ASSERT_NE(Network::Instance().GSLink(), nullptr);
    ASSERT_TRUE(peer.WaitForClient());

    GameMain* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    lobby->HeartbeatTime = DateTime::Now();
    clock->Advance(30.0);
    lobby->SendHeartbeat();
    clock->Advance(0.001);
    lobby->SendHeartbeat();
    ASSERT_TRUE(peer.WaitForFrames(1));
    // One frame only: none went out at exactly 30 s, or it would have come first.
    EXPECT_EQ(Hex(peer.ReceivedBytes()), "04 00 00 00 1B 27 08 01");
    Network::ResetStatics();
    EXPECT_TRUE(peer.WaitForClientClose());
}

TEST_F(GameMainLobbyOlderLinkTest, WithoutALinkTheAdapterSendsNothing) {
    neighbours->gsLink = FacadeOlderLink();
    ASSERT_NE(neighbours->GSLink(), nullptr);
    // The facade holds no link: the send is dropped and nothing fails.
    neighbours->GSLink()->SendMsg(GameMain::C2S_HeartbeatReply, 1);
    EXPECT_EQ(Network::Instance().GSLink(), nullptr);
}

}  // namespace GameMainLobbyOlderLink_thread_test
