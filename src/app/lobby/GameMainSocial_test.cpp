#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "app/hooks/TaskHooks.h"
#include "app/lobby/standins/CardScreens.h"
#include "app/lobby/standins/SocialScreens.h"
#include "app/lobby/standins/StandinLobby.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Text.h"
#include "ui/framework/CustomResources.h"

namespace GameMainSocial_test {

using lobbytest::StandinLobbyTest;

class SocialPopupsTest : public StandinLobbyTest {
protected:
    std::string PanelText(const char* path) {
        engine::Transform* child = lobby->goBonus->GetTransform()->Find(path);
        return child->Owner()->GetComponent<engine::Text>()->GetText();
    }
};

TEST_F(SocialPopupsTest, ChatFriendIdOnlyWhileTheChatShows) {
    EXPECT_EQ(lobby->GetChatFriendID(), 0);
    lobby->ShowFriendChat(true, 42);  // no social form yet: nothing
    EXPECT_EQ(lobby->m_friendChatForm.TryGet(), nullptr);

    lobby->LoadSocialTemplate();
    lobby->ShowFriendChat(true, 42);
    ASSERT_NE(lobby->m_friendChatForm.TryGet(), nullptr);
    EXPECT_EQ(lobby->m_friendChatForm->Owner()->GetTransform()->Parent(),
              lobby->m_socialForm->m_friendChatNode.TryGet());
    EXPECT_EQ(lobby->GetChatFriendID(), 42);
    EXPECT_EQ(lobby->m_socialForm->calls, std::vector<std::string>{"UISocialForm.RefreshFriendRedPoint 42 false"});
    auto line = std::make_shared<ClientChatInfo>();
    lobby->AddFriendChat(line, true);
    EXPECT_EQ(lobby->m_friendChatForm->lineCount, 1);

    lobby->ShowFriendChat(false, 42);
    EXPECT_EQ(lobby->GetChatFriendID(), 0);
    EXPECT_EQ(lobby->m_friendChatForm->lineCount, 0);
    lobby->AddFriendChat(line, true);  // dropped while the chat is closed
    EXPECT_EQ(lobby->m_friendChatForm->lineCount, 0);
}

TEST_F(SocialPopupsTest, EmotePickerWithoutTheSocialFormIsSkippedWithAWarning) {
    lobby->ShowExpression(true, 3);
    EXPECT_EQ(lobby->m_expressionFrom.TryGet(), nullptr);
    EXPECT_TRUE(Logged("the social form does not exist"));

    lobby->LoadSocialTemplate();
    lobby->ShowExpression(true, 3);
    UIExpressionForm* emotes = lobby->m_expressionFrom.TryGet();
    ASSERT_NE(emotes, nullptr);
    EXPECT_EQ(emotes->Owner()->GetTransform()->Parent(), lobby->m_socialForm->m_expressionUINode.TryGet());
    EXPECT_EQ(emotes->Owner()->GetTransform()->LocalPosition().x, -146.0f);
    EXPECT_EQ(emotes->Owner()->GetTransform()->LocalPosition().y, 162.0f);
    lobby->ShowExpression(false, 4);
    EXPECT_FALSE(emotes->Owner()->ActiveSelf());
    EXPECT_EQ(emotes->calls,
              (std::vector<std::string>{"UIExpressionForm.ShowExpressionUI 3", "UIExpressionForm.ShowExpressionUI 4"}));
}

TEST_F(SocialPopupsTest, SocialFormOpensOnTheWorldPageAndHidesTheMarker) {
    lobby->BtnTipList[3]->SetActive(true);
    lobby->ShowSocialUI(false);
    ASSERT_TRUE(lobby->isSocilaVisible());
    EXPECT_EQ(lobby->m_socialForm->calls, std::vector<std::string>{"UISocialForm.Show 1"});
    EXPECT_FALSE(lobby->BtnTipList[3]->ActiveSelf());
    EXPECT_FALSE(AnimShown());
    lobby->HideocialUI();
    EXPECT_FALSE(lobby->isSocilaVisible());
    EXPECT_TRUE(AnimShown());
}

TEST_F(SocialPopupsTest, RewardPanelTitlesAndMessage) {
    lobby->OpenRewardPanel(0, 100, {}, 0, "", "brul_消息");
    EXPECT_TRUE(lobby->goBonus->ActiveSelf());
    EXPECT_EQ(PanelText("ImageWindow/TextBonusLabel1"), "brul_恭喜您获得了如下奖励");
    EXPECT_EQ(PanelText("ImageWindow/msgText"), "brul_消息");
    EXPECT_EQ(lobby->textBonusCount->GetText().rfind("100", 0), 0u);

    lobby->OpenRewardPanel(0, 5, {}, 0, "brul_对战获胜");
    EXPECT_EQ(PanelText("ImageWindow/TextBonusLabel1"), "brul_对战获胜");
    EXPECT_EQ(PanelText("ImageWindow/msgText"), "");
}

TEST_F(SocialPopupsTest, ClosingTwiceCallsTheCallbackTwiceWithTheSameValue) {
    std::vector<std::int32_t> got;
    lobby->OpenRewardPanel(13, 20, RewardCallback([&got](std::int32_t v) { got.push_back(v); }), 37);
    lobby->CloseRewardPanel();
    EXPECT_FALSE(lobby->goBonus->ActiveSelf());
    lobby->CloseRewardPanel();
    EXPECT_EQ(got, (std::vector<std::int32_t>{37, 37}));
    // The next panel replaces the callback and the value.
    std::vector<std::int32_t> second;
    lobby->OpenRewardPanel(13, 20, RewardCallback([&second](std::int32_t v) { second.push_back(v); }), 8);
    lobby->CloseRewardPanel();
    EXPECT_EQ(got.size(), 2u);
    EXPECT_EQ(second, std::vector<std::int32_t>{8});
}

TEST_F(SocialPopupsTest, SignAwardShowsOnlyWithoutAPendingReturnPage) {
    GameMainSystem& system = *GameCenter::gameMainSystem;
    // The shipped form is the rewards layer's; the lobby only hands its template to the task hook.
    engine::TemplateBuilder signTemplate("Templates/UI/SignCanvasTest");
    signTemplate.Root("SignCanvas").Rect(engine::Stretch);
    lobby->templateSignForm = signTemplate.Build();
    ASSERT_TRUE(lobby->templateSignForm);
    CallLog::Clear();
    lobby->ShowSignAward();  // no sign-in reward answer yet
    EXPECT_FALSE(lobby->SignControl);

    // The answer's content is never read here; a non-owning pointer marks it as arrived.
    static int arrived = 0;
    system.signInfo = std::shared_ptr<ResSigninRewardMessage>(std::shared_ptr<int>(),
                                                              reinterpret_cast<ResSigninRewardMessage*>(&arrived));
    system.PreBattlePage = PreBattlePageKind::PVE;
    lobby->ShowSignAward();
    EXPECT_FALSE(lobby->SignControl);

    system.PreBattlePage = PreBattlePageKind::None;
    system.IsInPveMap = true;
    AppHook<TaskHooks>::Current().signTimes = 0;
    lobby->ShowSignAward();
    EXPECT_FALSE(lobby->SignControl);

    AppHook<TaskHooks>::Current().signTimes = 2;
    CallLog::Clear();
    lobby->OnSignInRefresh();
    lobby->ShowSignAward();
    // The form is the rewards layer's: the lobby asks the hook for it (none here) and refreshes it each
    // time; the rewards layer's tests check that the real form is made once and reused.
    EXPECT_FALSE(lobby->SignControl);
    EXPECT_EQ(CallLog::Entries(), (std::vector<std::string>{"UISignControlForm.Create", "UISignControlForm.RefreshAward",
                                                           "UISignControlForm.Create", "UISignControlForm.RefreshAward"}));
}

TEST_F(SocialPopupsTest, DeckListIsMadeOnceAndShownThroughTheCardLayer) {
    // The picker itself is the card layer's (its tests drive the real one); the lobby makes it from its
    // template only while the card layer reports none, and hands each caller's confirm action over.
    engine::TemplateBuilder deckTemplate("Templates/UI/DeckSelectTest");
    deckTemplate.Root("DeckSelectTest").Rect(engine::Stretch);
    lobby->templateDeckSelect = deckTemplate.Build();
    engine::SceneObject* first = Child(root, "FirstContent");
    engine::SceneObject* second = Child(root, "SecondContent");
    CardHooks& cards = AppHook<CardHooks>::Current();
    int selected = 0;
    CallLog::Clear();
    lobby->ShowDeckList(first, Callback<>([&selected] { ++selected; }));
    ASSERT_EQ(first->GetTransform()->ChildCount(), 1) << "no picker yet: the lobby makes one under the caller's content";
    engine::Transform* made = first->GetTransform()->GetChild(0);
    EXPECT_EQ(CallLog::Entries(), std::vector<std::string>{"DeckSelect.ShowDeckList"});
    cards.deckSelectObject = made->Owner();
    lobby->ShowDeckList(second, Callback<>([&selected] { selected += 10; }));
    EXPECT_EQ(second->GetTransform()->ChildCount(), 0) << "a live picker is reused, not made again";
    cards.deckSelectCall();
    EXPECT_EQ(selected, 10);
}

TEST_F(SocialPopupsTest, CardDetailUnderTheBonusCanvasShowsTheCard) {
    lobby->ShowCardDetail(3012, engine::Vector3(5, 6, 0));
    engine::SceneObject* detail = lobby->m_UICardDetail.TryGet();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetTransform()->Parent(), lobby->canvasBonus->Owner()->GetTransform());
    EXPECT_EQ(detail->GetComponent<ShowCardDetail>()->card, 3012);
    EXPECT_TRUE(detail->ActiveSelf());
}

}  // namespace GameMainSocial_test
