/*
 * Checks the member row in two ways: its static text and sum helpers are called directly, and
 * whole rows are read back after the member form has filled them. The last-seen tests run under a
 * fake clock once per time zone, so their hour counts are exact. The row tests set up guild state,
 * open the form and compare texts, buttons and the recorded honour form calls.
 */
#include "guild/screens/UIGuildMemberItemForm.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/runtime/Clock.h"
#include "engine/runtime/RuntimeConfig.h"
#include "support/guild/screens/GuildMemberTestFixture.h"

namespace UIGuildMemberItemForm_test {

using guildmembertest::Applicant;
using guildmembertest::kBoss;
using guildmembertest::kSelf;
using guildmembertest::Member;

// 2026-01-01 20:00 UTC: already the next day in UTC+8, so a zone mistake shows.
std::chrono::system_clock::time_point Start() { return engine::FakeClock::DefaultStart() + std::chrono::hours(20); }

// Gives the start time in milliseconds since the Unix epoch, the unit OnlineText expects, so a
// case can subtract whole hours from it.
std::int64_t StartMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Start().time_since_epoch()).count();
}

class LastSeenTest : public guildmembertest::MemberTest, public ::testing::WithParamInterface<const char*> {
public:
    void Configure(engine::RuntimeConfig& config) override {
        // The 24 hour case sits exactly on a limit, so the test needs a clock it controls: with
        // real time running on, the span would pass one day and the text would change to "1 days
        // ago".
        config.clock = std::make_shared<engine::FakeClock>(Start());
        config.timeZone = GetParam();
    }
};

TEST_P(LastSeenTest, TheLastSeenTextCountsJustNowHoursAndThenDays) {
    Texts({{"brul_在线", "online"}, {"brul_离线", "offline"}, {"brul_刚刚", "just now"}, {"brul_小时前", " hours ago"},
           {"brul_{0}天前", "{0} days ago"}});
    constexpr std::int64_t kHour = 3600 * 1000;
    struct Case {
        std::int32_t online;
        std::int64_t lastActive;
        const char* text;
    };
    // The cases sit on both sides of each limit. Being online wins over a time 50 hours old, 2
    // hours is still just now while 3 is counted, and 24 hours stays in hours because the day test
    // is strict. 73 hours is three days and one hour, so it gives 3.
    const std::vector<Case> cases = {
        {1, StartMs() - 50 * kHour, "online"},
        {0, 0, "offline\njust now"},
        {0, StartMs() - 2 * kHour, "offline\njust now"},
        {0, StartMs() - 3 * kHour, "offline\n3 hours ago"},
        {0, StartMs() - 24 * kHour, "offline\n24 hours ago"},
        {0, StartMs() - 30 * kHour, "offline\n1 days ago"},
        {0, StartMs() - 73 * kHour, "offline\n3 days ago"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UIGuildMemberItemForm::OnlineText(c.online, c.lastActive), c.text);
    }

    // The online tab writes it into the row.
    auto member = Member(2002, 1);
    member->Info()->LastActiveTime(StartMs() - 3 * kHour);
    SetMembers({member});
    Open();
    form->ShowMembers(UIGuildMemberForm::Online);
    EXPECT_EQ(TextOf(Row(0).WeekContribution), "offline\n3 hours ago");
}

// In UTC the offset is zero, so a missing conversion to local time would go unnoticed. In
// Asia/Shanghai it would add 8 hours and turn the 2 hour case into "10 hours ago".
INSTANTIATE_TEST_SUITE_P(Zones, LastSeenTest, ::testing::Values("UTC", "Asia/Shanghai"));

class MemberRowTest : public guildmembertest::MemberTest {};

TEST_F(MemberRowTest, JobNamesAndTheHonourSum) {
    Texts({{"brul_公会身份_会长", "leader"}, {"brul_公会身份_管理员", "admin"}, {"brul_公会身份_成员", "member"}});
    std::vector<std::shared_ptr<GuildMemberInfo>> members;
    for (const std::int32_t job : {3, 2, 1, 0, 4}) members.push_back(Member(2000 + 10 * job + 1, job));
    SetMembers(members);
    Open();
    form->ShowMembers(UIGuildMemberForm::Honor);
    // Keyed by job, so the check does not depend on the order in which the honour tab sorts the
    // rows.
    std::map<std::int32_t, std::string> names;
    for (const auto& row : form->Rows()) names[row->playerJob] = TextOf(row->Position);
    EXPECT_EQ(names, (std::map<std::int32_t, std::string>{{0, ""}, {1, "member"}, {2, "admin"}, {3, "leader"}, {4, ""}}));

    std::vector<std::shared_ptr<GuildHonorInfo>> honors;
    for (const std::int32_t v : {4, 0, 7}) {
        honors.push_back(std::make_shared<GuildHonorInfo>());
        honors.back()->Value(v);
    }
    // A null entry must be skipped by the sum, which leaves 4 + 0 + 7 = 11.
    honors.push_back(nullptr);
    EXPECT_EQ(UIGuildMemberItemForm::HonorValue(honors), 11);
}

TEST_F(MemberRowTest, AnApplicantRowOffersActionsToTheBossAndToAnAdministratorOfAVettedGuild) {
    struct Case {
        std::int64_t boss;
        std::int32_t job, method;
        std::int64_t applicant;
        bool handle, other;
    };
    const std::vector<Case> cases = {
        {kSelf, 3, 2, 4001, true, false},  // the boss, any method
        {kSelf, 3, 1, kSelf, false, false},  // never on the player's own application
        {kBoss, 2, 1, 4001, true, true},
        {kBoss, 2, 2, 4001, false, false},
        {kBoss, 1, 1, 4001, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.job) + "/" + std::to_string(c.method));
        // The row reads the boss, the join method and the viewer's job while it is being filled,
        // so all three are set before RefreshJoinMembers runs.
        system().nowGuildInfo->GuildBriefInfo()->BossId(c.boss);
        SetJoinMethod(c.method);
        system().PlayerJob = c.job;
        SetApplicants({Applicant(c.applicant)});
        Open();
        form->nowBtnIndex = UIGuildMemberForm::WaitJoin;
        form->RefreshJoinMembers(system().WaitJoinMembers);
        EXPECT_EQ(ActiveOf(Row(0).HandleBtn), c.handle);
        EXPECT_EQ(EnabledOf(Row(0).OtherHandleBtn), c.other);
        EXPECT_FALSE(ActiveOf(Row(0).ManagerDeleteBtn));
        EXPECT_FALSE(EnabledOf(Row(0).Index));
    }
}

TEST_F(MemberRowTest, TheRowBackgroundOpensThePlayersHonourForm) {
    SetMembers({Member(2002, 1)});
    Open();
    Row(0).Btn->onClick.Invoke();
    // Expects exactly one entry, so a listener bound twice would fail here as well as a wrong id.
    EXPECT_EQ(honorForms, (std::vector<std::int64_t>{2002}));
}

}  // namespace UIGuildMemberItemForm_test
