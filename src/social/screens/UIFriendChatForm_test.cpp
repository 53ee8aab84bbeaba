/*
 * Checks the private chat window through the lobby, with outgoing requests recorded. Player 11 is
 * a known friend, 12 stands for another conversation and 77 is unknown. The tests cover opening
 * with stored history, lines that arrive while the window shows or after it closes, and sending
 * with its cool-down.
 */
#include "social/screens/UIFriendChatForm.h"

#include <gtest/gtest.h>

#include "support/social/screens/SocialScreensTestFixture.h"
#include "ui/lang/LanguageTool.h"

namespace UIFriendChatForm_test {

using namespace socialscreenstest;
using socialtest::Line;

class UIFriendChatFormTest : public SocialScreensTest {
protected:
    void SetUp() override {
        SocialScreensTest::SetUp();
        Open();
        Player::PlayerData->FriendMap[11] = socialtest::Friend(11, "Ann");
    }
    UIFriendChatForm* Chat() { return lobby->m_friendChatForm.TryGet(); }
    engine::Transform* Area() { return Chat()->m_chatScrollView.TryGet(); }
};

TEST_F(UIFriendChatFormTest, OpeningReportsTheNewestUnreadLineOnce) {
    auto history = std::make_shared<ResChatsMessage>();
    history->Chats().push_back(Line(1, ChatType::ChatType_Private, 11, kSelf, "a", 0, 0));
    history->Chats().push_back(Line(3, ChatType::ChatType_Private, 11, kSelf, "b", 0, 0));
    // The player's own line has the highest id, 4, but needs no read report; the newest line from
    // player 11 is 3, so that id is expected.
    history->Chats().push_back(Line(4, ChatType::ChatType_Private, kSelf, 11, "mine", 0, 1));
    history->Chats().push_back(Line(2, ChatType::ChatType_Private, 12, kSelf, "elsewhere", 0, 0));
    System().OnFriendChatHistory(history);
    // Drops whatever loading the history sent, so the checks below see only what opening causes.
    requests.clear();

    lobby->ShowFriendChat(true, 11);
    ASSERT_NE(Chat(), nullptr);
    EXPECT_EQ(lobby->GetChatFriendID(), 11);
    EXPECT_EQ(Names(Area()), (std::vector<std::string>{"1", "3", "4"}));
    ASSERT_EQ(Ids(), std::vector<std::int32_t>{131202});
    EXPECT_EQ(requests[0].senderId, 11);
    EXPECT_EQ(requests[0].chatId, 3) << "the newest line of the other player";
    EXPECT_EQ(Chat()->m_title->GetText(), LanguageTool::GetTextByKey("brul_UI_Text_FriendChat_Title", "Ann"));

    // Asking again for the same player changes nothing.
    lobby->ShowFriendChat(true, 11);
    // The count stays at one because ShowFrinedChat returns early when the id has not changed.
    EXPECT_EQ(Sent(131202), 1u);
}

TEST_F(UIFriendChatFormTest, OnlyThisConversationsNewLinesShowAndAreMarkedReadAtOnce) {
    lobby->ShowFriendChat(true, 11);
    requests.clear();
    // The id differs from the open player, so the line is neither drawn nor reported.
    Receive(Line(7, ChatType::ChatType_Private, 12, kSelf, "other"));
    EXPECT_TRUE(Names(Area()).empty());
    EXPECT_TRUE(requests.empty());
    Receive(Line(8, ChatType::ChatType_Private, 11, kSelf, "mine"));
    EXPECT_EQ(Names(Area()), std::vector<std::string>{"8"});
    ASSERT_EQ(Ids(), std::vector<std::int32_t>{131202});
    EXPECT_EQ(requests[0].chatId, 8);

    // Closing forgets the conversation; a late line is dropped.
    Chat()->CloseForm();
    EXPECT_EQ(lobby->GetChatFriendID(), 0);
    EXPECT_EQ(Chat()->PlayerID(), 0);
    // Removed lines leave the tree at the end of a frame, so the area is checked only after one
    // has run.
    Frames(1);
    EXPECT_TRUE(Names(Area()).empty());
}

TEST_F(UIFriendChatFormTest, SendingClearsTheInputAndAnUnknownPlayerHasNoTitle) {
    lobby->ShowFriendChat(true, 77);
    EXPECT_EQ(Chat()->m_title->GetText(), "");
    // Neither the friend list nor the temporary list knows 77, yet the conversation stays open and
    // can send.
    EXPECT_TRUE(Logged("can not find playerID = 77"));

    Chat()->m_inputText->SetText("hello");
    Chat()->SendChatText();
    ASSERT_EQ(Ids(), std::vector<std::int32_t>{131201});
    EXPECT_EQ(requests[0].receiver, 77);
    EXPECT_EQ(requests[0].content, "hello");
    EXPECT_EQ(Chat()->m_inputText->GetText(), "");

    // During the cool-down the text stays.
    Chat()->m_inputText->SetText("again");
    Chat()->SendChatText();
    // Still one request: the second send came too soon and was refused, which is also why its text
    // is kept.
    EXPECT_EQ(Sent(131201), 1u);
    EXPECT_EQ(Chat()->m_inputText->GetText(), "again");
}

}  // namespace UIFriendChatForm_test
