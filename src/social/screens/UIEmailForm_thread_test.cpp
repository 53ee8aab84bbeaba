// The mailbox screen against the local game server on loopback: the peer lists the mailbox on connect and
// answers the screen's requests; the answers come back through the protocol's handlers into the hub's
// mailbox and the screen's event handlers.

#include "social/screens/UIEmailForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lobby/LobbyCalls.h"
#include "engine/runtime/App.h"
#include "engine/ui/Selectable.h"
#include "social/screens/BroadcastSys.h"
#include "support/social/screens/MailFormTestFixture.h"
#include "ui/widgets/HyperlinkText.h"
#include "support/WaitBounds.h"

namespace UIEmailForm_thread_test {

using mailformtest::CardReward;
using mailformtest::Mail;

// Each test connects with a list of mails, makes the form and then drives it by its buttons or
// methods. What changes before a Pump is the form's own doing; what needs a Pump depends on the
// server's answer.
class UIEmailFormTest : public mailformtest::MailFormTest {
protected:
    UIEmailForm* ShowForm() {
        form = Make<UIEmailForm>(UIEmailForm::kTemplate);
        // A failed creation returns null, which the tests assert on before using the form.
        if (form != nullptr) form->ShowEmail();
        return form;
    }
    std::vector<std::int64_t> MailboxIds() const {
        std::vector<std::int64_t> ids;
        // The order of the mailbox is kept, so the tests compare order as well as content.
        for (const auto& m : mailbox->MailDatas) ids.push_back(m->MailId());
        return ids;
    }
    UIEmailForm* form = nullptr;
};

TEST_F(UIEmailFormTest, AnEmptyMailboxShowsOnlyTheNoMailTitle) {
    ASSERT_TRUE(Connect({}));
    ASSERT_NE(ShowForm(), nullptr);
    EXPECT_TRUE(Shown(form->UnEmailTitle));
    EXPECT_FALSE(Shown(form->UnEmail));
    // With no mails there are no rows, and the selected id stays 0.
    EXPECT_TRUE(form->Objs.empty());
    EXPECT_EQ(form->SelectMailID, 0);
}

TEST_F(UIEmailFormTest, OpeningAMailReadsItAndShowsItsAttachmentsAndButtons) {
    const struct Case {
        std::string name;
        // In each entry the second number is the amount: the fourth entry of the first case,
        // [0,4], is the one later read as "X4".
        std::string items;
        std::int32_t claimed;
        int slots;
        bool claim;
        bool claimedIcon;
    } cases[] = {
        {"six attachments show four", "[[1,1],[1,2],[1,3],[0,4],[0,5],[0,6]]", 0, 4, true, false},
        {"claimed attachments", "[[1,7]]", 1, 1, false, true},
        {"no attachments: delete, whatever the flag", "", 0, 0, false, false},
    };
    std::vector<std::shared_ptr<MailInfo>> mails;
    std::int64_t id = 0;
    for (const Case& c : cases) {
        ++id;
        auto m = Mail(id, c.items, 0, static_cast<std::int32_t>(id));
        // The claimed flag is set separately from the items, which lets the last case have flag 0
        // and still nothing to claim.
        m->MailGetItems(c.claimed);
        mails.push_back(m);
    }
    ASSERT_TRUE(Connect(mails));
    ASSERT_NE(ShowForm(), nullptr);
    // A visible rebuild opens the first mail.
    ASSERT_TRUE(server->WaitForRequest(ReqReadMailMessage::ID).has_value());
    EXPECT_EQ(form->SelectMailID, 1);

    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++id;
        UIEmailItem* row = form->RowOf(id);
        ASSERT_NE(row, nullptr);
        // The row's button opens the mail.
        row->MailBtn->Press();
        EXPECT_EQ(form->SelectMailID, id);
        // Nothing has been pumped since the press, so the form marks the mail read itself and does
        // not wait for an answer.
        EXPECT_EQ(mailbox->FindMail(id)->MailRead(), 1);
        EXPECT_EQ(row->ItemState->sprite, row->MailStates[0]) << "the row shows the mail read";
        EXPECT_TRUE(row->LightImage->Owner()->ActiveSelf());
        // Six attachments fill only four slots; the other cases also prove that slots left over
        // from the mail before are hidden.
        EXPECT_EQ(ShownCount(form->mItems), c.slots);
        EXPECT_EQ(ShownCount(form->mEmailC), 0);
        EXPECT_EQ(Shown(form->RecBtn), c.claim);
        // Claim and delete exclude each other: a mail can be deleted here once it has nothing left
        // to claim.
        EXPECT_EQ(Shown(form->DelectBtn), !c.claim);
        EXPECT_EQ(Shown(form->ClaimedIcon), c.claimedIcon);
        EXPECT_EQ(form->mEmail_Title->GetText(), "mail " + std::to_string(id));
        EXPECT_EQ(form->mEmail_Addresser->GetText(), "From:operator");
        EXPECT_EQ(form->mEmail_Time->GetText(), mailbox->GetExpireTiem(id) + " until deleted");
    }
    // The text is left from the first mail: the second wrote only slot 0 and the third none, so
    // hiding a slot does not clear its number.
    EXPECT_EQ(form->mItem_Nums[3]->GetText(), "X4");
    // Each opening told the server; it marks the mails read too.
    ASSERT_TRUE(server->WaitUntil([&] { return server->RequestsOf(ReqReadMailMessage::ID).size() == 4; },
                                  testsupport::WaitBound(), "the read requests"));
    for (const auto& row : form->m_dicMailItem) {
        EXPECT_EQ(row.Value->LightImage->Owner()->ActiveSelf(), row.Key == 3) << "only the open mail's row is lit";
    }
}

TEST_F(UIEmailFormTest, AClaimShowsTheRewardsAndItsOkTellsOfTheCardsPastTheirLimit) {
    // Three copies are already held, so the one in the reward goes past the limit.
    Player::PlayerData->HaveCardList = {kCard, kCard, kCard};
    ASSERT_TRUE(Connect({Mail(2, "[[2,1,11]]"), Mail(3, "[[1,9]]", 0, 2)}));
    // The server's answer for mail 2 is fixed here, so the popup and the tip work from a known
    // card.
    peer->SetRewards(2, {CardReward(kCard, 1, 1)});
    ASSERT_NE(ShowForm(), nullptr);
    ASSERT_EQ(form->SelectMailID, 2);
    EXPECT_EQ(GiftMark(*form, 2), 0);

    // Pressing the real button also proves that the template binds it to the claim method.
    form->RecBtn->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(Pump([&] { return popups->rewardPopups.size() == 1; }));
    EXPECT_EQ(server->RequestsOf(ReqGetMailItemsMessage::ID).size(), 1u);
    EXPECT_EQ(form->MailClaimMode, 1);
    // The gift mark was 0 before the claim and changes with the answer, without the mail being
    // opened again.
    EXPECT_EQ(GiftMark(*form, 2), 1);
    EXPECT_EQ(GiftMark(*form, 3), 0) << "only the open mail's row changes";
    EXPECT_FALSE(Shown(form->RecBtn));
    EXPECT_TRUE(Shown(form->DelectBtn));
    EXPECT_TRUE(Shown(form->ClaimedIcon));
    EXPECT_TRUE(popups->boxes.empty()) << "the tip waits for the popup's OK";

    ASSERT_TRUE(popups->rewardOk);
    // The test plays the player's OK by running the callback the popup was given; only this may
    // produce the tip.
    popups->rewardOk();
    ASSERT_EQ(popups->boxes.size(), 1u);
    EXPECT_EQ(popups->boxes[0].title, "brul_提示");
    EXPECT_EQ(popups->boxes[0].text, "Over the limit: " + Player::DustBonusText(20, 1));

    // Rewards within their limits show no tip.
    popups->boxes.clear();
    form->MainItemClick(3);
    form->Rec_Email();
    // The popups are counted over the whole test, so the second claim is complete at 2.
    ASSERT_TRUE(Pump([&] { return popups->rewardPopups.size() == 2; }));
    popups->rewardOk();
    EXPECT_TRUE(popups->boxes.empty());
}

TEST_F(UIEmailFormTest, ClaimAllMarksOnlyTheMailsTheServerCredited) {
    ASSERT_TRUE(Connect({Mail(1, "[[1,1]]", 0, 1), Mail(2, "[[1,2]]", 0, 2), Mail(3, "[[1,3]]", 0, 3)}));
    // The server credits two of the three mails, which separates marking by its answer from
    // marking everything that was asked for.
    peer->SetClaimAllLimit(2);
    ASSERT_NE(ShowForm(), nullptr);
    form->RecAll();
    ASSERT_TRUE(Pump([&] { return popups->rewardPopups.size() == 1; }));
    EXPECT_EQ(server->RequestsOf(ReqBatchGetMailItemsMessage::ID).size(), 1u);
    // The popup lists one reward from each of the two credited mails.
    EXPECT_EQ(popups->rewardPopups[0], 2u);
    EXPECT_EQ(GiftMark(*form, 1), 1);
    EXPECT_EQ(GiftMark(*form, 2), 1);
    EXPECT_EQ(GiftMark(*form, 3), 0) << "the mail the server left out stays claimable";
    // The mailbox must agree with the row: a flag set here would take away the claim button
    // checked next.
    EXPECT_EQ(mailbox->FindMail(3)->MailGetItems(), 0);
    // The third can still be claimed.
    form->MainItemClick(3);
    EXPECT_TRUE(Shown(form->RecBtn));
    form->Rec_Email();
    ASSERT_TRUE(Pump([&] { return popups->rewardPopups.size() == 2; }));
    EXPECT_EQ(GiftMark(*form, 3), 1);
}

TEST_F(UIEmailFormTest, DeleteIsShownAtOnceAndDeleteAllWhenTheServerAnswers) {
    ASSERT_TRUE(Connect({Mail(1, "[[1,1]]", 1, 1), Mail(2, "", 0, 2), Mail(3, "", 1, 3)}));
    ASSERT_NE(ShowForm(), nullptr);
    form->MainItemClick(3);
    form->Delect_Email();
    // Checked without a Pump: a single delete leaves the mailbox and the rows at once, and the
    // server follows.
    EXPECT_EQ(MailboxIds(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(RowTitles(*form), (std::vector<std::string>{"mail 1", "mail 2"}));
    ASSERT_TRUE(server->WaitForRequest(ReqDeleteMailMessage::ID).has_value());
    // The server's own list is awaited before the next request, so the batch delete starts from
    // mails 1 and 2 on both sides.
    ASSERT_TRUE(server->WaitUntil([&] { return peer->MailIds() == std::vector<std::int64_t>{1, 2}; },
                                  testsupport::WaitBound(), "the deletion"));

    // Mail 2 is unread: the warning shows, and the request goes anyway.
    form->DelectAll();
    ASSERT_EQ(popups->boxes.size(), 1u);
    EXPECT_EQ(popups->boxes[0].text, "brul_一键删除只能删除无附件邮件");
    EXPECT_EQ(RowTitles(*form), (std::vector<std::string>{"mail 1", "mail 2"})) << "nothing changes before the answer";
    // Mail 2 has no attachment and goes; mail 1 still carries one and stays, though it is read.
    ASSERT_TRUE(Pump([&] { return RowTitles(*form) == std::vector<std::string>{"mail 1"}; }));
    EXPECT_EQ(server->RequestsOf(ReqBatchDeleteMailMessage::ID).size(), 1u);
    EXPECT_EQ(MailboxIds(), (std::vector<std::int64_t>{1}));
    // The batch delete leaves mode 2 behind, which tells it from the deletion of a single mail.
    EXPECT_EQ(form->MailDeleteMode, 2);
}

TEST_F(UIEmailFormTest, OnlyACardAttachmentSlotOpensTheCardDetail) {
    // Slot 0 has no card id, slot 1 names card 11 and slot 2 names card 999.
    ASSERT_TRUE(Connect({Mail(1, "[[1,5],[2,1,11],[2,1,999]]")}));
    ASSERT_NE(ShowForm(), nullptr);
    // Started from another value, so that None after the first click proves the reset.
    GameCenter::gameMainSystem->PreCardPage = PreCardDetailPage::CardPackage;
    const struct {
        std::int32_t index;
        // Index 0 stops at the missing card id and index 7 lies past the three rewards; only index
        // 1 leads to a recorded call.
        std::vector<std::string> calls;
    } cases[] = {{0, {}}, {1, {"ShowCardDetail 11"}}, {2, {}}, {7, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The recorded calls are dropped for each case, or the call of index 1 would still be
        // there for index 2.
        lobby.clear();
        form->MailItemClick(c.index);
        EXPECT_EQ(lobby, c.calls);
        EXPECT_EQ(GameCenter::gameMainSystem->PreCardPage, PreCardDetailPage::None);
    }
    // The template's slot buttons carry their index.
    lobby.clear();
    form->mItems[1]->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(lobby, (std::vector<std::string>{"ShowCardDetail 11"}));
}

TEST_F(UIEmailFormTest, OnlyAbsoluteWebLinksInTheBodyAreOpened) {
    const struct {
        // One web address and two other schemes: the link is tappable in each mail, but only the
        // first may leave the app.
        std::string href;
        bool opened;
    } cases[] = {{"https://example.test/a", true}, {"file:///etc/passwd", false}, {"javascript:alert(1)", false}};
    std::vector<std::shared_ptr<MailInfo>> mails;
    std::int64_t id = 0;
    for (const auto& c : cases) {
        ++id;
        auto m = Mail(id, "", 0, static_cast<std::int32_t>(id));
        m->MailContent("<a href=\"" + c.href + "\">here</a>");
        mails.push_back(m);
    }
    ASSERT_TRUE(Connect(mails));
    ASSERT_NE(ShowForm(), nullptr);
    HyperlinkText* links = form->mEmail_Content->Owner()->GetComponent<HyperlinkText>();
    ASSERT_NE(links, nullptr);
    id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.href);
        form->MainItemClick(++id);
        // The tag is taken out of the shown text, and the address remains only with the link.
        EXPECT_EQ(form->mEmail_Content->GetText(), "here");
        // The opened addresses add up over the loop, so each case compares with the count just
        // before its tap.
        const auto before = engine::App::OpenedUrls().size();
        // The tap hits the link in the refused cases too, so a count that does not grow is due to
        // the check of the address and not to a missed tap.
        EXPECT_TRUE(links->TapUnit(1));
        const auto opened = engine::App::OpenedUrls();
        EXPECT_EQ(opened.size(), before + (c.opened ? 1 : 0));
        if (c.opened) {
            EXPECT_EQ(opened.back(), c.href);
        }
    }
    EXPECT_TRUE(Logged("link not opened"));
}

TEST_F(UIEmailFormTest, ClosingSetsTheLobbyBadgeFromTheMailbox) {
    // Both mails start unread; showing the form opens and reads only the first.
    ASSERT_TRUE(Connect({Mail(1, "", 0, 1), Mail(2, "", 0, 2)}));
    ASSERT_NE(ShowForm(), nullptr);
    ASSERT_EQ(form->SelectMailID, 1);
    form->CloseEmail();
    // Mail 2 is still unread.
    EXPECT_EQ(lobby, (std::vector<std::string>{"MailTip on", "MainUIAnima on", "CardPackageShopTip", "OnUnlockFunction"}));
    EXPECT_FALSE(form->Visible());

    form->ShowEmail();
    // Opening the last unread mail is what turns the badge off at the next close.
    form->MainItemClick(2);
    // Calls from the first close are removed, so the first entry below belongs to the second.
    lobby.clear();
    form->CloseEmail();
    ASSERT_FALSE(lobby.empty());
    EXPECT_EQ(lobby[0], "MailTip off");
}

TEST_F(UIEmailFormTest, TheLobbyMailButtonMakesTheFormOnceAndShowsIt) {
    ASSERT_TRUE(Connect({Mail(1, "[[1,1]]")}));
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("GameMainCanvas");
    // The lobby's canvas is replaced by the test's own, which is then expected as the form's
    // parent.
    LobbyCalls::Seams.gameMainCanvasObj = [canvas] { return canvas->GetTransform(); };
    BroadcastSys* board = canvas->AddComponent<BroadcastSys>();
    board->OpenMail();
    UIEmailForm* made = board->_UIEmailForm.TryGet();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner()->GetTransform()->Parent(), canvas->GetTransform());
    EXPECT_TRUE(made->Visible());
    EXPECT_EQ(made->SelectMailID, 1);
    // Opening switches the main screen's animation off; CloseEmail is the call that switches it on
    // again.
    EXPECT_EQ(lobby, (std::vector<std::string>{"MainUIAnima off"}));
    made->CloseEmail();
    board->OpenMail();
    // The second opening must reuse the hidden form, since closing does not destroy it.
    EXPECT_EQ(board->_UIEmailForm.TryGet(), made);
    EXPECT_TRUE(made->Visible());
    // Comparing the board's reference is not enough: a search of the scene shows that no second
    // form was left beside it.
    EXPECT_EQ(engine::SceneObject::FindComponents<UIEmailForm>(true).size(), 1u);
}

}  // namespace UIEmailForm_thread_test
