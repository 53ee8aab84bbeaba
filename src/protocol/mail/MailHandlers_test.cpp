// The mail answers: the attachment and delete results mark and remove the mail system's own records and
// refresh the mail screen; the two lists reach the mail system.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/mail/MailHandlers.h"
#include "support/MailGuildQqTestFakes.h"

namespace MailHandlers_test {

using prototest::Calls;
using prototest::MailGuildQqFakes;
using prototest::RunHandler;

// Makes n rewards numbered from 10 upwards, so that tests can tell them apart by position:
// Rewards(2) holds 10 and 11.
std::vector<std::shared_ptr<Reward>> Rewards(std::size_t n) {
    std::vector<std::shared_ptr<Reward>> out;
    for (std::size_t i = 0; i < n; ++i) {
        auto r = std::make_shared<Reward>();
        r->RewardNumber(static_cast<std::int32_t>(10 + i));
        out.push_back(r);
    }
    return out;
}

// The read and collected marks of a known mail after the handler ran, as "read/collected".
std::string Marks(const MailInfo& mail) {
    return std::to_string(mail.MailRead()) + "/" + std::to_string(mail.MailGetItems());
}

TEST(MailHandlersTest, AttachmentAndDeleteResultsMarkTheKnownMailsAndRefresh) {
    struct Case {
        const char* name;
        // Runs the handler against the fakes, whose mail system knows mails 5 and 6.
        std::function<void(MailGuildQqFakes&)> run;
        // The expected log; a reward event appears as its name followed by the number of rewards.
        Calls calls;
        std::string marks5;
        std::string marks6;
    };
    const std::vector<Case> cases = {
        {"one mail, failed",
         [](MailGuildQqFakes&) {
             // Mail 5 is known and two rewards are present, yet result 1 must leave both marks at
             // 0 and broadcast nothing.
             auto m = std::make_shared<ResGetMailItemsMessage>();
             m->MailId(5);
             m->Result(1);
             m->Rewards(Rewards(2));
             RunHandler<ResGetMailItemsHandler>(m);
         },
         {},
         "0/0",
         "0/0"},
        {"one mail, taken: collected, still unread",
         [](MailGuildQqFakes&) {
             // Result is left unset and stays 0, the success value.
             auto m = std::make_shared<ResGetMailItemsMessage>();
             m->MailId(5);
             m->Rewards(Rewards(2));
             RunHandler<ResGetMailItemsHandler>(m);
         },
         {"UIEmail_Receive_Item 2"},
         "0/1",
         "0/0"},
        {"one unknown mail still gives its rewards",
         [](MailGuildQqFakes&) {
             auto m = std::make_shared<ResGetMailItemsMessage>();
             // No record matches 99, so both known mails keep "0/0" while the event still goes
             // out.
             m->MailId(99);
             m->Rewards(Rewards(1));
             RunHandler<ResGetMailItemsHandler>(m);
         },
         {"UIEmail_Receive_Item 1"},
         "0/0",
         "0/0"},
        {"batch: the known ids read and collected, the unknown skipped",
         [](MailGuildQqFakes&) {
             auto m = std::make_shared<ResBatchGetMailItemsMessage>();
             // Mail 6 turns to "1/1" and mail 5, which is not listed, stays "0/0". The 3 in the
             // expected event counts the rewards, not the two ids.
             m->MailId({6, 99});
             m->Rewards(Rewards(3));
             RunHandler<ResBatchGetMailItemsHandler>(m);
         },
         {"UIEmail_Receive_Item 3"},
         "0/0",
         "1/1"},
        {"batch with no ids still broadcasts",
         [](MailGuildQqFakes&) {
             // With no ids the marking loop has nothing to do, but the broadcast behind it still
             // runs.
             auto m = std::make_shared<ResBatchGetMailItemsMessage>();
             m->Rewards(Rewards(1));
             RunHandler<ResBatchGetMailItemsHandler>(m);
         },
         {"UIEmail_Receive_Item 1"},
         "0/0",
         "0/0"},
        {"delete: each id in order, then one refresh",
         [](MailGuildQqFakes&) {
             auto m = std::make_shared<ResBatchDeleteMailsMessage>();
             // Unlike the attachment results, a delete does not skip the unknown 99: RemoveEmail
             // is expected for both ids, and the refresh only after the last.
             m->MailId({5, 99});
             RunHandler<ResBatchDeleteMailsHandler>(m);
         },
         {"RemoveEmail 5", "RemoveEmail 99", "UIEmail_Refresh"},
         "0/0",
         "0/0"},
    };
    for (const Case& c : cases) {
        // The checks below print no case name themselves, so the trace tells which row failed.
        SCOPED_TRACE(c.name);
        // Fresh fakes for each row; marks set by one case would otherwise show in the next.
        MailGuildQqFakes f;
        // Taken before the run, so the marks are read from the same records the handler finds.
        const auto mail5 = f.email->Know(5);
        const auto mail6 = f.email->Know(6);
        c.run(f);
        EXPECT_EQ(f.calls, c.calls);
        EXPECT_EQ(Marks(*mail5), c.marks5);
        EXPECT_EQ(Marks(*mail6), c.marks6);
    }
}

// The event carries the message's own reward records.
TEST(MailHandlersTest, TheRewardEventCarriesTheMessagesRewards) {
    // Know is not called here, because the event does not depend on the mail being found.
    MailGuildQqFakes f;
    auto m = std::make_shared<ResGetMailItemsMessage>();
    m->MailId(5);
    m->Rewards(Rewards(2));
    RunHandler<ResGetMailItemsHandler>(m);
    ASSERT_EQ(f.broadcastRewards.size(), 2u);
    // Compares pointers: the event must carry the message's own record, not a copy with equal
    // fields.
    EXPECT_EQ(f.broadcastRewards[0], m->Rewards()[0]);
    // 11 is the number of the second reward, which shows that the order is kept.
    EXPECT_EQ(f.broadcastRewards[1]->RewardNumber(), 11);
}

TEST(MailHandlersTest, TheMailListAndANewMailReachTheirTwoForms) {
    MailGuildQqFakes f;
    auto list = std::make_shared<ResMailsMessage>();
    // Empty mails are enough, since the log shows only how many there are.
    list->Mails({std::make_shared<MailInfo>(), std::make_shared<MailInfo>()});
    RunHandler<ResMailsHandler>(list);
    auto added = std::make_shared<ResAddMailMessage>();
    auto mail = std::make_shared<MailInfo>();
    mail->MailId(7);
    added->Mail(mail);
    // The list handler hands over its whole message, while this one unwraps the single mail; the
    // log tells the two forms apart as "list" and "mail".
    RunHandler<ResAddMailHandler>(added);
    EXPECT_EQ(f.calls, (Calls{"SetEmailInfo list 2", "SetEmailInfo mail 7"}));
    ASSERT_EQ(f.email->messages.size(), 1u);
    // Also a pointer comparison, as for the mail below: the hook must receive the very object the
    // test built.
    EXPECT_EQ(f.email->messages[0], list);
    ASSERT_EQ(f.email->mails.size(), 1u);
    EXPECT_EQ(f.email->mails[0], mail);
}

}  // namespace MailHandlers_test
