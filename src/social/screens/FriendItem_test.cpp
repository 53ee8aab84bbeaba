/*
 * Tests the friend row, the player card and the friend search form on one shared fixture. Whether
 * somebody is a friend depends on the player's FriendMap, so the tests put an entry there before
 * they draw a row or open a card. Button handlers are then called or pressed, and the results are
 * read from the fixture's recorded tips and requests and from the visible fields.
 */
#include "social/screens/FriendItem.h"

#include <gtest/gtest.h>

#include "app/profile/PlayerCheck.h"
#include "social/screens/UIPlayerCheckForm.h"
#include "social/screens/UISearchPlayerForm.h"
#include "support/social/screens/SocialScreensTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace FriendItem_test {

using namespace socialscreenstest;

class FriendItemTest : public SocialScreensTest {
protected:
    // Refresh runs in here and looks the id up in FriendMap, so an entry added after this call
    // does not change the row's buttons.
    FriendItem& Row(const std::shared_ptr<FriendInfo>& f) {
        engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName("UI/Social/FriendItem"),
                                                         lobby->GameMainCanvasObj->GetTransform());
        FriendItem* row = made->GetComponent<FriendItem>();
        row->Refresh(f);
        return *row;
    }
    // The branch that does not fit T is discarded at compile time, so one helper can take both
    // scene objects and components.
    template <class T>
    static bool Shown(const engine::Ref<T>& c) {
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return c->ActiveSelf();
        } else {
            return c->Owner()->ActiveSelf();
        }
    }
};

TEST_F(FriendItemTest, ARowShowsTheButtonsOfItsKindOfFriend) {
    // Id 20 is never put in FriendMap, which is what makes this row a temporary friend.
    auto temp = socialtest::Friend(20, "temp");
    FriendItem& t = Row(temp);
    EXPECT_TRUE(Shown(t.m_addFriendBtn));
    EXPECT_FALSE(Shown(t.m_delFriendBtn));
    EXPECT_FALSE(Shown(t.m_challengeBtn));
    EXPECT_FALSE(Shown(t.m_onlinePanel));
    EXPECT_EQ(t.m_playerName->GetText(), "temp");

    const struct {
        std::int32_t online;
        const char* text;
    } cases[] = {{1, "brul_在线"}, {0, "brul_离线"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.online);
        // The online case uses id 31 and the offline case id 30, so each has its own entry in the
        // map.
        const std::int64_t id = 30 + c.online;
        Player::PlayerData->FriendMap[id] = socialtest::Friend(id, "f", 5, c.online);
        FriendItem& row = Row(Player::PlayerData->FriendMap.Item(id));
        EXPECT_FALSE(Shown(row.m_addFriendBtn));
        EXPECT_TRUE(Shown(row.m_delFriendBtn));
        EXPECT_TRUE(Shown(row.m_onlinePanel));
        // The expected text goes through LanguageTool just as the row's does, so the check does
        // not depend on a particular translation.
        EXPECT_EQ(row.m_onlinePanel->GetTransform()->Find("text")->Owner()->GetComponent<engine::Text>()->GetText(),
                  LanguageTool::GetTextByKey(c.text));
        EXPECT_EQ(row.m_challengeBtn->IsInteractable(), c.online == 1);
        EXPECT_EQ(row.m_challengeBtn->Owner()->GetComponent<engine::Image>()->material != nullptr, c.online != 1) << "grey when offline";
    }
}

TEST_F(FriendItemTest, TheChallengeButtonChecksFriendshipAndTheCoolDown) {
    CurrentDeck(9);
    Player::PlayerData->FriendMap[31] = socialtest::Friend(31, "f");
    FriendItem& row = Row(Player::PlayerData->FriendMap.Item(31));
    // Both rows are made before the cool-down is set: 31 is in the map and 20 is not, so each
    // refusal has a single cause.
    FriendItem& temp = Row(socialtest::Friend(20, "temp"));
    temp.OnChallenge();
    EXPECT_EQ(tips->tips, std::vector<std::string>{"brul_对方不是你好友不能挑战"});

    // 12.7 is cut to 12 in the tip; rounding would give 13.
    System().m_battleChallengeCD = 12.7f;
    row.OnChallenge();
    EXPECT_EQ(tips->tips.back(), "brul_好友挑战冷却倒计时 12");
    // Neither refusal may have sent anything; the one request further down belongs to the last
    // press.
    EXPECT_TRUE(requests.empty());

    // With the cool-down at zero the press reaches the deck picker, and the request waits for
    // PickDeck.
    System().m_battleChallengeCD = 0;
    row.OnChallenge();
    EXPECT_EQ(cards->toggles, std::vector<bool>{false}) << "the picker hides its skip toggle";
    ASSERT_TRUE(PickDeck());
    ASSERT_EQ(Ids(), std::vector<std::int32_t>{132201});
    EXPECT_EQ(requests[0].receiver, 31);
    EXPECT_EQ(requests[0].challengeType, 2);
}

// Adds nothing to the fixture; it only gives the card's tests a suite name of their own.
class UIPlayerCheckFormTest : public FriendItemTest {};

TEST_F(UIPlayerCheckFormTest, TheCardShowsTheFriendListsFacts) {
    // The player's own id must not even create the form, so this comes before any other Show in
    // the test.
    PlayerCheck::Instance().Show(nullptr, socialtest::Face("me"), kSelf);
    EXPECT_FALSE(PlayerCheck::Instance().m_uiForm) << "nothing for the player's own id";

    auto known = socialtest::Friend(31, "Ann", 42, 1);
    known->ShowInfo()->Country(3);
    Player::PlayerData->FriendMap[31] = known;
    // The face starts with level 7 and offline, unlike the list's 42 and online, so the checks can
    // tell which source won. It is kept in a variable because Show writes the list's values into
    // it.
    auto passed = socialtest::Face("Ann", 7, 0);
    PlayerCheck::Instance().Show(nullptr, passed, 31);
    ASSERT_TRUE(PlayerCheck::Instance().m_uiForm);
    auto* card = PlayerCheck::Instance().m_uiForm->GetComponent<UIPlayerCheckForm>();
    EXPECT_TRUE(card->Owner()->ActiveSelf());
    EXPECT_EQ(passed->Level(), 42) << "the caller's record takes the friend list's values";
    EXPECT_EQ(passed->Online(), 1);
    EXPECT_EQ(passed->Country(), 3);
    EXPECT_EQ(card->m_level->GetText(), "42");
    // For a friend the card offers delete; the add and blacklist buttons are hidden.
    EXPECT_FALSE(card->m_addFriendBtn->Owner()->ActiveSelf());
    EXPECT_TRUE(card->m_delFriendBtn->Owner()->ActiveSelf());
    EXPECT_FALSE(card->m_blackListBtn->Owner()->ActiveSelf());

    // A stranger's card offers add; adding asks the server and hides the card.
    PlayerCheck::Instance().Show(nullptr, socialtest::Face("Bob"), 50);
    // The pointer from the first Show is still used here, as the card is shown again for the
    // stranger and not made anew.
    EXPECT_TRUE(card->m_addFriendBtn->Owner()->ActiveSelf());
    card->OnAddFriend();
    ASSERT_EQ(Ids(), std::vector<std::int32_t>{130201});
    EXPECT_EQ(requests[0].friendId, 50);
    EXPECT_FALSE(card->Owner()->ActiveSelf());
}

class UISearchPlayerFormTest : public FriendItemTest {};

TEST_F(UISearchPlayerFormTest, SearchSendsTheTypedNameThenClearsAndHides) {
    lobby->ShowSearchFriend();
    UISearchPlayerForm* search = lobby->m_searchFriendUI.TryGet();
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->Owner()->ActiveSelf());
    search->m_inputName->SetText("Carol");
    // Pressing the button instead of calling the handler also covers the form's own binding.
    search->m_addBtn->Press();
    ASSERT_EQ(Ids(), std::vector<std::int32_t>{130202});
    EXPECT_EQ(requests[0].friendName, "Carol");
    // The field is emptied after the name has been sent; clearing it first would send an empty
    // name.
    EXPECT_EQ(search->m_inputName->GetText(), "");
    EXPECT_FALSE(search->Owner()->ActiveSelf());
    lobby->ShowSearchFriend();
    // The lobby keeps the form after it hides, so a second call must bring back the same object.
    EXPECT_EQ(lobby->m_searchFriendUI.TryGet(), search) << "made once and shown again";
    EXPECT_TRUE(search->Owner()->ActiveSelf());
}

}  // namespace FriendItem_test
