/*
 * Exercises the mailbox with a fake clock, a chosen time zone and a small in-memory text table, so
 * dates and texts are fixed. The fixture counts refresh broadcasts and records each badge value,
 * which lets tests check that something was announced as well as stored. Expiry tests run in two
 * zones, the others in UTC only. Most tests feed records through SetEmailInfo and then read the
 * list order, the record flags, the texts or the log; the last goes through the registered hook
 * and a reply handler.
 */
#include "social/EmailSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/SocialHooks.h"
#include "support/app/player/PlayerTestTables.h"
#include "engine/runtime/Clock.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/EmailHook.h"
#include "protocol/mail/MailHandlers.h"
#include "social/SocialSetup.h"
#include "social/SocialServices.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/ui/UiTestFixtures.h"
#include "support/hooks/RecordingAppUiHooks.h"
#include "ui/lang/LanguageTool.h"

namespace EmailSystem_test {

constexpr std::int32_t kDay = 86400;

// 2026-01-01 20:00 UTC: already the 2nd in UTC+8, so the zone shows in the dates.
std::chrono::system_clock::time_point Start() {
    return engine::FakeClock::DefaultStart() + std::chrono::hours(20);
}

// The fake clock's start in the whole seconds that a mail's send time uses.
std::int32_t NowStamp() {
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::seconds>(Start().time_since_epoch()).count());
}

engine::RuntimeConfig Config(const std::string& zone) {
    engine::RuntimeConfig config;
    config.clock = std::make_shared<engine::FakeClock>(Start());
    config.timeZone = zone;
    return config;
}

// The defaults give an unread, unclaimed mail without attachments, sent one day ago, well inside
// the thirty days.
std::shared_ptr<MailInfo> Mail(std::int64_t id, std::string items = "", std::int32_t read = 0, std::int32_t got = 0,
                               std::int32_t ageDays = 1) {
    auto m = std::make_shared<MailInfo>();
    m->MailId(id);
    m->Items(std::move(items));
    m->MailRead(read);
    m->MailGetItems(got);
    m->SendTime(NowStamp() - ageDays * kDay);
    return m;
}

std::shared_ptr<ResMailsMessage> List(std::vector<std::shared_ptr<MailInfo>> mails) {
    auto msg = std::make_shared<ResMailsMessage>();
    msg->Mails(std::move(mails));
    return msg;
}

// The ids in display order, so one comparison checks both which mails stayed and how they were
// sorted.
std::vector<std::int64_t> Ids(const EmailSystem& s) {
    std::vector<std::int64_t> ids;
    for (const auto& m : s.MailDatas) ids.push_back(m->MailId());
    return ids;
}

// The parameter is the device's time zone.
class EmailSystemTest : public ::testing::TestWithParam<std::string> {
protected:
    // The runtime is the first member, so the fake clock and zone are in place before the mailbox
    // is built and go away after it.
    EmailSystemTest() : runtime(Config(GetParam())) {}
    void SetUp() override {
        FLogger::isWriteLog = true;
        RecordingAppUiHooks::InSlot();  // the mails' texts in the app's language: English
        // Stands in for the mail text table. Both language columns hold the same text, and an
        // unknown key gives no row.
        LanguageTool::SetMailRowSource([](const std::string& key) -> std::shared_ptr<const Language_UIBean> {
            static const std::map<std::string, std::string> texts = {
                {"k", "Keyed"}, {"tpl", "Hello {0} and {1}"}, {"subj", "Table subject"}};
            const auto it = texts.find(key);
            if (it == texts.end()) return nullptr;
            return uitest::MakeRow({.key = key, .cn = it->second, .en = it->second});
        });
        // The two handlers capture the fixture, so TearDown has to unregister them before it is
        // destroyed.
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIEmail_Refresh,
                                                     Callback<>([this] { ++refreshes; }));
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIEmail_Tips,
                                                     Callback<bool>([this](bool b) { tips.push_back(b); }));
    }
    void TearDown() override {
        // The text source is set globally and would otherwise stay in place for later tests.
        LanguageTool::SetMailRowSource(nullptr);
        EventManager::Instance().UnRegisterType(UIEventDefine::UIEmail_Refresh);
        EventManager::Instance().UnRegisterType(UIEventDefine::UIEmail_Tips);
    }

    engine::test::ScopedRuntime runtime;
    engine::test::ConsoleCapture console;
    EmailSystem system;
    int refreshes = 0;
    std::vector<bool> tips;
};

TEST_P(EmailSystemTest, AFullListDropsMailsPastThirtyDaysAndDatesTheRest) {
    // With thirty days kept, a mail 31 days old ended yesterday and one 29 days old has a day
    // left.
    system.SetEmailInfo(List({Mail(1, "", 0, 0, 31), Mail(2, "", 0, 0, 29)}));
    EXPECT_EQ(Ids(system), (std::vector<std::int64_t>{2}));
    // Sent 29 days before now, it expires one day after now, on the device's calendar.
    const std::string expected = GetParam() == "UTC" ? "2026-01-02" : "2026-01-03";
    // Mail 2 was sent on 3 December at 20:00 UTC, so thirty days end on 2 January at 20:00 UTC,
    // which is already 04:00 on the 3rd in Shanghai.
    EXPECT_EQ(system.GetExpireTiem(2), expected);
    EXPECT_EQ(system.GetExpireTiem(1), "");
    EXPECT_EQ(refreshes, 1);
    // One list gives one badge value, true because mail 2 is unread.
    EXPECT_EQ(tips, (std::vector<bool>{true}));
}

TEST_P(EmailSystemTest, ANewExpiredMailChangesNothingAndBroadcastsNothing) {
    system.SetEmailInfo(List({Mail(1, "", 1, 1)}));
    // The first list broadcast as well, so the records are emptied to see only what the next mail
    // causes.
    refreshes = 0;
    tips.clear();
    system.SetEmailInfo(Mail(2, "[[1,5]]", 0, 0, 31));
    EXPECT_EQ(Ids(system), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(tips.empty());
    system.SetEmailInfo(Mail(3, "[[1,5]]"));
    // Mail 3 goes ahead of mail 1 because it has an attachment.
    EXPECT_EQ(Ids(system), (std::vector<std::int64_t>{3, 1}));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(tips, (std::vector<bool>{true}));
    system.SetEmailInfo(std::shared_ptr<MailInfo>());
    EXPECT_TRUE(console.Contains("EmailInfo Is Null"));
    // A null mail is logged and adds nothing, yet still broadcasts: the count goes from 1 to 2.
    EXPECT_EQ(refreshes, 2);
}

INSTANTIATE_TEST_SUITE_P(Zones, EmailSystemTest, ::testing::Values("UTC", "Asia/Shanghai"));

// A suite of its own, because an instantiation applies to a suite name: tests whose results do not
// depend on the zone run once instead of twice.
class EmailSystemUtcTest : public EmailSystemTest {};
INSTANTIATE_TEST_SUITE_P(Utc, EmailSystemUtcTest, ::testing::Values("UTC"));

TEST_P(EmailSystemUtcTest, OfTwoMailsWithOneIdTheOneThatSortsFirstStays) {
    auto plain = Mail(7, "");
    auto gift = Mail(7, "[[1,10]]");
    // The plain mail comes before the gift in the message, so arrival order alone would have kept
    // the wrong one.
    system.SetEmailInfo(List({Mail(1, "", 1, 1), plain, gift}));
    EXPECT_EQ(Ids(system), (std::vector<std::int64_t>{7, 1}));
    // Pointer equality shows that the id leads to the gift's own record, not merely to a mail
    // numbered 7.
    EXPECT_EQ(system.FindMail(7), gift);
    system.RemoveEmail(7);
    // The plain duplicate was dropped at the sort, so it does not reappear once the gift is
    // removed.
    EXPECT_EQ(Ids(system), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(system.FindMail(7), nullptr);
    system.RemoveEmail(99);  // unknown: nothing
    EXPECT_EQ(Ids(system), (std::vector<std::int64_t>{1}));
}

TEST_P(EmailSystemUtcTest, AttachmentsAreReadAsDecimalTextAndBadEntriesAreSkipped) {
    // Card 7 exists and card 8 does not, which is why the first two cases differ only in the
    // mailbox's list, where id 8 becomes 0.
    playertest::Cards({playertest::CardDef(7, CardRarity::Common)});
    struct Case {
        std::string items;
        std::vector<MailReward> info;
        std::vector<MailReward> list;
        bool warns;
    };
    // In the fourth case only [4,2] survives: the others are too short, hold text that is no
    // number, are no array or hold a fraction. Text that is not JSON, or is empty, means no
    // attachments and logs no warning.
    const std::vector<Case> cases = {
        {"[[1,100],[2,1,7]]", {{1, 100, 0}, {2, 1, 7}}, {{1, 100, 0}, {2, 1, 7}}, false},
        {"[[1,100],[2,1,8]]", {{1, 100, 0}, {2, 1, 8}}, {{1, 100, 0}, {2, 1, 0}}, false},
        {R"([["5","3"]])", {{5, 3, 0}}, {{5, 3, 0}}, false},
        {R"([[1],[3,"x"],[4,2],"no",[6,1.5]])", {{4, 2, 0}}, {{4, 2, 0}}, true},
        {"not json", {}, {}, false},
        {"", {}, {}, false},
    };
    std::int64_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        console.Clear();
        auto mail = Mail(id, c.items);
        system.SetEmailInfo(List({mail}));
        EXPECT_EQ(EmailSystem::GetMailRewardInfo(*mail), c.info);
        EXPECT_EQ(system.GetMailRewardList(id), c.list);
        EXPECT_EQ(console.Contains("bad attachment"), c.warns);
        // A mail left without rewards has nothing to claim and is marked claimed; the others stay
        // unclaimed.
        EXPECT_EQ(mail->MailGetItems(), c.info.empty() ? 1 : 0);
        ++id;
    }
    EXPECT_TRUE(system.GetMailRewardList(999).empty());
}

// Attachment lists as a hostile reply can send them: nested 100,000 deep, and 20,000 entries none of which is
// usable. Each such mail costs one line when it arrives, not one per entry or per later read; a long good list
// is read up to the cap; the mailbox sorts, badges and lists them all as usual.
TEST_P(EmailSystemUtcTest, HostileAttachmentListsCostOneLineEachAndTheMailboxGoesOn) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string bad = "[";
    std::string good = "[";
    // Each entry is an array of one element, so it fails on its length before its text is looked
    // at.
    for (int i = 0; i < 20000; ++i) bad += i == 0 ? R"(["x"])" : R"(,["x"])";
    for (int i = 0; i < 100; ++i) good += i == 0 ? "[1,5]" : ",[1,5]";
    bad += "]";
    good += "]";
    console.Clear();
    // Mail 1 is nested too deep, mail 2 is long and bad, mail 3 is normal and mail 4 is long but
    // good.
    system.SetEmailInfo(List({Mail(1, deep), Mail(2, bad), Mail(3, "[[1,5]]"), Mail(4, good)}));
    // The log is copied before the later queries, so these lines come from the arrival alone.
    const auto lines = console.Entries();
    // The searched names end in a space, so "mail 1 " cannot match a longer number such as 10.
    const auto about = [&lines](const std::string& mail) {
        std::vector<std::string> found;
        for (const auto& line : lines) {
            if (line.text.find(mail) != std::string::npos) found.push_back(line.text);
        }
        return found;
    };
    ASSERT_EQ(about("mail 1 ").size(), 1u);
    EXPECT_NE(about("mail 1 ")[0].find("mail 1 attachments: JSON nested deeper than 64 levels refused"),
              std::string::npos);
    // Refused text is logged as an error, unlike the bad entries of mail 2.
    EXPECT_TRUE(console.Contains("mail 1 attachments: JSON nested deeper", engine::LogKind::Error));
    ASSERT_EQ(about("mail 2 ").size(), 1u);
    EXPECT_NE(about("mail 2 ")[0].find(R"(mail 2 has 64 bad attachments (the first ["x"]); skipped; mail 2 lists )"
                                       R"(20000 attachments; only the first 64 are read)"),
              std::string::npos)
        << about("mail 2 ")[0];
    EXPECT_TRUE(about("mail 3 ").empty());
    ASSERT_EQ(about("mail 4 ").size(), 1u);
    EXPECT_NE(about("mail 4 ")[0].find("mail 4 lists 100 attachments; only the first 64 are read"), std::string::npos);
    // One line each for mails 1, 2 and 4; mail 3 has nothing to report.
    EXPECT_EQ(lines.size(), 3u);

    // Mails 3 and 4 have rewards and go first. Within each pair the keys are equal, the send times
    // included, so the arrival order stays.
    EXPECT_EQ(Ids(system), (std::vector<std::int64_t>{3, 4, 1, 2}));
    EXPECT_TRUE(system.GetMailRewardList(1).empty());
    EXPECT_TRUE(system.GetMailRewardList(2).empty());
    EXPECT_EQ(system.GetMailRewardList(3), (std::vector<MailReward>{{1, 5, 0}}));
    // Of the 100 good entries exactly the first 64 are returned.
    EXPECT_EQ(system.GetMailRewardList(4), std::vector<MailReward>(EmailSystem::kMaxAttachments, MailReward{1, 5, 0}));
    EXPECT_TRUE(system.UpdateMailTips());
    EXPECT_TRUE(system.HaveMailItemTips());
    EXPECT_EQ(system.FindMail(1)->MailGetItems(), 1) << "no attachments to claim";
    // The queries above parsed the attachments again several times, and the count has not grown.
    EXPECT_EQ(console.Entries().size(), 3u) << "later reads say nothing again";
}

TEST_P(EmailSystemUtcTest, TemplateParametersLookOnlyAtPositionsBelowTheMemberCount) {
    struct Case {
        std::string params;
        std::vector<std::string> args;
        std::string title;
    };
    // Two members mean positions 0 and 1 are tried, and both are found. One member means only
    // position 0 is tried, so VALUE_1 goes unseen, no argument is applied and the template keeps
    // its placeholders.
    const std::vector<Case> cases = {
        {R"({"MODEL_0":"k","VALUE_1":5})", {"Keyed", "5"}, "Hello Keyed and 5"},
        {R"({"VALUE_1":"5"})", {}, "Hello {0} and {1}"},
        {"broken", {}, "Hello {0} and {1}"},
    };
    std::int64_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        console.Clear();
        auto mail = Mail(id, "");
        // Model 1 is needed because a model 0 subject is shown as it is, without parameters.
        mail->MailModel(1);
        mail->MailSubject("tpl");
        mail->MailParams(c.params);
        system.SetEmailInfo(List({mail}));
        EXPECT_EQ(system.GetParams(system.GetEmailParam(id)), c.args);
        EXPECT_EQ(system.GetEmailTitle(id), c.title);
        EXPECT_FALSE(console.Contains("有错"));
        ++id;
    }
}

TEST_P(EmailSystemUtcTest, DisplayTextsFollowTheMailModel) {
    struct Case {
        std::int32_t model;
        std::string title, body, sender;
    };
    // Model 2 still gets its title from the table but has no body and no sender.
    const std::vector<Case> cases = {
        {0, "Plain subject", "English body", "GM"},
        {1, "Table subject", "Keyed", "Keyed"},
        {2, "Table subject", "", ""},
    };
    std::int64_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        auto mail = Mail(id, "");
        mail->MailModel(c.model);
        mail->MailSubject(c.model == 0 ? "Plain subject" : "subj");
        // A model 0 body may list a text per language; the English one is picked because the
        // fixture sets the app to English.
        mail->MailContent(c.model == 0 ? R"([["chinese","中文"],["english","English body"]])" : "k");
        mail->Sender(c.model == 0 ? "GM" : "k");
        system.SetEmailInfo(List({mail}));
        EXPECT_EQ(system.GetEmailTitle(id), c.title);
        // Reading the title leaves the mail unread; only the content call below marks it, even
        // when the body comes back empty.
        EXPECT_EQ(mail->MailRead(), 0);
        EXPECT_EQ(system.GetEmailContent(id), c.body);
        EXPECT_EQ(mail->MailRead(), 1);
        EXPECT_EQ(system.GetEmailAddresser(id, false), c.sender);
        EXPECT_EQ(system.GetEmailModel(id), c.model);
        ++id;
    }
    // Id 999 was never added: lookups give empty texts and model 0.
    EXPECT_EQ(system.GetEmailTitle(999), "");
    EXPECT_EQ(system.GetEmailContent(999), "");
    EXPECT_EQ(system.GetEmailModel(999), 0);
}

TEST_P(EmailSystemUtcTest, OrderGroupsClaimableThenClaimedThenPlainEachUnreadFirstNewestFirst) {
    system.SetEmailInfo(List({
        Mail(1, "", 1, 1, 1),           // plain, read, new
        Mail(2, "[[1,1]]", 1, 1, 2),    // claimed, read
        Mail(3, "", 0, 0, 5),           // plain, unread, old
        Mail(4, "[[1,1]]", 0, 0, 9),    // claimable, unread, old
        Mail(5, "[[1,1]]", 0, 1, 3),    // claimed, unread
        Mail(6, "[[1,1]]", 1, 0, 1),    // claimable, read, new
        Mail(7, "[[1,1]]", 0, 0, 2),    // claimable, unread, new
        Mail(8, "", 0, 0, 2),           // plain, unread, newer
    }));
    // Claimable mails 7, 4 and 6 lead, with 6 last as it is read although newest. Claimed 5 and 2
    // follow, then plain 8, 3 and 1. The plain mails were all marked claimed before the sort, so
    // the zeros given to 3 and 8 do not lift them.
    EXPECT_EQ(Ids(system), (std::vector<std::int64_t>{7, 4, 6, 5, 2, 8, 3, 1}));
}

TEST_P(EmailSystemUtcTest, TheBadgeWalkStopsAtTheFirstMailThatNeedsAttention) {
    auto last = Mail(3, "", 0, 0, 9);
    system.SetEmailInfo(List({Mail(1, "[[1,1]]", 1, 1), Mail(2, "[[1,1]]", 1, 1), last}));
    // The plain mail sorts last although it is the only unread one, so the badge walk has to pass
    // both gifts to find it.
    ASSERT_EQ(system.MailDatas.back(), last);
    EXPECT_TRUE(system.UpdateMailTips());
    EXPECT_TRUE(system.HaveMailItemTips());
    last->MailRead(1);
    // With the last mail read and both gifts claimed, nothing needs attention.
    EXPECT_FALSE(system.UpdateMailTips());

    // The walk marks attachment-less mails claimed only up to the first that answers.
    auto unread = Mail(10, "[[1,1]]", 0, 1, 1);
    auto plainLater = Mail(11, "", 1, 0, 2);
    // The list is set directly because SetEmailInfo would already have marked the plain mail
    // claimed.
    system.MailDatas = {unread, plainLater};
    EXPECT_TRUE(system.UpdateMailTips());
    // The walk answered at the unread mail in front, so this one was not reached; once that mail
    // is read, the next walk gets here and marks it.
    EXPECT_EQ(plainLater->MailGetItems(), 0);
    unread->MailRead(1);
    EXPECT_FALSE(system.UpdateMailTips());
    EXPECT_EQ(plainLater->MailGetItems(), 1);

    system.MailDatas = {Mail(20, "", 1, 1)};
    // A read, claimed mail without attachments is the case that needs no warning.
    EXPECT_FALSE(system.HaveMailItemTips());
}

// The reply handlers reach the hub's mailbox through the registered hook and mark its very records.
TEST_P(EmailSystemUtcTest, TheRegisteredHookServesTheHubsMailbox) {
    InstallSocial();
    // The hook is fetched after the hub has its mailbox, and the mails are then sent through the
    // hook instead of to the mailbox directly.
    GameCenter::emailSystem = std::make_unique<EmailSystem>();
    auto hook = Hook<EmailHook>::Get();
    ASSERT_NE(hook, nullptr);
    hook->SetEmailInfo(List({Mail(1, "[[1,1]]"), Mail(2, "[[1,1]]"), Mail(3, "[[1,1]]")}));
    auto batch = std::make_shared<ResBatchGetMailItemsMessage>();
    // Mail 2 is left out of the batch, so its flag shows that only the named mails are marked.
    batch->MailId(std::vector<std::int64_t>{1, 3});
    ResBatchGetMailItemsHandler handler;
    handler.message(batch);
    handler.Action();
    EmailSystem* mailbox = CurrentEmailSystem();
    ASSERT_NE(mailbox, nullptr);
    EXPECT_EQ(mailbox->FindMail(1)->MailGetItems(), 1);
    EXPECT_EQ(mailbox->FindMail(2)->MailGetItems(), 0);
    EXPECT_EQ(mailbox->FindMail(3)->MailGetItems(), 1);
    // Mail 2 is still unclaimed and none of the three has been read, so the badge stays on.
    EXPECT_TRUE(AppHook<SocialHooks>::Current().UpdateMailTips());
    GameCenter::emailSystem.reset();
    // The hook outlives the mailbox and must answer with null once the hub has none, not reach for
    // the destroyed one.
    EXPECT_EQ(hook->FindMail(1), nullptr);
}

}  // namespace EmailSystem_test
