#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/core/LoadingState.h"
#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "support/LocalGameServer.h"
#include "support/app/AppLinkTestFixture.h"
#include "ui/framework/UIManager.h"

namespace GameMainLobby_thread_test {


// The lobby as the signed-in client reaches it: the link up to the local game server, the world state, the
// lobby scene loaded and the lobby template opened by the world state.
class LobbyOnTheLinkTest : public apptest::LinkedAppTest {
protected:
    void SetUp() override {
        LinkedAppTest::SetUp();
        Player::PlayerData->PlayerId = 10001;
        Player::PlayerData->PlayerAccount = "local-player";
    }
};

TEST_F(LobbyOnTheLinkTest, TheWorldStateOpensTheLobbyWhichTellsTheServer) {
    GameCaseManager::Instance().ChangeGameState(GameStateId::World);
    GameCaseManager::Instance().World()->OnGmaeMainSceneLoadFinsh(true);
    Frames(2);
    GameMain* lobby = GameMain::Instance.TryGet();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(UIManager::Instance().Get<GameMain>(), lobby);

    const auto loaded = server->WaitForRequest(102203);
    ASSERT_TRUE(loaded.has_value()) << "ReqLoadMainFinishMessage did not reach the server";
    EXPECT_TRUE(loaded->checkOk);

    // The start asks for the gift list once.
    Frames(6);
    EXPECT_TRUE(lobby->IsStarted());
    const auto gifts = server->WaitForRequest(114202);
    ASSERT_TRUE(gifts.has_value());
    EXPECT_EQ(server->RequestsOf(102203).size(), 1u);
    EXPECT_EQ(server->RequestsOf(114202).size(), 1u);

    // Losing the focus while paused tells the server the player left.
    lobby->OnAppFocus(false);
    lobby->OnAppPause(true);
    ASSERT_TRUE(server->WaitForRequest(100203).has_value());
}

}  // namespace GameMainLobby_thread_test
