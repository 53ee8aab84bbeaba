/*
 * Follows two profile actions, choosing an avatar and renaming, from the button to the local game
 * server and back into the player data and the screens. The fixture fills the avatar table, sets
 * ownership and then starts the lobby. Each test installs the server's answer first, acts on the
 * screen, checks the request that arrived and then runs frames until the answer has taken effect.
 * The answer is handled on the main thread's dispatch, so waiting without running frames would not
 * be enough.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/core/LoadingState.h"
#include "app/lobby/GameMain.h"
#include "app/login/CreatePlayer.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/profile/HeadSystem.h"
#include "app/profile/HeadType.h"
#include "app/profile/UIHeadItem.h"
#include "app/profile/UIHeadList.h"
#include "app/profile/UIHeadPreview.h"
#include "app/profile/UIPlayerHeadIconForm.h"
#include "app/profile/UIPlayerNameForm.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "protocol/head/HeadMessages.h"
#include "protocol/head/HeadRecords.h"
#include "protocol/player/PlayerMessages.h"
#include "support/LocalGameServer.h"
#include "support/app/AppLinkTestFixture.h"
#include "support/app/player/PlayerTestTables.h"

namespace ProfileLink_thread_test {

// The started lobby on the link to the local game server, over three starting avatars of which 7 and 9
// are owned and 7 is shown.
class ProfileOnTheLinkTest : public apptest::LinkedAppTest {
protected:
    void SetUp() override {
        LinkedAppTest::SetUp();
        Player::PlayerData->PlayerId = 10001;
        Player::PlayerData->Head = 7;
        Player::PlayerData->ChangeNameCount = 1;
        auto table = playertest::Table(SrcFactory::t_headContainer);
        for (int id : {5, 7, 9}) {
            auto row = std::make_shared<T_headResolve>();
            row->SetId(id);
            // The avatar list makes slots for this type alone when it is first filled, so rows of
            // another type would leave the grid empty.
            row->SetType(static_cast<std::int32_t>(HeadType::InitIcon));
            table->Put(row);
        }
        HeadSystem& heads = *GameCenter::headSystem;
        // InitHeadList appends, so the list is cleared first to hold just these three rows.
        heads.UnInitialization();
        heads.InitHeadList();
        // Ownership is set before the lobby starts, since the slots copy the records when they are
        // made.
        for (int id : {7, 9}) {
            auto owned = std::make_shared<HeadInfo>();
            owned->HeadId(id);
            heads.SetActivationHead(owned);
        }
        GameCaseManager::Instance().ChangeGameState(GameStateId::World);
        // Reports the main scene as loaded by a direct call, after the change to the World state
        // that owns the handler.
        GameCaseManager::Instance().World()->OnGmaeMainSceneLoadFinsh(true);
        Frames(8);
        lobby = GameMain::Instance.TryGet();
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(lobby->IsStarted());
    }

    // The tables are reset last, once the base has taken down the objects that may read them.
    void TearDown() override {
        LinkedAppTest::TearDown();
        SrcFactory::Reset();
    }

    // The hub's fixed step (the main thread's dispatch) and a frame with a moment of real time, until `done`
    // holds; the bound only keeps a broken test from hanging.
    bool FramesUntil(const std::function<bool()>& done) {
        // At most 3000 rounds, each sleeping for a millisecond or more, so a failing wait lasts at
        // least three seconds.
        for (int i = 0; i < 3000 && !done(); ++i) {
            GameCenter::FixedUpdate(0.02f);
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a condition met in the last round still counts.
        return done();
    }

    GameMain* lobby = nullptr;
};

TEST_F(ProfileOnTheLinkTest, TheUseButtonAsksForTheShownAvatarAndTheAnswerShowsIt) {
    // Echoes the requested id with result 0, which means success. A message of another type is
    // answered with -1, so the wait for avatar 9 would then fail.
    server->On(ReqSetHeadMessage::ID, [](LocalGameServer::Connection& c, const ServerRequest& r) {
        auto asked = std::dynamic_pointer_cast<ReqSetHeadMessage>(r.message);
        ResSetHeadResultMessage answer;
        answer.Result(0);
        answer.HeadId(asked ? asked->HeadId() : -1);
        c.Send(answer);
    });
    UIPlayerNameForm* panel = lobby->playerNameForm.TryGet();
    ASSERT_NE(panel, nullptr);
    panel->OnOpenHeadIonc();
    Frames(2);
    UIPlayerHeadIconForm* form = GameCenter::headSystem->plaerHeadForm.TryGet();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->Owner()->ActiveInHierarchy());
    UIHeadList& list = *form->headList;
    ASSERT_EQ(list.HeadObject.size(), 3u);
    // Highest id first: 9, 7, 5. The avatar not owned cannot be used.
    UIHeadItem* notOwned = list.HeadObject[2].TryGet();
    ASSERT_NE(notOwned, nullptr);
    ASSERT_EQ(notOwned->Data->Id(), 5);
    // The click makes this slot the previewed one, and the use button acts on the previewed
    // avatar.
    notOwned->OnClick();
    // A request for 5 would go out ahead of the one for 9, so it would show both in the request
    // checked first and in the final count.
    form->headPreview->useButton->Press();
    UIHeadItem* other = list.HeadObject[0].TryGet();
    ASSERT_EQ(other->Data->Id(), 9);
    other->OnClick();
    form->headPreview->useButton->Press();

    const auto asked = server->WaitForRequest(ReqSetHeadMessage::ID);
    ASSERT_TRUE(asked.has_value());
    auto message = std::dynamic_pointer_cast<ReqSetHeadMessage>(asked->message);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->HeadId(), 9);
    // The shown avatar changes with the server's answer and not with the press, so this waits for
    // the whole round trip.
    ASSERT_TRUE(FramesUntil([] { return Player::PlayerData->Head == 9; }));
    EXPECT_EQ(server->RequestsOf(ReqSetHeadMessage::ID).size(), 1u) << "the avatar not owned was asked for";
    // The form frames the avatar now in use.
    EXPECT_TRUE(list.HeadObject[0]->UseSign->Enabled());
    // Slot 1 holds avatar 7, the one in use before, which must have lost its sign.
    EXPECT_FALSE(list.HeadObject[1]->UseSign->Enabled());
}

TEST_F(ProfileOnTheLinkTest, AGoodNameGoesToTheServerAndItsAnswerRenames) {
    // Returns the requested name with result 0; a message of another type would give an empty name
    // and the wait below would fail.
    server->On(ReqChangePlayerNameMessage::ID, [](LocalGameServer::Connection& c, const ServerRequest& r) {
        auto asked = std::dynamic_pointer_cast<ReqChangePlayerNameMessage>(r.message);
        ResChangePlayerNameMessage answer;
        answer.Result(0);
        answer.Name(asked ? asked->Name() : std::string());
        c.Send(answer);
    });
    lobby->ShowRenameUI(true);
    Frames(1);
    CreatePlayer* window = lobby->m_renameUI ? lobby->m_renameUI->GetComponent<CreatePlayer>() : nullptr;
    ASSERT_NE(window, nullptr);
    window->inputName->SetTextWithoutNotify("龙骑士");
    window->OnCreateRoleClick();
    // The window closes on the click, before the answer is in.
    EXPECT_FALSE(lobby->m_renameUI->ActiveSelf());

    const auto asked = server->WaitForRequest(ReqChangePlayerNameMessage::ID);
    ASSERT_TRUE(asked.has_value());
    auto message = std::dynamic_pointer_cast<ReqChangePlayerNameMessage>(asked->message);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Name(), "龙骑士");
    // The name is taken from the answer, so it changes only once the dispatch has handled it.
    ASSERT_TRUE(FramesUntil([] { return Player::Name == "龙骑士"; }));
    // The fixture allowed one rename, and this one used it up.
    EXPECT_EQ(Player::PlayerData->ChangeNameCount, 0);
    // The panel shows the new name and, with no rename left, no rename button.
    UIPlayerNameForm* panel = lobby->playerNameForm.TryGet();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->playerName.TryGet(), nullptr);
    EXPECT_EQ(panel->playerName->GetText(), "龙骑士");
    ASSERT_NE(panel->m_renameBtn.TryGet(), nullptr);
    EXPECT_FALSE(panel->m_renameBtn->Owner()->ActiveSelf());
}

}  // namespace ProfileLink_thread_test
