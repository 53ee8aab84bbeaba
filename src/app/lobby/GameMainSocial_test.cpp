#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "app/hooks/TaskHooks.h"
#include "protocol/chat/ChatRecords.h"
#include "support/app/lobby/LobbyInCodeTestFixture.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Text.h"
#include "ui/framework/CustomResources.h"
#include "support/hooks/RecordingCardHooks.h"
#include "support/hooks/RecordingTaskHooks.h"

namespace GameMainSocial_test {

using lobbytest::LobbyInCodeTest;

class SocialPopupsTest : public LobbyInCodeTest {
protected:
    std::string PanelText(const char* path) {
        engine::Transform* child = lobby->goBonus->GetTransform()->Find(path);
        return child->Owner()->GetComponent<engine::Text>()->GetText();
    }
};

// The social forms are the social layer's (its tests drive the openers against the real forms): without
// it the openers keep empty handles, record nothing and leave the lobby as it was.
TEST_F(SocialPopupsTest, WithoutTheSocialLayerTheSocialOpenersKeepNoForm) {
    lobby->BtnTipList[3]->SetActive(true);
    lobby->ShowSocialUI(false);
    lobby->ShowSearchFriend();
    lobby->ShowExpression(true, 3);
    lobby->ShowFriendChat(true, 42);
    lobby->AddFriendChat(std::make_shared<ClientChatInfo>(), true);
    EXPECT_FALSE(lobby->m_socialForm);
    EXPECT_FALSE(lobby->m_searchFriendUI);
    EXPECT_FALSE(lobby->m_expressionFrom);
    EXPECT_FALSE(lobby->m_friendChatForm);
    EXPECT_FALSE(lobby->isSocilaVisible());
    EXPECT_EQ(lobby->GetChatFriendID(), 0);
    EXPECT_TRUE(lobby->BtnTipList[3]->ActiveSelf());
    EXPECT_TRUE(AnimShown());
    EXPECT_TRUE(Logged("the social form does not exist"));
    for (const std::string& entry : CallLog::Entries()) {
        EXPECT_EQ(entry.rfind("UISocialForm", 0), std::string::npos) << entry;
        EXPECT_EQ(entry.rfind("UIFriendChatForm", 0), std::string::npos) << entry;
    }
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
    RecordingTaskHooks::Current().signTimes = 0;
    lobby->ShowSignAward();
    EXPECT_FALSE(lobby->SignControl);

    RecordingTaskHooks::Current().signTimes = 2;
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
    RecordingCardHooks& cards = RecordingCardHooks::InSlot();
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
    CallLog::Clear();
    lobby->ShowCardDetail(3012, engine::Vector3(5, 6, 0));
    engine::SceneObject* detail = lobby->m_UICardDetail.TryGet();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetTransform()->Parent(), lobby->canvasBonus->Owner()->GetTransform());
    EXPECT_EQ(CallLog::Entries(), std::vector<std::string>{"ShowCardDetail.ShowCardInfo 3012"})
        << "the view of the card layer is asked to show the card";
    EXPECT_TRUE(detail->ActiveSelf());
}

}  // namespace GameMainSocial_test
