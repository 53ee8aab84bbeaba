/*
 * Checks the lobby's openers for the social form, the private chat and the emote picker, and then
 * the picker's sends. The chat and the picker hang under nodes of the social form, so the tests
 * open that form first and also check what happens without it. Emote tests press a grid button or
 * call sendExpression, then compare the recorded requests and the picker's visibility.
 */
#include "social/screens/UIExpressionForm.h"

#include <gtest/gtest.h>

#include "social/screens/UIFriendChatForm.h"
#include "support/social/screens/SocialScreensTestFixture.h"
#include "ui/widgets/UISpriteAnimation.h"

namespace UIExpressionForm_test {

using namespace socialscreenstest;

// The lobby's openers against the real social forms.
class GameMainSocialTest : public SocialScreensTest {};

TEST_F(GameMainSocialTest, TheSocialFormOpensOnTheWorldPageAndHidesTheMarker) {
    // The marker is switched on by hand so that its disappearance below can be put down to opening
    // the form.
    lobby->BtnTipList[3]->SetActive(true);
    UISocialForm& form = Open();
    EXPECT_TRUE(lobby->isSocilaVisible());
    EXPECT_EQ(form.m_selectPage, Page::SocialPageWorld);
    EXPECT_TRUE(form.m_worldChatPanel->ActiveSelf());
    EXPECT_FALSE(form.m_friendChatPanel->ActiveSelf());
    EXPECT_FALSE(lobby->BtnTipList[3]->ActiveSelf());
    EXPECT_FALSE(AnimShown());
    // A second show has to reuse the existing form; the search counts the instances to prove it.
    lobby->ShowSocialUI(true);
    EXPECT_EQ(engine::SceneObject::FindComponents<UISocialForm>(true).size(), 1u) << "made once";
    lobby->HideocialUI();
    EXPECT_FALSE(lobby->isSocilaVisible());
    EXPECT_TRUE(AnimShown());
}

TEST_F(GameMainSocialTest, ThePrivateChatLivesUnderTheSocialFormAndReportsItsPlayerWhileShown) {
    lobby->ShowFriendChat(true, 42);  // no social form yet: nothing
    EXPECT_FALSE(lobby->m_friendChatForm);
    UISocialForm& form = Open();
    lobby->ShowFriendChat(true, 42);
    UIFriendChatForm* chat = lobby->m_friendChatForm.TryGet();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->Owner()->GetTransform()->Parent(), form.m_friendChatNode.TryGet());
    EXPECT_EQ(lobby->GetChatFriendID(), 42);
    // Hiding the chat must clear its player as well, or the lobby would go on reporting 42 as the
    // current partner.
    lobby->ShowFriendChat(false, 42);
    EXPECT_EQ(lobby->GetChatFriendID(), 0);
    EXPECT_EQ(chat->PlayerID(), 0);
}

// Opens the picker through the lobby, as the game does, rather than making the form directly. The
// social form has to be open before Picker is called.
class UIExpressionFormTest : public SocialScreensTest {
protected:
    UIExpressionForm& Picker(std::int64_t playerID) {
        lobby->ShowExpression(true, playerID);
        UIExpressionForm* picker = lobby->m_expressionFrom.TryGet();
        EXPECT_NE(picker, nullptr);
        return *picker;
    }
};

TEST_F(UIExpressionFormTest, TheGridHoldsTheFiveEmotesAndSendsOnTheChannelItWasOpenedFor) {
    // Without a social form there is no node to hold the picker, so the lobby logs the reason and
    // makes none.
    lobby->ShowExpression(true, 0);
    EXPECT_FALSE(lobby->m_expressionFrom);
    EXPECT_TRUE(Logged("the social form does not exist"));
    UISocialForm& form = Open();
    UIExpressionForm& picker = Picker(0);
    EXPECT_EQ(picker.Owner()->GetTransform()->Parent(), form.m_expressionUINode.TryGet());
    // LoadAllSprite waits a frame before it places the grid; two frames let it finish.
    Frames(2);
    engine::Transform* grid = picker.m_scrollView.TryGet();
    ASSERT_EQ(Names(grid), (std::vector<std::string>{"&01", "&02", "&03", "&04", "&05"}));
    // LoadAllSprite asks for just the "_1" sprite of an emote, hence a single frame.
    EXPECT_EQ(grid->Find("&03")->Owner()->GetComponent<UISpriteAnimation>()->Frames().size(), 1u);

    // One row per channel, with the chat type and receiver expected in the request. World and
    // private share one opener and differ by the id, 0 against 11.
    const struct {
        const char* name;
        std::function<void(UIExpressionForm&)> open;
        std::int32_t chatType;
        std::int64_t receiver;
    } cases[] = {
        {"world", [](UIExpressionForm& p) { p.ShowExpressionUI(0); }, 1, 0},
        {"private", [](UIExpressionForm& p) { p.ShowExpressionUI(11); }, 2, 11},
        {"guild", [](UIExpressionForm& p) { p.ShowGuildExpression(kSelf); }, 4, kSelf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        requests.clear();
        // The cool-downs are cleared so that a send in one case cannot get the next one refused.
        System().m_worldChatCD = 0;
        System().m_friendChatCD = 0;
        // The previous case's successful send hid the picker, so it is shown again.
        picker.Owner()->SetActive(true);
        c.open(picker);
        grid->Find("&03")->Owner()->GetComponent<engine::Button>()->Press();
        ASSERT_EQ(Ids(), std::vector<std::int32_t>{131201});
        EXPECT_EQ(requests[0].chatType, c.chatType);
        EXPECT_EQ(requests[0].receiver, c.receiver);
        EXPECT_EQ(requests[0].content, "&03");
        EXPECT_FALSE(picker.Owner()->ActiveSelf()) << "a sent emote hides the picker";
    }
}

TEST_F(UIExpressionFormTest, ARefusedEmoteKeepsThePickerOpen) {
    Open();
    UIExpressionForm& picker = Picker(11);
    picker.sendExpression("&01");
    ASSERT_EQ(Sent(131201), 1u);
    // The first send hid the picker; it has to be visible again for the check that a refusal
    // leaves it open.
    picker.Owner()->SetActive(true);
    picker.sendExpression("&02");  // the private cool-down runs
    EXPECT_EQ(Sent(131201), 1u);
    EXPECT_TRUE(picker.Owner()->ActiveSelf());
    EXPECT_EQ(tips->tips.back(), "brul_聊天冷却中");
}

}  // namespace UIExpressionForm_test
