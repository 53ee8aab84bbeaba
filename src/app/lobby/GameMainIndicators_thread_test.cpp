/*
 * Checks which unlock and country messages the lobby puts on a real link to the local server.
 * SetUp installs small config tables, enters the world state and keeps the lobby it opens; the
 * tests act on that lobby, then wait, because a request reaches the server some time after the
 * call that sends it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/app/AppLinkTestFixture.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/core/LoadingState.h"
#include "app/lobby/GameMain.h"
#include "support/app/lobby/LobbyIndicatorsTestFixture.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "protocol/player/PlayerMessages.h"
#include "support/LocalGameServer.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageBoxUnlock.h"
#include "support/WaitBounds.h"

namespace GameMainIndicators_thread_test {

// The lobby on the link to the local game server, with two functions met at once and three flags.
class IndicatorsOnTheLinkTest : public apptest::LinkedAppTest {
protected:
    void SetUp() override {
        LinkedAppTest::SetUp();
        MessageBox::SetUp();
        auto functions = std::make_shared<lobbytest::FunctionTable>();
        functions->Row(1, 1, lobbytest::kMet);
        auto locks = std::make_shared<lobbytest::ButtonLockTable>();
        // Both rows name function 1, the one met above, so it unlocks the two together. Rows 2 and
        // 4 go out as lock ids 1 and 3, one below the row id.
        locks->Row(2, {1});
        locks->Row(4, {1});
        auto flags = std::make_shared<lobbytest::FlagTable>();
        flags->Row(1, "cn");
        flags->Row(2, "fr");
        // The tables go in before the world state opens the lobby, so that the lobby starts with
        // these rows.
        SrcFactory::t_functionContainer = functions;
        SrcFactory::t_buttonLockContainer = locks;
        SrcFactory::t_flagContainer = flags;
        Player::PlayerData->PlayerId = 10001;
        Player::PlayerData->PVEUnLockNum = lobbytest::kMet;
        GameCaseManager::Instance().ChangeGameState(GameStateId::World);
        GameCaseManager::Instance().World()->OnGmaeMainSceneLoadFinsh(true);
        Frames(8);
        lobby = GameMain::Instance.TryGet();
        // A fatal failure here makes gtest skip the test body, so the tests use lobby without a
        // null check.
        ASSERT_NE(lobby, nullptr);
    }

    // The tables are static and would otherwise carry over into the next test.
    void TearDown() override {
        SrcFactory::t_functionContainer.reset();
        SrcFactory::t_buttonLockContainer.reset();
        SrcFactory::t_flagContainer.reset();
        LinkedAppTest::TearDown();
    }

    std::vector<std::int32_t> LockIds() const {
        std::vector<std::int32_t> ids;
        for (const auto& r : server->RequestsOf(ReqUnlockRateMessage::ID)) {
            if (auto* m = dynamic_cast<ReqUnlockRateMessage*>(r.message.get())) ids.push_back(m->LockId());
        }
        return ids;
    }

    GameMain* lobby = nullptr;
};

TEST_F(IndicatorsOnTheLinkTest, TwoUnlocksReachTheServerOneBoxAfterTheOther) {
    lobby->OnUnlockFunction();
    ASSERT_TRUE(server->WaitForRequest(ReqUnlockRateMessage::ID).has_value());
    EXPECT_EQ(LockIds(), std::vector<std::int32_t>{1});

    MessageBoxUnlock* box = MessageBox::UnlockBox.TryGet();
    ASSERT_NE(box, nullptr);
    box->CloseWin();
    for (int i = 0; i < 120 && !lobby->BtnTipList[1]->ActiveSelf(); ++i) Frames(1);
    ASSERT_TRUE(lobby->BtnTipList[1]->ActiveSelf());

    // Waits for a count of two, since the first request is already recorded.
    ASSERT_TRUE(server->WaitUntil([&] { return server->RequestsOf(ReqUnlockRateMessage::ID).size() == 2; },
                                  testsupport::WaitBound(), "the second unlock"));
    EXPECT_EQ(LockIds(), (std::vector<std::int32_t>{1, 3}));
}

TEST_F(IndicatorsOnTheLinkTest, AnUnpickedConfirmSendsThePresentCountry) {
    Player::PlayerData->Country = 1;
    // SetUp has already started the lobby with the earlier country, so the flags are set up again
    // to make 1 the pending choice.
    lobby->InitFlagTable();
    lobby->ConfirmCountryChange();
    const auto sent = server->WaitForRequest(ReqSetPlayerCountryMessage::ID);
    ASSERT_TRUE(sent.has_value());
    auto* message = dynamic_cast<ReqSetPlayerCountryMessage*>(sent->message.get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Country(), 1);
}

}  // namespace GameMainIndicators_thread_test
