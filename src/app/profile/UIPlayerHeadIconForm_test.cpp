/*
 * Opens the avatar form through the avatar system, as the game does, and works its tabs, toggle
 * and buttons. Results are read from the list's slots, page text and type, from the recorded
 * message boxes and from the sent ids. The avatar table is sized around the page: 12 avatars fill
 * one page and 13 need a second.
 */
#include "app/profile/UIPlayerHeadIconForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/player/Player.h"
#include "app/profile/HeadSystem.h"
#include "app/profile/UIHeadList.h"
#include "app/profile/UIHeadPreview.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/head/HeadRecords.h"
#include "support/app/lobby/LobbyInCodeTestFixture.h"
#include "support/app/player/PlayerTestTables.h"

namespace UIPlayerHeadIconForm_test {

// The avatar form as the avatar system opens it from its template, over 12 starting and 13 card avatars.
class UIPlayerHeadIconFormTest : public lobbytest::LobbyInCodeTest {
protected:
    void SetUp() override {
        LobbyInCodeTest::SetUp();
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        auto table = playertest::Table(SrcFactory::t_headContainer);
        for (int i = 1; i <= 25; ++i) {
            auto row = std::make_shared<T_headResolve>();
            row->SetId(i);
            // Ids 1 to 12 become starting avatars and 13 to 25 card avatars.
            row->SetType(static_cast<std::int32_t>(i <= 12 ? HeadType::InitIcon : HeadType::CardIcon));
            table->Put(row);
        }
        GameCenter::headSystem = std::make_unique<HeadSystem>();
        GameCenter::headSystem->InitHeadList();
        auto owned = std::make_shared<HeadInfo>();
        // Avatar 20 is a card avatar, so the owned-only filter has one match on the card tab.
        owned->HeadId(20);
        GameCenter::headSystem->SetActivationHead(owned);
        GameCenter::headSystem->OnOpenHeadForm();
        form = GameCenter::headSystem->plaerHeadForm.TryGet();
        ASSERT_NE(form, nullptr);
        ASSERT_NE(form->headList.TryGet(), nullptr);
        Frames(1);
        sent.clear();
        boxes->boxes.clear();
    }
    void TearDown() override {
        // The system is a global and would otherwise carry its form and owned avatars over into
        // the next test.
        GameCenter::headSystem.reset();
        LobbyInCodeTest::TearDown();
    }

    UIPlayerHeadIconForm* form = nullptr;
};

TEST_F(UIPlayerHeadIconFormTest, OpensShownWithOneSlotPerStartingAvatar) {
    EXPECT_TRUE(form->Owner()->ActiveSelf());
    EXPECT_EQ(form->headList->HeadObject.size(), 12u);
    EXPECT_EQ(form->headList->pageText->text, "1/1");
    // Closing must leave the form alive but inactive; the second opening below compares the
    // pointer to prove it.
    form->OnClose();
    EXPECT_FALSE(form->Owner()->ActiveSelf());
    EXPECT_TRUE(AnimShown());
    // A second opening shows the same form.
    GameCenter::headSystem->OnOpenHeadForm();
    EXPECT_EQ(GameCenter::headSystem->plaerHeadForm.TryGet(), form);
    EXPECT_TRUE(form->Owner()->ActiveSelf());
}

TEST_F(UIPlayerHeadIconFormTest, TabsListTheirTypeAndTheClosedOnesGoBack) {
    form->cardButton->SetIsOn(true);
    EXPECT_EQ(form->headList->headType, HeadType::CardIcon);
    EXPECT_EQ(form->headList->pageText->text, "1/2");
    for (auto* tab : {form->matchButton.TryGet(), form->specialButton.TryGet()}) {
        boxes->boxes.clear();
        // The first tab is switched off by hand so that going back to it is a real change. Were it
        // still on, its check below would pass without the form doing anything.
        form->allButton->SetIsOn(false);
        tab->SetIsOn(true);
        EXPECT_EQ(form->headList->headType, HeadType::InitIcon);
        EXPECT_TRUE(form->allButton->isOn);
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->boxes[0].text, "brul_暂未开放敬请期待");
        EXPECT_TRUE(boxes->boxes[0].isWarning);
        // Switching off is ignored by the form, so this adds no box and leaves the next tab a
        // fresh start.
        tab->SetIsOn(false);
    }
}

// The filter works within the current type: of 13 card avatars one is owned, and the pages shrink
// from two to one. The use button then sends its message without a slot having been clicked.
TEST_F(UIPlayerHeadIconFormTest, TheOwnedOnlyToggleAndTheUseButton) {
    form->cardButton->SetIsOn(true);
    form->haveHead->SetIsOn(true);
    ASSERT_EQ(form->headList->tempList.size(), 1u);
    EXPECT_EQ(form->headList->tempList[0].Id(), 20);
    EXPECT_EQ(form->headList->pageText->text, "1/1");
    form->headPreview->useButton->onClick.Invoke();
    EXPECT_EQ(SentIds(), std::vector<std::int32_t>{108201});
}

}  // namespace UIPlayerHeadIconForm_test
