/*
 * Tests the lobby's flag chooser from the stored country to the confirm. Each test starts a lobby
 * through the fixture, picks by SwitchFlag or a button press, and reads back the highlight,
 * PendingCountry, the stored country or the count of sent 102201 messages. A pick moves the
 * highlight and the pending value; the confirm stores the country and sends the message.
 * Player::PlayerData is shared static state, so a test that relies on a country sets it before
 * Started().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/profile/guoqitem.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/app/lobby/LobbyIndicatorsTestFixture.h"
#include "ui/framework/UIManagement.h"

namespace GameMainFlag_test {

using lobbytest::IndicatorsTest;

class FlagTest : public IndicatorsTest {
protected:
    void SetUp() override {
        IndicatorsTest::SetUp();
        // Row ids start at 1 but countries count from 0: these three rows allow countries 0 to 2,
        // so a stored 3 is already out of range.
        flags->Row(1, "cn");
        flags->Row(2, "fr");
        flags->Row(3, "de");
    }

    // Gives the index of each item whose highlight is active, in list order. Comparing it with a
    // one-element vector checks both which flag is lit and that no second one is.
    static std::vector<std::int32_t> Highlighted(GameMain* lobby) {
        std::vector<std::int32_t> on;
        for (const auto& item : lobby->SelectableFlags) {
            if (item->hiLight->ActiveSelf()) on.push_back(item->index);
        }
        return on;
    }
};

TEST_F(FlagTest, ACountryOutsideTheTableBecomesTheFirstBeforeTheFlagsShow) {
    // 3 is the first value past the end, 17 lies far past it and -1 below the start; these become
    // 0. The valid 1 shows that a good country is kept.
    for (std::int32_t stored : {3, 17, -1, 1}) {
        Player::PlayerData->Country = stored;
        GameMain* lobby = Started();
        ASSERT_NE(lobby, nullptr);
        const std::int32_t expected = stored == 1 ? 1 : 0;
        EXPECT_EQ(Player::PlayerData->Country, expected) << stored;
        EXPECT_EQ(lobby->FlagSprites.size(), 3u) << stored;
        ASSERT_EQ(lobby->SelectableFlags.size(), 3u) << stored;
        EXPECT_EQ(Highlighted(lobby), std::vector<std::int32_t>{expected}) << stored;
        guoqitem& picked = *lobby->SelectableFlags[static_cast<std::size_t>(expected)];
        EXPECT_FLOAT_EQ(picked.icon->GetTransform()->LocalScale().x, 1.2f) << stored;
        EXPECT_FLOAT_EQ(picked.hiLight->GetTransform()->LocalScale().y, 0.8f) << stored;
        EXPECT_EQ(lobby->PendingCountry, expected) << stored;
        engine::SceneObject::Destroy(lobby->Owner());
        Frames(1);
    }
}

TEST_F(FlagTest, PickingTwoFlagsLeavesOneHighlighted) {
    GameMain* lobby = Started();
    lobby->SwitchFlag(lobby->SelectableFlags[1].TryGet());
    lobby->SwitchFlag(lobby->SelectableFlags[2].TryGet());
    EXPECT_EQ(Highlighted(lobby), std::vector<std::int32_t>{2});
    EXPECT_EQ(lobby->PendingCountry, 2);
    // Item 1 was picked a moment ago, so 1.0 rather than the 1.2 of a picked icon shows that the
    // next pick shrank it back.
    for (std::size_t i : {0u, 1u}) {
        EXPECT_FLOAT_EQ(lobby->SelectableFlags[i]->icon->GetTransform()->LocalScale().x, 1.0f) << i;
    }
    // A click on an item's button, in the open chooser, picks it as well.
    EventManager::Instance().Broadcast(engine::EnumValue(UIEventDefine::UINationalFlagOpen));
    lobby->SelectableFlags[0]->bu->Press();
    EXPECT_EQ(Highlighted(lobby), std::vector<std::int32_t>{0});
}

TEST_F(FlagTest, TheChooserOpensOnItsEventAndTheBackKeyClosesItWithoutSending) {
    // 1 differs from both the fallback 0 and the 2 picked below, so the last check can tell a kept
    // country from either.
    Player::PlayerData->Country = 1;
    GameMain* lobby = Started();
    Frames(6);  // the loading routine shows the main animation
    ASSERT_FALSE(lobby->nationalFlagObj->ActiveSelf());
    ASSERT_TRUE(lobby->m_mainUIAnima->ActiveSelf());
    EventManager::Instance().Broadcast(engine::EnumValue(UIEventDefine::UINationalFlagOpen));
    EXPECT_TRUE(lobby->nationalFlagObj->ActiveSelf());
    EXPECT_FALSE(lobby->m_mainUIAnima->ActiveSelf());

    lobby->SwitchFlag(lobby->SelectableFlags[2].TryGet());
    lobby->nationalFlagObj->GetComponent<UIManagement>()->callback();  // the back key
    EXPECT_FALSE(lobby->nationalFlagObj->ActiveSelf());
    EXPECT_TRUE(lobby->m_mainUIAnima->ActiveSelf());
    EXPECT_EQ(Sent(102201), 0u);
    EXPECT_EQ(Player::PlayerData->Country, 1);
}

// The player's flag beside the name is the button that opens the chooser, in both lobby templates.
TEST_F(FlagTest, TheShownFlagIsTheButtonThatOpensTheChooser) {
    for (const char* path : {kPlain, kWithAdvert}) {
        GameMain* lobby = Started(path);
        ASSERT_NE(lobby, nullptr) << path;
        Frames(6);
        ASSERT_FALSE(lobby->nationalFlagObj->ActiveSelf()) << path;
        ASSERT_NE(lobby->PlayerFlag.TryGet(), nullptr) << path;
        engine::Button* flag = lobby->PlayerFlag->Owner()->GetComponent<engine::Button>();
        ASSERT_NE(flag, nullptr) << path;
        flag->Press();
        EXPECT_TRUE(lobby->nationalFlagObj->ActiveSelf()) << path;
        EXPECT_FALSE(lobby->m_mainUIAnima->ActiveSelf()) << path;
        EXPECT_EQ(Sent(102201), 0u) << path;
        engine::SceneObject::Destroy(lobby->Owner());
        Frames(1);
    }
}

TEST_F(FlagTest, ConfirmingSendsThePickAtOnceAndAnUnpickedConfirmKeepsTheCountry) {
    Player::PlayerData->Country = 1;
    GameMain* lobby = Started();
    EventManager::Instance().Broadcast(engine::EnumValue(UIEventDefine::UINationalFlagOpen));
    // Nothing has been picked, so the pending value is still the stored 1; the message goes out
    // all the same.
    lobby->ConfirmCountryChange();
    EXPECT_EQ(Sent(102201), 1u);
    EXPECT_EQ(Player::PlayerData->Country, 1);

    lobby->SwitchFlag(lobby->SelectableFlags[2].TryGet());
    lobby->ConfirmCountryChange();
    EXPECT_EQ(Sent(102201), 2u);
    // The test feeds in no server answer: the confirm itself has stored the new country by the
    // time it returns.
    EXPECT_EQ(Player::PlayerData->Country, 2);
    // The chooser stays open, as the confirm leaves it.
    EXPECT_TRUE(lobby->nationalFlagObj->ActiveSelf());
    EXPECT_TRUE(lobby->m_mainUIAnima->ActiveSelf());
}

}  // namespace GameMainFlag_test
