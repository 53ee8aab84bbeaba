// The member list inside its two hosts, the guild home form and the guild info form: the home form's red
// dots, two member lists alive at once, and a host's destruction taking the list's handlers with it.

#include <gtest/gtest.h>

#include "engine/objects/SceneObject.h"
#include "guild/screens/UIGuildInfoForm.h"
#include "guild/screens/UIGuildMemberForm.h"
#include "guild/screens/UIGuildMemberItemForm.h"
#include "support/guild/screens/GuildHomeTestFixture.h"

namespace UIGuildMemberFormHosts_test {

using guildtest::kSelf;
// These two dots on the home form belong to different red points, which is why the first test
// watches both.
constexpr const char* kTaskTip = "LabourUnionMask/Left/ButtonGroup/UnionTaskBtn/UnionTaskTip";
constexpr const char* kJoinTip = "LabourUnionMask/Center/UnionMember/JoinTip";

// Contributions are left unset, so members made here tie on them and their order comes from the
// tie-break.
std::shared_ptr<GuildMemberInfo> Member(std::int64_t id, std::int32_t job, const std::string& name) {
    auto face = std::make_shared<ShowInfo>();
    face->Name(name);
    auto member = std::make_shared<GuildMemberInfo>();
    member->PlayerId(id);
    member->Job(job);
    member->Info(face);
    return member;
}

class HostsTest : public guildhometest::GuildHomeTest {
public:
    void SetUp() override {
        GuildHomeTest::SetUp();
        // The job and the guild's BossId are set together so that the player is the leader on both
        // counts and the rows offer their action button.
        system().PlayerJob = 3;
        system().myGuildInfo->GuildBriefInfo()->BossId(kSelf);
        // Records job changes alone; every other message is swallowed here without a trace.
        LabourUnionSystem::SendHook = [this](const Message& m) {
            if (auto* r = dynamic_cast<const ReqChangeJobMessage*>(&m)) jobs.emplace_back(r->PlayerId(), r->Job());
        };
    }
    // Opens the list the way a player does, by a click on the home form. It throws because
    // GoogleTest's ASSERT macros cannot be used in a function that returns a value.
    UIGuildMemberForm& HomeMembers() {
        Home();
        system().Open();
        Click("LabourUnionMask/Center/UnionMember");
        if (!Home().guildMemberForm) throw std::runtime_error("the home form made no member list");
        return *Home().guildMemberForm;
    }
    static std::size_t Handlers(UIEventDefine key) { return EventManager::Instance().HandlerCount(engine::EnumValue(key)); }

    std::vector<std::pair<std::int64_t, std::int32_t>> jobs;
};

TEST_F(HostsTest, TheApplicantTabClearsRedPointThreeAndTheJoinTipButLeavesTheTaskTip) {
    system().myGuildInfo->GuildBriefInfo()->JoinMethod(1);
    // Both red points are switched on, so the test can tell clearing number 3 apart from clearing
    // everything.
    system().ChangeGuildType(1, true);
    system().ChangeGuildType(3, true);
    Home();
    system().Open();
    ASSERT_TRUE(At(kTaskTip)->ActiveSelf());
    // Switched on by hand, so that finding it off below proves the applicant tab hid it.
    At(kJoinTip)->SetActive(true);
    UIGuildMemberForm& members = HomeMembers();
    EXPECT_EQ(members.nowBtnIndex, UIGuildMemberForm::WaitJoin);
    EXPECT_FALSE(system().GetGuildType(3));
    EXPECT_FALSE(At(kJoinTip)->ActiveSelf());
    EXPECT_TRUE(At(kTaskTip)->ActiveSelf()) << "the week-task dot is red point 1's";

    // Closing sets the dot from red point 3 again.
    system().ChangeGuildType(3, true);
    // The point was set again while the list was open, as a new applicant would do, and closing
    // has to carry that to the dot.
    members.CloseBtn->onClick.Invoke();
    EXPECT_TRUE(At(kJoinTip)->ActiveSelf());
}

TEST_F(HostsTest, WithTwoMemberListsARowActsOnItsOwnListOnly) {
    system().guildMembersInfo = std::make_shared<std::vector<std::shared_ptr<GuildMemberInfo>>>(
        std::vector<std::shared_ptr<GuildMemberInfo>>{Member(2002, 2, "Ann"), Member(2003, 1, "Bob")});
    UIGuildMemberForm& home = HomeMembers();
    engine::SceneObject* host = engine::SceneObject::CreateUi("Host");
    auto info = UIGuildInfoForm::ShowIn(host->GetTransform(), system().myGuildInfo);
    ASSERT_NE(info, nullptr);
    info->ShowMembers();
    ASSERT_NE(info->guildMemberForm, nullptr);
    UIGuildMemberForm& other = *info->guildMemberForm;
    ASSERT_NE(&other, &home);

    // The home list's administrator row, tapped after the other list was made: its form is asked.
    // Equal contributions: the larger player id first, so Bob (2003) leads and Ann (2002) follows.
    UIGuildMemberItemForm& ann = *home.Rows().at(1);
    ASSERT_EQ(ann.playerId, 2002);
    // Leaves Bob as the other list's target. If Ann's row acted on the list made last, the home
    // list would not have her name and job below.
    other.Rows().at(0)->HandleBtn->onClick.Invoke();  // the other list's panel on Bob
    other.CloseMembersHandle();
    ann.HandleBtn->onClick.Invoke();
    EXPECT_TRUE(home.isAdmin);
    EXPECT_EQ(home.targetName, "Ann");
    home.SetAdminBtn->onClick.Invoke();
    ASSERT_FALSE(boxes->boxes.empty());
    boxes->boxes.back().onOk.Invoke();
    // Ann is an administrator (job 2), so the toggle asks for job 1. Comparing the whole vector
    // also shows that the second list sent no request of its own.
    EXPECT_EQ(jobs, (std::vector<std::pair<std::int64_t, std::int32_t>>{{2002, 1}}));
    info->Destroy();
}

TEST_F(HostsTest, DestroyingAHostLeavesNoneOfItsMemberListsHandlers) {
    const std::vector<UIEventDefine> events = {UIEventDefine::UIRefreshGuildMembers, UIEventDefine::UIGuildMemberHandlePanel,
                                               UIEventDefine::UIGuildWaitJoinMemberPanel, UIEventDefine::UIGuildDeleteMember,
                                               UIEventDefine::UIRefreshGuildJoinMembers, UIEventDefine::UIGuildMemersCloseHandle};
    // Two snapshots are needed because the home form may register handlers for the same events:
    // withHome is the base for the one the list adds, before is what must remain once the host is
    // gone.
    std::vector<std::size_t> before;
    for (UIEventDefine e : events) before.push_back(Handlers(e));
    Home();
    std::vector<std::size_t> withHome;
    for (UIEventDefine e : events) withHome.push_back(Handlers(e));
    HomeMembers();
    for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(Handlers(events[i]), withHome[i] + 1) << i;
    system().labourUnionForm->Destroy();
    // Destroy comes first so that the handlers are removed by the teardown; the reset then drops
    // the system's own pointer to the form.
    system().labourUnionForm.reset();
    for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(Handlers(events[i]), before[i]) << i;
    // A broadcast after the host is gone reaches nobody.
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildMemersCloseHandle);
}

}  // namespace UIGuildMemberFormHosts_test
