/*
 * Exercises the member list on its own: sorting and row pooling, which buttons a job allows, the
 * two panels, the confirmations and the choice of the opening tab. The tests fill the guild
 * system's lists, open the form and press its real buttons, then look at the rows and at the
 * recorded requests. Message boxes are recorded as well, and a test answers one by invoking its
 * onOk. A change of PlayerJob or of the lists shows up after the next tab choice or refresh, so
 * the tests redraw after changing them.
 */
#include "guild/screens/UIGuildMemberForm.h"

#include <gtest/gtest.h>

#include "engine/objects/UiRect.h"
#include "support/guild/screens/GuildMemberTestFixture.h"
#include "ui/tool/UITool.h"

namespace UIGuildMemberForm_test {

using guildmembertest::Applicant;
using guildmembertest::Asked;
using guildmembertest::kBoss;
using guildmembertest::kSelf;
using guildmembertest::Member;
using Ids = std::vector<std::int64_t>;

// Adds nothing to the shared fixture; it just gives these tests a suite name of their own.
class MemberFormTest : public guildmembertest::MemberTest {};

// ---- tabs and rows ----

TEST_F(MemberFormTest, EachTabSortsTheSystemsOwnListByItsOrder) {
    // The three members are set up so that no single one leads every tab: the weekly values are 5,
    // 1 and 3, the totals 1, 9 and 3.
    auto a = Member(2001, 1);
    a->WeekContribute(5);
    a->TotalContribute(1);
    a->Honor() = {std::make_shared<GuildHonorInfo>()};
    a->Honor()[0]->Value(3);
    a->Info()->LastActiveTime(100);
    auto b = Member(2002, 1);
    b->WeekContribute(1);
    b->TotalContribute(9);
    // Two honours of value 1 make 2, less than the single 3 of member 2001. This member would come
    // first if honours were counted instead of added up.
    b->Honor() = {std::make_shared<GuildHonorInfo>(), std::make_shared<GuildHonorInfo>()};
    b->Honor()[0]->Value(1);
    b->Honor()[1]->Value(1);
    b->Info()->Online(1);
    auto c = Member(2003, 1);
    c->WeekContribute(3);
    c->TotalContribute(3);
    c->Honor() = {std::make_shared<GuildHonorInfo>()};
    c->Honor()[0]->Value(10);
    // Nobody but 2002 is online, so the online tab puts that member first and then the later
    // activity time, 5000 before 100.
    c->Info()->LastActiveTime(5000);
    SetMembers({a, b, c});
    Open();
    struct Case {
        std::int32_t tab;
        Ids order;
    };
    for (const Case& k : {Case{0, {2001, 2003, 2002}}, Case{1, {2002, 2003, 2001}}, Case{2, {2003, 2001, 2002}},
                          Case{3, {2002, 2003, 2001}}}) {
        SCOPED_TRACE(k.tab);
        form->ShowMembers(k.tab);
        EXPECT_EQ(ShownIds(), k.order);
        // The system's vector is checked as well as the rows, because RefreshMembers sorts the
        // shared list and not a copy.
        EXPECT_EQ((*system().guildMembersInfo)[0]->PlayerId(), k.order[0]) << "sorted in place";
    }
    EXPECT_EQ(TextOf(RowOf(2002).WeekContribution), "brul_在线") << "tab 3 shows the online text, not a value";
    // Back on the honour tab the same widget has to show a number again, here the 10 of member
    // 2003 in the first row.
    form->ShowMembers(2);
    EXPECT_EQ(TextOf(Row(0).WeekContribution), "10");
    EXPECT_EQ(SpriteOf(Row(0).WeekIcon), "Sprites/UI/union/union_honor");
}

TEST_F(MemberFormTest, PositionBadgesUseTheRankPicturesThenOneOrTwoDigits) {
    std::vector<std::shared_ptr<GuildMemberInfo>> members;
    for (std::int32_t i = 0; i < 12; ++i) {
        auto m = Member(3000 + i, 1);
        // Falling contributions, 100 down to 89, put member 3000 + i in row i, so a row index
        // leads directly to a position.
        m->WeekContribute(100 - i);
        members.push_back(m);
    }
    SetMembers(members);
    Open();
    struct Case {
        std::size_t row;
        const char* ones;
        bool tens;
        const char* tensSprite;
    };
    // The position is the row index plus one. Row 9 is position 10, drawn as ones digit 0 and tens
    // digit 1; row 11 is position 12, with 2 and 1. Row 4 is position 5 and needs a single digit.
    for (const Case& k : {Case{0, "Sprites/UI/Common/rank_first", false, ""},
                          Case{2, "Sprites/UI/Common/rank_third", false, ""},
                          Case{4, "Sprites/UI/Num/rank_5", false, ""},
                          Case{9, "Sprites/UI/Num/rank_0", true, "Sprites/UI/Num/rank_1"},
                          Case{11, "Sprites/UI/Num/rank_2", true, "Sprites/UI/Num/rank_1"}}) {
        SCOPED_TRACE(k.row);
        EXPECT_EQ(SpriteOf(Row(k.row).Index), k.ones);
        EXPECT_TRUE(EnabledOf(Row(k.row).Index));
        EXPECT_EQ(EnabledOf(Row(k.row).Index2), k.tens);
        // The second picture matters only where a tens digit is shown; for the other rows the case
        // leaves its name blank.
        if (k.tens) {
            EXPECT_EQ(SpriteOf(Row(k.row).Index2), k.tensSprite);
        }
    }
    form->ShowMembers(3);
    // Both rows had a badge on the tab before, row 9 even two digits, so this shows that pooled
    // rows are switched off and not merely left unset.
    EXPECT_FALSE(EnabledOf(Row(0).Index));
    EXPECT_FALSE(EnabledOf(Row(9).Index2)) << "the online tab shows no badge";
    EXPECT_EQ(form->Rows().size(), 12u);
}

TEST_F(MemberFormTest, AnEmptyListHidesEveryRowAndAsksAgainEachTimeATabIsChosen) {
    SetMembers({Member(2001, 1), Member(2002, 1)});
    Open();
    EXPECT_EQ(ShownIds().size(), 2u);
    // The system keeps its list object but the list is now empty, which ShowMembers treats like a
    // missing one.
    system().guildMembersInfo->clear();
    asked.clear();
    // Two tab choices have to give two requests: an unanswered first request does not hold back
    // the second.
    form->ShowMembers(1);
    form->ShowMembers(2);
    EXPECT_EQ(asked, (std::vector<Asked>{{136210, guildmembertest::kOwnGuild, 0}, {136210, guildmembertest::kOwnGuild, 0}}));
    EXPECT_EQ(ShownIds().size(), 2u) << "the rows stay until the list arrives";
    // Stands for the server's answer with an empty list. Only now may the old rows disappear.
    form->RefreshMembers(system().guildMembersInfo);
    EXPECT_TRUE(ShownIds().empty());
    EXPECT_EQ(form->Rows().size(), 2u) << "the pool only grows";
    form->RefreshMembers(nullptr);
    EXPECT_TRUE(ShownIds().empty());
}

// ---- who may act on a row ----

TEST_F(MemberFormTest, TheActionButtonsFollowThePlayersJobAndNeverTheLeaderOrThePlayer) {
    // One row for each kind of target: the leader, the player, another administrator and an
    // ordinary member.
    SetMembers({Member(kBoss, 3), Member(kSelf, 2), Member(2002, 2), Member(2003, 1)});
    struct Case {
        std::int32_t playerJob;
        std::int64_t row;
        bool handle, other, remove;
    };
    // A leader gets the action button on everyone but the leader's and the own row. An
    // administrator gets the remove button on ordinary members alone, not on the fellow
    // administrator 2002, and job 1 gets nothing.
    const std::vector<Case> cases = {
        {3, 2002, true, true, false},   {3, 2003, true, true, false},   {3, kBoss, false, false, false},
        {3, kSelf, false, false, false}, {2, 2003, false, false, true},  {2, 2002, false, false, false},
        {2, kBoss, false, false, false}, {2, kSelf, false, false, false}, {1, 2003, false, false, false},
    };
    Open();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.playerJob) + " on " + std::to_string(k.row));
        system().PlayerJob = k.playerJob;
        // The rows decide about their buttons when they are drawn, so the new job takes effect
        // with this redraw.
        form->ShowMembers(0);
        for (const auto& row : form->Rows()) {
            if (row->playerId != k.row) continue;
            EXPECT_EQ(ActiveOf(row->HandleBtn), k.handle);
            EXPECT_EQ(EnabledOf(row->OtherHandleBtn), k.other);
            EXPECT_EQ(ActiveOf(row->ManagerDeleteBtn), k.remove);
        }
    }
    // Another guild viewed: nothing for anybody.
    system().PlayerJob = 3;
    // The guild on view is now not the player's own, so even job 3 gives no rights over its rows.
    system().nowGuildInfo = guildtest::Guild(99, kBoss);
    form->ShowMembers(0);
    for (const auto& row : form->Rows()) EXPECT_FALSE(ActiveOf(row->HandleBtn)) << row->playerId;
}

// ---- panels ----

TEST_F(MemberFormTest, ASecondTapClosesThePanelAndATapOnAnotherRowMovesIt) {
    system().PlayerJob = 3;
    SetMembers({Member(2002, 2, "Ann"), Member(2003, 1, "Bob")});
    Open();
    UIGuildMemberItemForm& ann = RowOf(2002);
    UIGuildMemberItemForm& bob = RowOf(2003);
    ann.HandleBtn->onClick.Invoke();
    EXPECT_TRUE(form->isShowHandle);
    EXPECT_EQ(form->targetPlayerId, 2002);
    EXPECT_TRUE(ActiveOf(form->HandlePanelObj.TryGet()));
    EXPECT_TRUE(ann.isShowHandle);
    EXPECT_TRUE(form->isAdmin);

    // The panel is still open for Ann, so this tap takes the branch that closes it, runs her reset
    // and reopens it for Bob.
    bob.HandleBtn->onClick.Invoke();
    EXPECT_TRUE(form->isShowHandle);
    EXPECT_EQ(form->targetPlayerId, 2003);
    EXPECT_FALSE(ann.isShowHandle) << "the first row's arrow went back to rest";
    EXPECT_EQ(form->targetName, "Bob");
    EXPECT_FALSE(form->isAdmin);

    // The same row a second time: the id equals targetPlayerId and the method returns after
    // closing.
    bob.HandleBtn->onClick.Invoke();
    EXPECT_FALSE(form->isShowHandle);
    EXPECT_FALSE(bob.isShowHandle);
}

TEST_F(MemberFormTest, AnyTapWhileTheApplicantPanelIsOpenOnlyClosesIt) {
    system().PlayerJob = 3;
    // The player's job, the guild's leader and the join method together make the player an
    // approver here; with applicants waiting, the form then opens on their tab.
    system().nowGuildInfo->GuildBriefInfo()->BossId(kSelf);
    SetJoinMethod(1);
    SetApplicants({Applicant(4001), Applicant(4002)});
    Open();
    ASSERT_EQ(form->nowBtnIndex, UIGuildMemberForm::WaitJoin);
    Row(0).HandleBtn->onClick.Invoke();
    EXPECT_TRUE(form->isShowHandle);
    EXPECT_EQ(form->targetPlayerId, 4001);
    // Applicant 4002 is tapped while the panel of 4001 is open. A member row would take the panel
    // over at this point.
    Row(1).HandleBtn->onClick.Invoke();
    EXPECT_FALSE(form->isShowHandle);
    EXPECT_EQ(form->targetPlayerId, 4001) << "the second tap only closed the panel";
}

TEST_F(MemberFormTest, AcceptKeepsTheRowAndRefuseHidesIt) {
    system().PlayerJob = 3;
    system().nowGuildInfo->GuildBriefInfo()->BossId(kSelf);
    SetJoinMethod(1);
    SetApplicants({Applicant(4001), Applicant(4002)});
    Open();
    asked.clear();
    Row(0).HandleBtn->onClick.Invoke();
    form->AcceptBtn->onClick.Invoke();
    EXPECT_EQ(asked, (std::vector<Asked>{{136211, 4001, 1}}));
    // Accepting changes nothing on screen; the row waits for a new list from the server.
    EXPECT_EQ(ShownIds(), (Ids{4001, 4002}));
    // Needed before the next tap. With the panel still open that tap would merely close it, and
    // the refusal would go out for 4001 instead of 4002.
    form->CloseMembersHandle();
    Row(1).HandleBtn->onClick.Invoke();
    form->RefuseBtn->onClick.Invoke();
    EXPECT_EQ(asked.back(), (Asked{136211, 4002, 0}));
    EXPECT_EQ(ShownIds(), (Ids{4001}));
}

TEST_F(MemberFormTest, TheConfirmationsSendTheJobsAndTheRemoval) {
    Texts({{"brul_公会成员管理_设为会长", "{0} leads?"},
           {"brul_公会成员管理_设为成员", "{0} member?"},
           {"brul_公会成员管理_设为管理员", "{0} admin?"},
           {"brul_公会成员管理_删除玩家", "remove {0}?"}});
    system().PlayerJob = 3;
    // The name contains a placeholder on purpose. If it were used as a format, the "{0}" inside it
    // would be replaced and the expected text would not match.
    SetMembers({Member(2002, 2, "Ann {0}"), Member(2003, 1, "Bob")});
    Open();
    struct Case {
        std::int64_t row;
        // A pointer to member lets each case name its button before any particular form is
        // involved.
        engine::Ref<engine::Button> UIGuildMemberForm::*button;
        const char* text;
        Asked sent;
    };
    const std::vector<Case> cases = {
        {2002, &UIGuildMemberForm::SetChairmanBtn, "Ann {0} leads?", {136208, 2002, 3}},
        {2002, &UIGuildMemberForm::SetAdminBtn, "Ann {0} member?", {136208, 2002, 1}},
        {2003, &UIGuildMemberForm::SetAdminBtn, "Bob admin?", {136208, 2003, 2}},
        {2003, &UIGuildMemberForm::DeleteMemberBtn, "remove Bob?", {136204, 2003, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        boxes->boxes.clear();
        asked.clear();
        // The second case taps row 2002 again. Without closing first, that tap would count as a
        // second tap and close the panel instead of opening it.
        form->CloseMembersHandle();
        RowOf(k.row).HandleBtn->onClick.Invoke();
        (form.get()->*k.button)->onClick.Invoke();
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->boxes[0].text, k.text);
        EXPECT_EQ(boxes->boxes[0].mode, 2);
        // The request must come from the OK callback, not from the button itself.
        EXPECT_TRUE(asked.empty()) << "nothing is sent before OK";
        boxes->boxes[0].onOk.Invoke();
        EXPECT_EQ(asked, (std::vector<Asked>{k.sent}));
    }
    // The job changes do not touch this field; it holds the target of the last case, the one
    // removal.
    EXPECT_EQ(system().deletePlayer, 2003);
}

TEST_F(MemberFormTest, AnAdministratorsRemoveButtonAsksWithThatRowsName) {
    Texts({{"brul_公会成员管理_删除玩家", "remove {0}?"}});
    system().PlayerJob = 2;
    SetMembers({Member(2002, 1, "Cid"), Member(2003, 1, "Dee")});
    Open();
    // The action panel is never opened in this test, so the name in the text can only have come
    // from the row that ManagerDeleteMember finds.
    RowOf(2003).ManagerDeleteBtn->onClick.Invoke();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "remove Dee?");
    boxes->boxes[0].onOk.Invoke();
    EXPECT_EQ(asked.back(), (Asked{136204, 2003, 0}));
    EXPECT_EQ(system().deletePlayer, 2003);
}

// ---- the applicant tab ----

TEST_F(MemberFormTest, TheApplicantTabOpensForAnApproverWithApplicantsAndIsGreyForOthers) {
    struct Case {
        std::int32_t job, method;
        bool redPoint;
        std::int32_t tab;
        bool usable;
    };
    // The pairs separate the two questions. Job 3 with no red point may use the tab but starts on
    // tab 0, as nothing is pending. The last two cases have the red point set and still get a grey
    // tab and tab 0, because the player may not approve.
    for (const Case& k : {Case{2, 1, true, 4, true}, Case{3, 2, false, 0, true}, Case{2, 2, true, 0, false},
                          Case{1, 1, true, 0, false}}) {
        SCOPED_TRACE(std::to_string(k.job) + "/" + std::to_string(k.method));
        system().PlayerJob = k.job;
        SetJoinMethod(k.method);
        system().ChangeGuildType(3, k.redPoint);
        // With the list empty, the red point alone decides whether anything is pending.
        SetApplicants({});
        // A form that still exists would simply be shown again. Destroying and dropping it makes
        // each case go through the first opening.
        if (form) form->Destroy();
        form.reset();
        Open();
        EXPECT_EQ(form->nowBtnIndex, k.tab);
        EXPECT_EQ(form->WaitJoinBtn->interactable, k.usable);
        EXPECT_EQ(form->BtnSprites[4]->material == UITool::DisColor(), !k.usable);
        if (k.tab == 4) {
            EXPECT_FALSE(system().GetGuildType(3)) << "opening the applicants clears red point 3";
        }
    }
}

TEST_F(MemberFormTest, AMemberListArrivingOnTheApplicantTabDrawsMembersWithoutBadgeOrValue) {
    system().PlayerJob = 2;
    SetJoinMethod(1);
    SetApplicants({Applicant(4001)});
    Open();
    ASSERT_EQ(form->nowBtnIndex, UIGuildMemberForm::WaitJoin);
    // RefreshMembers, unlike RefreshJoinMembers, does not check the tab, so a late member list
    // replaces the applicants. nowBtnIndex is still WaitJoin, which has no sort order, and the
    // rows then show neither badge nor value.
    SetMembers({Member(2002, 1), Member(2003, 1)});
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshGuildMembers, system().guildMembersInfo);
    EXPECT_EQ(ShownIds().size(), 2u);
    EXPECT_FALSE(EnabledOf(Row(0).Index));
    EXPECT_FALSE(Row(0).WeekContribution->Enabled());
}

TEST_F(MemberFormTest, TheBackKeyTellsTheHostsAndTheCloseButtonDoesNot) {
    Open();
    std::vector<int> counts;
    const Callback<> counter([&counts] { counts.push_back(1); });
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIGuildMembersCount, counter);
    // The close button switches the object off directly, so the form counts as not shown although
    // OnHide has not run.
    form->CloseBtn->onClick.Invoke();
    EXPECT_FALSE(form->IsShow());
    EXPECT_TRUE(counts.empty());
    form->Show();
    // Hide is the path the back key takes; it runs OnHide, which sends the single broadcast
    // counted here.
    form->Hide();
    EXPECT_EQ(counts.size(), 1u);
    // The callback refers to the local vector, and the event manager lives on after the test, so
    // it has to be taken out before the vector goes.
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIGuildMembersCount, counter);
}

}  // namespace UIGuildMemberForm_test
