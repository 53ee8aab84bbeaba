/*
 * Runs the logout against a local game server and checks both the order of its steps and the state
 * it leaves. The fixture connects a real link, enters the world state and fills in player data, so
 * that each test starts from a signed-in client. Order is read from the CallLog, while the request
 * itself is checked on the server's side.
 */
#include "app/core/DaemonSystem.h"

#include <atomic>
#include <chrono>

#include "app/core/CallLog.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/hooks/SdkHooks.h"
#include "app/player/Player.h"
#include "engine/objects/Scenes.h"
#include "foundation/EventManager.h"
#include "foundation/KyrEventDispatch.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "support/LocalGameServer.h"
#include "support/WaitBounds.h"
#include "support/app/AppTestFixture.h"

namespace DaemonSystem_thread_test {

using apptest::AppTest;

class LogoutTest : public AppTest {
protected:
    // The link is shut down before the base fixture's teardown. The null check covers a test that
    // ends before the hub has made a link.
    void TearDown() override {
        if (GameCenter::networker) GameCenter::networker->Uninitialize();
        AppTest::TearDown();
    }

    // Signs the client in as far as the logout needs: the link up, the world state, a player and handlers.
    void ConnectAndEnterWorld(LocalGameServer& server) {
        GameCenter::Initialize();
        Frames(3);
        Networker& net = *GameCenter::networker;
        net.IP = "127.0.0.1";
        net.Port = server.Port();
        // Shared with the callback, so the flag outlives this function if the wait fails and the
        // connect finishes later.
        auto connected = std::make_shared<std::atomic<bool>>(false);
        net.Connect([connected](bool ok, const std::string&) { connected->store(ok); });
        ASSERT_TRUE(server.WaitUntil([&] { return connected->load(); }, testsupport::WaitBound(), "the connect"));
        net.StartThread();
        GameCaseManager::Instance().ChangeGameState(GameStateId::World);
        Player::PlayerData->GuideId = 24;
        Player::PlayerData->PlayerAccount = "player one";
    }

    // Gives the position of the first equal entry, or the log's size when there is none, which is
    // what the tests compare against.
    std::size_t IndexOf(const std::string& entry) {
        const auto& log = CallLog::Entries();
        return static_cast<std::size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
    }
};

TEST_F(LogoutTest, ReturnToTitleRunsItsStepsInOrderAgainstTheServer) {
    LocalGameServer server;
    ConnectAndEnterWorld(server);
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIReturnLand, Callback<>([] {}));
    KyrEventDispatch::RegisterEvent(GameEventType::LoginOut,
                                    DelegateEvent([](engine::Boxed) { CallLog::Add("LoginOut received"); }));
    // Signing in changes the game state too, and IndexOf finds first matches, so entries from
    // before the logout must not remain.
    CallLog::Clear();

    DaemonSystem::Instance().ReturnToTitleScreen();

    const auto request = server.WaitForRequest(101202);
    ASSERT_TRUE(request.has_value());
    EXPECT_TRUE(request->checkOk);
    // "LoginOut received" comes from the handler registered above, so it proves the broadcast
    // arrived and not just that the sequence announced it.
    const std::vector<std::string> steps = {"overlay 3",
                                            "Networker.SendMessage 101202",
                                            "EventManager.UnRegisterAll",
                                            "LoginOut received",
                                            "PlayerDataInfo.ClearInof",
                                            "GameCenter.ResetSystem",
                                            "uiManagerSystem.Initialization",
                                            "GameCaseManager.ChangeGameState Login",
                                            "AssetCatalog.UnloadUnused"};
    const std::size_t end = CallLog::Entries().size();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        ASSERT_LT(IndexOf(steps[i]), end) << steps[i];
        if (i > 0) {
            // Compares first positions only, so other entries may lie between two steps: positions
            // 0, 2 and 5 pass, while 0, 5 and 2 fail.
            EXPECT_LT(IndexOf(steps[i - 1]), IndexOf(steps[i])) << steps[i];
        }
    }
    // Every screen's handler is gone; the systems registered theirs again during the reset.
    EXPECT_FALSE(EventManager::Instance().HandlerCount(engine::EnumValue(UIEventDefine::UIReturnLand)) > 0);
    // Exactly one handler shows that the old one was dropped and the reset registered a new one;
    // two would mean that the old one survived.
    EXPECT_EQ(EventManager::Instance().HandlerCount(engine::EnumValue(UIEventDefine::UICURRENT_CLOSE)), 1u);
    EXPECT_EQ(Player::PlayerData->GuideId, 0);
    EXPECT_EQ(Player::PlayerData->PlayerAccount, "");
    EXPECT_EQ(GameCaseManager::Instance().CurrentId(), GameStateId::Login);
    // The state id is already Login here, but the title scene is checked only after some frames
    // have run.
    Frames(3);
    EXPECT_EQ(engine::Scenes::Active(), "Title");
}

// Starts signed in but already on the title, then sends the platform's logout callback, which must
// neither reset the hub nor send a quit request.
TEST_F(LogoutTest, PlatformLogoutOnTheTitleDoesNothing) {
    LocalGameServer server;
    ConnectAndEnterWorld(server);
    GameCaseManager::Instance().ChangeGameState(GameStateId::Login);
    Frames(3);
    ASSERT_EQ(engine::Scenes::Active(), "Title");
    CallLog::Clear();
    SdkHooks::OnPlatformToGameLogoutCallBack();
    // An index equal to the log's size means that the entry was never recorded.
    EXPECT_EQ(IndexOf("GameCenter.ResetSystem"), CallLog::Entries().size());
    EXPECT_TRUE(server.RequestsOf(101202).empty());
}

}  // namespace DaemonSystem_thread_test
