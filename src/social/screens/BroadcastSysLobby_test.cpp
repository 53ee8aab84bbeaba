// The marquee bar, the announcement board and the mail button on the lobby made from its template, with
// the social layer installed as the client installs it.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/ClientSetting.h"
#include "app/lobby/GameMain.h"
#include "support/app/lobby/LobbyTestFixture.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "support/app/player/PlayerTestTables.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "net/older/OlderCodec.h"
#include "social/EmailSystem.h"
#include "social/LampMessagelSystem.h"
#include "social/SocialSetup.h"
#include "social/SocialServices.h"
#include "social/screens/BroadcastSys.h"
#include "social/screens/UIEmailForm.h"

namespace BroadcastSysLobby_test {

// The delay row and the social services have to be in place before Open, because the lobby is
// built with its marquee and board already attached. The board pointer is read back from the
// static BroadcastSys::Instance, so it can be null, and each test checks it first.
class BroadcastSysLobbyTest : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        InstallSocial();
        ClientSetting::Language = LanguageEnum::Language_EN;
        GameCenter::emailSystem = std::make_unique<EmailSystem>();
        GameCenter::lampMessagelSystem = std::make_unique<LampMessagelSystem>();
        auto table = std::make_shared<playertest::RowsOf<T_globalContainer>>();
        auto row = std::make_shared<T_globalBean>();
        row->SetId(BroadcastSys::kLampDelayRow);
        // One second of delay keeps the wait in the marquee test short.
        row->SetIntValue(1);
        table->Put(row);
        SrcFactory::t_globalContainer = table;
        lobby = Open();
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_NE(lobby, nullptr);
        Frames(2);
        board = BroadcastSys::Instance.Get();
    }
    void TearDown() override {
        // These services and the config table are held in statics that outlive the fixture.
        // Without the resets the next test would start with this one's mail, lines and delay row.
        GameCenter::emailSystem.reset();
        GameCenter::lampMessagelSystem.reset();
        SrcFactory::Reset();
        LobbyTest::TearDown();
    }

    GameMain* lobby = nullptr;
    BroadcastSys* board = nullptr;
};

TEST_F(BroadcastSysLobbyTest, TheLobbyCarriesTheBarAndTheBoardOnItsBroadcastCanvas) {
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Owner()->GetTransform()->Parent(), lobby->BroadCanvas->Owner()->GetTransform());
    ASSERT_NE(board->MarqueeText.TryGet(), nullptr);
    ASSERT_NE(board->textRect.TryGet(), nullptr);
    EXPECT_EQ(board->broadTran->LocalScale().x, 0.0f) << "no line, no bar";

    // A line is set at once; after the delay its width, fitted to the text, sets the scroll.
    auto info = std::make_shared<LampMessageInfo>();
    info->LampModel(2);
    info->LampContent("a marquee line of the lobby");
    auto message = std::make_shared<ResLampMessage>();
    message->Lamp(info);
    CurrentLampMessagelSystem()->SetLampMessageInfo(message);
    EXPECT_EQ(board->MarqueeText->GetText(), "a marquee line of the lobby");
    // The tween is created only once the delay has run out, so its pointer marks the start of the
    // scroll. The limit of 40 frames turns a scroll that never starts into a failure at the
    // assertion below instead of an endless loop.
    for (int i = 0; i < 40 && !board->BroadTweenPos; ++i) Frames(1);
    auto tween = std::dynamic_pointer_cast<engine::Tweener<float>>(board->BroadTweenPos);
    ASSERT_NE(tween, nullptr);
    const float w = board->textRect->GetRect().width;
    EXPECT_GT(w, 0.0f);
    // The wider the text, the further left it ends and the longer it takes, so the speed stays the
    // same for any line. In BroadcastSys_test.cpp a width of 500 gives an end of -1220 and 5
    // seconds, which means an offset of -720 and a speed of 100.
    EXPECT_FLOAT_EQ(tween->EndValue(), BroadcastSys::kScrollOffset - w);
    EXPECT_FLOAT_EQ(tween->Duration(), w / BroadcastSys::kScrollSpeed);
    EXPECT_EQ(board->broadTran->LocalScale().x, 1.0f);
}

TEST_F(BroadcastSysLobbyTest, TheMailButtonOpensTheMailFormOnTheLobbyCanvas) {
    ASSERT_NE(board, nullptr);
    // The lobby keeps its buttons hidden until its start animation; the binding is what is tested here.
    engine::SceneObject* mailButton = lobby->EmailTipScale->GetTransform()->Parent()->Owner();
    // This raises the click event itself instead of calling Press, so only the listener bound to
    // it is exercised.
    mailButton->GetComponent<engine::Button>()->onClick.Invoke();
    UIEmailForm* form = board->_UIEmailForm.TryGet();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Owner()->GetTransform()->Parent(), lobby->GameMainCanvasObj->GetTransform());
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(form->UnEmailTitle->ActiveSelf()) << "the mailbox is empty";
    form->CloseEmail();
    EXPECT_FALSE(form->Visible());
    mailButton->GetComponent<engine::Button>()->onClick.Invoke();
    // Comparing pointers shows that closing merely hides the form and that the second click reuses
    // the same object.
    EXPECT_EQ(board->_UIEmailForm.TryGet(), form) << "made once, then shown again";
    EXPECT_TRUE(form->Visible());
}

TEST_F(BroadcastSysLobbyTest, ABoardRowOfTheTemplateOpensItsAnnouncement) {
    ASSERT_NE(board, nullptr);
    auto notice = std::make_shared<Notice>();
    notice->ID = 4;
    notice->EnglishTitle = "Maintenance";
    // The doubled backslash puts a backslash and the letter n into the content, not a line break.
    // The board turns the pair into a real line break when it fills the detail panel, as the check
    // on AnnouncementInfo shows.
    notice->EnglishContent = "Line one\\nline two";
    notice->PrizeKind = NoticePrizeKind::Gold;
    notice->PrizeCount = 30;
    notice->PublishTime = OlderTime::FromDateTime(DateTime(2026, 3, 1));
    // The list is encoded as the link would carry it, so decoding is covered even though the
    // handler is called directly.
    std::istringstream body(VornNet::Encode(std::vector<std::shared_ptr<Notice>>{notice}));
    board->OnAnnouncementsUpdated(body);
    ASSERT_EQ(board->AnnouncementItemCache.size(), 1u);
    NoticeItem* row = board->AnnouncementItemCache[0].TryGet();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->AnnouncementTitle->GetText(), "Maintenance");
    EXPECT_TRUE(board->NoticeTip->ActiveSelf());

    board->OpenAnnouncements();
    row->Owner()->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(board->AnnouncementDetail->ActiveSelf());
    EXPECT_EQ(board->AnnouncementTitle->GetText(), "Maintenance");
    EXPECT_EQ(board->AnnouncementInfo->GetText(), "Line one\nline two");
    EXPECT_EQ(board->RewardAmount->GetText(), "X30");
    // A notice with a prize gets this label, while one without a prize gets "brul_确定".
    EXPECT_EQ(board->AnnouncementButtonText->GetText(), "brul_领取");
    EXPECT_NE(board->AnnouncementRewardIcon->sprite, nullptr);
}

}  // namespace BroadcastSysLobby_test
