// The lobby's guild button with the real search form: the lobby makes the form hidden while it loads and
// the button shows it, asking for the default list.

#include <gtest/gtest.h>

#include <memory>

#include "app/core/GameCenter.h"
#include "app/lobby/GameMain.h"
#include "support/app/lobby/LobbyInCodeTestFixture.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "guild/GuildSetup.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/UISearchGuildForm.h"
#include "protocol/guild/GuildMessages.h"

namespace UISearchGuildFormLobby_test {

class GameMainNavigationGuildTest : public lobbytest::LobbyInCodeTest {
protected:
    void SetUp() override {
        LobbyInCodeTest::SetUp();
        InstallGuild();
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        Player::PlayerData->UnLockList = {LabourUnionSystem::kGuildUnlockButton};
        GameCenter::labourUnionSystem = std::make_unique<LabourUnionSystem>();
        CurrentLabourUnionSystem()->Initialization();
    }
    void TearDown() override {
        if (lobby != nullptr && lobby->searchGuildForm) lobby->searchGuildForm->Destroy();
        GameCenter::labourUnionSystem.reset();
        LobbyInCodeTest::TearDown();
    }
};

TEST_F(GameMainNavigationGuildTest, TheGuildButtonShowsTheRealSearchFormMadeHiddenAtLoading) {
    lobby->LoadSearchGuildForm();
    auto form = std::dynamic_pointer_cast<UISearchGuildForm>(lobby->searchGuildForm);
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->IsShow());
    EXPECT_EQ(SentIds(), std::vector<std::int32_t>{});

    CurrentLabourUnionSystem()->guildTran = LabourUnionSystem::ShowGuildInfoTran::Labour;
    lobby->OpenUnion();
    EXPECT_TRUE(form->IsShow());
    EXPECT_EQ(SentIds(), std::vector<std::int32_t>{ReqGuildsMessage::ID});
    EXPECT_EQ(CurrentLabourUnionSystem()->guildTran, LabourUnionSystem::ShowGuildInfoTran::Search);

    // Opening again reuses the one form and asks for the default list again.
    form->Hide();
    lobby->OpenUnion();
    EXPECT_EQ(lobby->searchGuildForm, form);
    EXPECT_TRUE(form->IsShow());
    EXPECT_EQ(SentIds(), (std::vector<std::int32_t>{ReqGuildsMessage::ID, ReqGuildsMessage::ID}));
}

}  // namespace UISearchGuildFormLobby_test
