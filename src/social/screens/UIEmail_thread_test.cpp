// The simpler mailbox screen beside the full one, against the local game server on loopback: one table of
// what the two do differently with the same mailbox.

#include "social/screens/UIEmail.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/social/screens/MailFormTestFixture.h"
#include "social/screens/UIEmailForm.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/UIManagement.h"
#include "support/hooks/RecordingCardUiHooks.h"

namespace UIEmail_thread_test {

using mailformtest::Mail;

class UIEmailTest : public mailformtest::MailFormTest {};

TEST_F(UIEmailTest, TheSimplerFormDiffersFromTheFullOneAsListed) {
    ASSERT_NE(MessageBox::SetUp(), nullptr);
    std::vector<std::string> cardPopups;
    std::vector<std::string> cardViews;
    RecordingCardUiHooks::InSlot().onCardInfo = [&](std::int32_t card, std::int32_t type, std::int32_t num,
                                                    const std::string&, const std::string&, Callback<>) {
        cardPopups.push_back(std::to_string(card) + "/" + std::to_string(type) + "/" + std::to_string(num));
    };
    RecordingCardUiHooks::InSlot().onRefresh = [&](engine::SceneObject*, std::int32_t card, std::int32_t) {
        cardViews.push_back(std::to_string(card));
    };
    ASSERT_TRUE(Connect({Mail(1, "[[1,5],[2,3,11]]")}));

    struct Case {
        std::string name;
        std::function<MailFormBase*()> make;
        bool backKey;
        bool opensWhileHidden;
        int cardSlots;
        std::string sender;
        std::size_t rewardPopups;
        std::vector<std::string> popups;
    };
    const std::vector<Case> cases = {
        {"full", [&] { return Make<UIEmailForm>(UIEmailForm::kTemplate); }, true, false, 0, "From:operator", 1, {}},
        {"simple", [&] { return Make<UIEmail>(UIEmail::kTemplate); }, false, true, 1, "Sender: operator", 0,
         {"11/2/3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cardPopups.clear();
        cardViews.clear();
        popups->rewardPopups.clear();
        MailFormBase* form = c.make();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->EmailCanvas->GetComponent<UIManagement>() != nullptr, c.backKey);

        mailbox->FindMail(1)->MailGetItems(0);
        // A list rebuilt while the form is hidden opens its first mail only in the simple form.
        EventManager::Instance().Broadcast(UIEventDefine::UIEmail_Refresh);
        EXPECT_FALSE(form->Visible());
        EXPECT_EQ(form->SelectMailID, c.opensWhileHidden ? 1 : 0);
        form->EmailCanvas->SetActive(true);
        cardViews.clear();
        form->MainItemClick(1);
        EXPECT_EQ(form->mEmail_Addresser->GetText(), c.sender);
        EXPECT_EQ(ShownCount(form->mEmailC), c.cardSlots);
        EXPECT_EQ(ShownCount(form->mItems), 2 - c.cardSlots);
        EXPECT_EQ(cardViews, c.cardSlots > 0 ? std::vector<std::string>{"11"} : std::vector<std::string>{});

        // A card slot's tap: the card popup in the simple form only.
        // (The card sits at attachment 1, so slot 0 holds none.)
        if (auto* simple = dynamic_cast<UIEmail*>(form)) simple->EMailBtnClick(0);
        for (const auto& slot : form->mEmailC) {
            if (auto* button = slot->GetComponent<engine::Button>()) button->Press();
        }
        EXPECT_EQ(cardPopups, c.popups);

        // A claim reply: the reward popup in the full form only; both show the mail claimed.
        EXPECT_TRUE(Shown(form->RecBtn));
        form->Rec_Email();
        ASSERT_TRUE(Pump([&] { return mailbox->FindMail(1)->MailGetItems() == 1; }));
        EXPECT_EQ(popups->rewardPopups.size(), c.rewardPopups);
        EXPECT_TRUE(Shown(form->ClaimedIcon));
        EXPECT_FALSE(Shown(form->RecBtn));
        // The peer credits a mail once; let it credit again for the next form.
        peer->SetMailbox({Mail(1, "[[1,5],[2,3,11]]")});
        engine::SceneObject::DestroyImmediate(form->Owner());
    }
}

TEST_F(UIEmailTest, DeleteAllSendsWithoutAWarningAndClosingOnlyHides) {
    ASSERT_TRUE(Connect({Mail(1, "", 0, 1), Mail(2, "[[1,1]]", 0, 2)}));
    UIEmail* form = Make<UIEmail>(UIEmail::kTemplate);
    ASSERT_NE(form, nullptr);
    form->ShowEmail();
    EXPECT_TRUE(Shown(form->LeftUnEmail));
    EXPECT_TRUE(Shown(form->RightUnEmail));
    EXPECT_FALSE(Shown(form->UnEmailTitle));
    form->DelectAll();
    EXPECT_TRUE(popups->boxes.empty());
    ASSERT_TRUE(Pump([&] { return form->Objs.size() == 1; }));
    EXPECT_EQ(server->RequestsOf(ReqBatchDeleteMailMessage::ID).size(), 1u);

    form->CloseEmail();
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(lobby.empty());
    // With no mail left the panels give way to the title.
    form->ShowEmail();
    form->Delect_Email();
    EXPECT_TRUE(Shown(form->UnEmailTitle));
    EXPECT_FALSE(Shown(form->LeftUnEmail));
    EXPECT_FALSE(Shown(form->RightUnEmail));
}

}  // namespace UIEmail_thread_test
