/*
 * Exercises the shared guild info form through the guild system, with tables, texts, message boxes
 * and outgoing messages supplied by the base fixture. A test sets up the player's state, shows a
 * guild through ShowIn or the hook, then reads the form's elements, the recorded boxes and the
 * list of sent message ids. The form outlives a single Show, so later shows in one test reuse its
 * rows, pictures and button states, and several tests depend on that. Message lists and boxes also
 * accumulate, so they are cleared wherever an exact sequence is expected.
 */
#include "guild/screens/UIGuildInfoForm.h"

#include <gtest/gtest.h>

#include "app/hooks/AppHook.h"
#include "app/hooks/GuildHooks.h"
#include "engine/objects/UiRect.h"
#include "guild/screens/UIGuildAchievementItemForm.h"
#include "protocol/guild/GuildHandlers.h"
#include "protocol/guild/GuildRecords.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "support/ProtocolTestSupport.h"
#include "support/guild/screens/GuildBrowseTestFixture.h"
#include "ui/tool/UITool.h"

namespace UIGuildInfoForm_test {

using guildtest::kSelf;

// Value is stored raw. Whether it prints as a plain number or as tenths of a percent depends on
// which record field receives it.
std::shared_ptr<GuildHonourRecordInfo> Holder(const std::string& player, std::int32_t value) {
    auto record = std::make_shared<GuildHonourRecordInfo>();
    record->Player(player);
    record->Value(value);
    return record;
}

// The name follows from the id, and the time is the key that orders the rows, so a test picks the
// expected order through this second argument.
std::shared_ptr<GuildAchievementInfo> Achievement(std::int64_t player, std::int64_t time) {
    auto face = std::make_shared<ShowInfo>();
    face->Name("p" + std::to_string(player));
    auto entry = std::make_shared<GuildAchievementInfo>();
    entry->PlayerId(player);
    entry->ShowInfo(face);
    entry->Time(time);
    return entry;
}

// The helpers read the form through the guild system instead of keeping their own pointer, so they
// follow whichever form is current.
class InfoTest : public guildbrowsetest::BrowseTest {
public:
    void SetUp() override {
        BrowseTest::SetUp();
        Texts({{"brul_暂无", "none"},
               {"brul_暂无公告", "no notice"},
               {"brul_公会界面_加入联盟", "join"},
               {"brul_公会界面_申请加入", "apply"},
               {"brul_公会解锁提示", "need {0}, have {1} of {2}"},
               {"brul_公会提示_成员离开", "leave {0}? wait {1} h, lock {2} h"}});
    }
    // Uses the same entry point as the screens, with hostA as the default container. Throwing on a
    // null form ends the test with a clear message instead of a null dereference in the checks
    // that follow.
    UIGuildInfoForm& Show(const std::shared_ptr<GuildInfo>& info, engine::SceneObject* host = nullptr) {
        auto form = UIGuildInfoForm::ShowIn((host != nullptr ? host : hostA)->GetTransform(), info);
        if (!form) throw std::runtime_error("the guild info form could not be made");
        return *form;
    }
    // Dereferences without a check, so a Show must have made the form first.
    UIGuildInfoForm& Form() { return *system().guildInfoForm; }
    std::string Record(UIGuildInfoForm::Record r) { return TextOf(Form().Records[r]); }
    // The edit button is hidden by scaling it to 0 and stays active, so its active flag would not
    // tell whether it can be seen.
    static float Scale(const engine::Ref<engine::Button>& b) { return b->GetTransform()->LocalScale().x; }
    // Returns ids in list order and skips inactive rows. Rows left over from a longer list stay in
    // achievementList, so its size alone does not say what is shown.
    std::vector<std::int64_t> ShownRows() {
        std::vector<std::int64_t> ids;
        for (const auto& row : Form().achievementList) {
            if (row->CurrentEntity()->ActiveSelf()) ids.push_back(row->playID);
        }
        return ids;
    }
};

TEST_F(InfoTest, TheRecordTextsAndTheIntroduction) {
    struct Case {
        std::int32_t rank;
        std::int32_t rate;
        std::string introduce;
        std::string rankText;
        std::string rateText;
        std::string introText;
    };
    // A highest rank of 999 prints the "none" text, while 12 prints as it is. Rates are cut down,
    // not rounded: 756 tenths gives 75% and 9 tenths gives 0%. An empty introduction falls back to
    // the "no notice" text.
    const Case cases[] = {
        {999, 756, "", "none", "Cy : 75%", "no notice"},
        {12, 9, "we fight", "12", "Cy : 0%", "we fight"},
        // A text that looks like a format is shown as it stands.
        {1, 1000, "{0}%", "1", "Cy : 100%", "{0}%"},
    };
    for (const Case& c : cases) {
        auto info = guildtest::Guild(50, 2);
        info->GuildRankHighest(c.rank);
        info->MoheWinRateHighest(Holder("Cy", c.rate));
        info->MoheAllWinMost(Holder("Al", 31));
        info->ContriHighest(Holder("Di", 4000));
        info->HonourGiftTimes(6);
        info->JinkuTotalGold(700);
        info->Introduce(c.introduce);
        Show(info);
        EXPECT_EQ(Record(UIGuildInfoForm::RankHistoryName), c.rankText) << c.rank;
        EXPECT_EQ(Record(UIGuildInfoForm::BoxWinRateName), c.rateText) << c.rate;
        EXPECT_EQ(TextOf(Form().GuildNoticeInfo), c.introText);
        EXPECT_EQ(Record(UIGuildInfoForm::BoxName), "Al : 31");
        EXPECT_EQ(Record(UIGuildInfoForm::ContributeName), "Di : 4000");
        EXPECT_EQ(Record(UIGuildInfoForm::TotalHonorName), "6");
        EXPECT_EQ(Record(UIGuildInfoForm::GoldNumName), "700");
        // A holder the server left out shows nothing.
        EXPECT_EQ(Record(UIGuildInfoForm::WeekWinName), "");
    }
}

// The guild is at level 5 but the pictures come from row 3, the last one, so the lookup is clamped
// while the printed number is not.
TEST_F(InfoTest, TheLevelAboveTheTableUsesTheLastRowsPicturesAndPrintsTheReceivedLevel) {
    auto info = guildtest::Guild(50, 2, 5);
    info->GuildBriefInfo()->Icon(3);
    info->GuildBriefInfo()->MemberNum(8);
    info->GuildBriefInfo()->MemberLimit(20);
    Show(info);
    EXPECT_EQ(SpriteOf(Form().GuildInfoIcon), "Sprites/UI/union/frame3");
    EXPECT_EQ(SpriteOf(Form().RankIcon), "Sprites/UI/union/badge3");
    EXPECT_EQ(SpriteOf(Form().GuildIcon), "Sprites/UI/union/icon3");
    EXPECT_EQ(TextOf(Form().GuildRank), "5");
    EXPECT_EQ(TextOf(Form().MemberNum), "8/20");

    // An empty level table leaves the pictures and still prints the level.
    SrcFactory::t_unionContainer = std::make_shared<guildbrowsetest::UnionPictures>(0);
    // The expected frame3 is left over from the first Show: without a row to read, the refresh
    // does not touch the picture. Only the printed level changes, from 5 to 2.
    Show(guildtest::Guild(51, 2, 2));
    EXPECT_EQ(SpriteOf(Form().GuildInfoIcon), "Sprites/UI/union/frame3");
    EXPECT_EQ(TextOf(Form().GuildRank), "2");
}

TEST_F(InfoTest, FiveAchievementsThenTwoRefreshTwoRowsNewestFirstAndHideTheRest) {
    auto five = guildtest::Guild(50, 2);
    for (std::int64_t p = 1; p <= 5; ++p) five->Achievements().push_back(Achievement(p, p * 1000));
    // A null entry must be skipped: the five real ones still give exactly five rows.
    five->Achievements().push_back(nullptr);
    Show(five);
    // Times run from 1000 to 5000 in the order of insertion, so newest first turns the list round.
    EXPECT_EQ(ShownRows(), (std::vector<std::int64_t>{5, 4, 3, 2, 1}));
    EXPECT_TRUE(ActiveOf(Form().Mid.TryGet()));
    EXPECT_EQ(Form().Bottom->GetTransform()->AsUiRect()->SizeDelta(), engine::Vector2(100, 200));
    EXPECT_EQ(Form().Mid->GetTransform()->AsUiRect()->SizeDelta().y, 380);

    auto two = guildtest::Guild(60, 2);
    two->Achievements() = {Achievement(8, 10), Achievement(9, 20)};
    Show(two);
    // The three surplus rows are deactivated but kept, ready for a guild with more achievements.
    EXPECT_EQ(Form().achievementList.size(), 5u);
    EXPECT_EQ(ShownRows(), (std::vector<std::int64_t>{9, 8}));

    // Without achievements the whole middle block is hidden, and the bottom block gets a lower
    // height and a new place for its face. The Show after it proves that hiding is undone.
    Show(guildtest::Guild(70, 2));
    EXPECT_FALSE(ActiveOf(Form().Mid.TryGet()));
    EXPECT_EQ(Form().Bottom->GetTransform()->AsUiRect()->SizeDelta(), engine::Vector2(100, 180));
    EXPECT_EQ(Form().InfoFace->GetTransform()->AsUiRect()->AnchoredPosition(), engine::Vector2(400, 65));
    Show(two);
    EXPECT_TRUE(ActiveOf(Form().Mid.TryGet()));
}

TEST_F(InfoTest, TheButtonsFollowThePlayersState) {
    struct Case {
        const char* name;
        bool inGuild;
        std::int64_t joinGuildID;
        std::int32_t job;
        bool applied;
        bool applications;
        // Expected.
        bool join;
        bool leave;
        float edit;
        bool hint;
        bool joinTip;
        std::int64_t joinGuildAfter;
    };
    // Leaving needs membership of the viewed guild, and editing also needs job 2 or 3: job 2 in
    // guild 77 gets neither. The tip needs waiting applications in the player's own guild, and an
    // ordinary member sees it too. The leader's row starts with guild id 0 and expects 50, because
    // showing the form also fills in the player's data.
    const Case cases[] = {
        {"outsider", false, 0, -1, false, false, true, false, 0, false, false, 0},
        {"outsider who applied", false, 0, -1, true, false, false, false, 0, true, false, 0},
        {"member of this guild", true, 50, 1, false, true, false, true, 0, false, true, 50},
        {"administrator of this guild", true, 50, 2, false, false, false, true, 1, false, false, 50},
        {"leader, own guild id still unknown", true, 0, 3, false, true, false, true, 1, false, true, 50},
        {"member of another guild", true, 77, 2, false, true, false, false, 0, false, false, 77},
    };
    system().myGuildInfo = guildtest::Guild(50, 2);
    for (const Case& c : cases) {
        Player::PlayerData->isJoinGuild = c.inGuild;
        Player::PlayerData->joinGuildID = c.joinGuildID;
        system().PlayerJob = c.job;
        // Each case sets every input again, since the player, the system and the form carry over
        // from the case before.
        system().AppliedIds() = c.applied ? std::vector<std::int64_t>{50} : std::vector<std::int64_t>{};
        system().ChangeGuildType(3, c.applications);
        Show(guildtest::Guild(50, 2));
        EXPECT_EQ(ActiveOf(Form().JoinBtn), c.join) << c.name;
        EXPECT_EQ(ActiveOf(Form().LeaveBtn), c.leave) << c.name;
        EXPECT_EQ(Scale(Form().NoticeBtn), c.edit) << c.name;
        EXPECT_EQ(Form().ApplyHint->Enabled(), c.hint) << c.name;
        EXPECT_EQ(ActiveOf(Form().JoinTip.TryGet()), c.joinTip) << c.name;
        EXPECT_EQ(Player::PlayerData->joinGuildID, c.joinGuildAfter) << c.name;
    }
}

TEST_F(InfoTest, AnApplicationShowsTheHintAtOnceAndOnTheNextShow) {
    Player::PlayerData->isJoinGuild = false;
    Show(guildtest::Guild(50, 2));
    ASSERT_TRUE(ActiveOf(Form().JoinBtn));
    Form().ApplyGuild();
    EXPECT_FALSE(ActiveOf(Form().JoinBtn));
    EXPECT_TRUE(Form().ApplyHint->Enabled());
    EXPECT_EQ(system().AppliedIds(), std::vector<std::int64_t>{50});
    // This is a new GuildInfo with the same id, so the hint must come from the remembered id and
    // not from the object applied to.
    Show(guildtest::Guild(50, 2));
    EXPECT_FALSE(ActiveOf(Form().JoinBtn));
    EXPECT_TRUE(Form().ApplyHint->Enabled());
}

TEST_F(InfoTest, AJoinAppliesWhenUnlockedAndExplainsTheUnlockOtherwise) {
    Player::PlayerData->isJoinGuild = false;
    auto locks = std::make_shared<guildtest::ButtonLockRows>();
    // The lock row points at function 5, whose row supplies the 30 that appears in the box text.
    locks->Row(LabourUnionSystem::kGuildButtonLockRow, {5});
    SrcFactory::t_buttonLockContainer = locks;
    auto functions = std::make_shared<guildtest::FunctionRows>();
    functions->Row(5, 1, 30);
    SrcFactory::t_functionContainer = functions;
    Show(guildtest::Guild(50, 2));
    // GuildLock returns true when the guild feature is unlocked, the reverse of what its name
    // suggests.
    ASSERT_FALSE(system().GuildLock());
    // A locked button is greyed with a material and a grey font but still takes taps, because the
    // tap is what explains the unlock condition.
    EXPECT_NE(Form().JoinBtnImage->material, nullptr);
    EXPECT_EQ(Form().JoinBtnInfo->color, engine::Color(UITool::GreyFont));
    Form().JoinBtn->onClick.Invoke();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "提示");
    EXPECT_EQ(boxes->boxes[0].text, "need 30, have 0 of 30");
    EXPECT_FALSE(boxes->boxes[0].isWarning);
    EXPECT_EQ(CountSent(136205), 0u);

    // Unlocked: a plain button, and the tap applies to the viewed guild.
    SrcFactory::t_buttonLockContainer.reset();
    Player::PlayerData->UnLockList = {LabourUnionSystem::kGuildUnlockButton};
    ASSERT_TRUE(system().GuildLock());
    Show(guildtest::Guild(50, 2));
    EXPECT_EQ(Form().JoinBtnImage->material, nullptr);
    EXPECT_EQ(Form().JoinBtnInfo->color, engine::Color::white);
    // Replaced after Show on purpose: the form still displays guild 50, yet the application must
    // carry the id in nowGuildInfo. 0x0102 goes out as eight bytes, highest first.
    system().nowGuildInfo = guildtest::Guild(0x0102, 2);
    Form().JoinBtn->onClick.Invoke();
    // Still the one box from the locked tap, so the unlocked tap opened none.
    EXPECT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(LastWire(136205), "00 00 00 00 00 00 01 02");
}

TEST_F(InfoTest, AMembersLeaveAsksFirstAndOkSendsTheQuitAndTheChallengeCancel) {
    // 28799 seconds is one second short of 8 hours and must print as 7, so the hours are cut down
    // to whole ones.
    globals->Row(LabourUnionSystem::kJoinCoolDownRow, 7 * 3600 + 3599);
    globals->Row(LabourUnionSystem::kRewardLockRow, 2 * 3600);
    Player::PlayerData->isJoinGuild = true;
    Player::PlayerData->joinGuildID = 50;
    system().PlayerJob = 1;
    auto info = guildtest::Guild(50, 2);
    // The name contains a placeholder itself. It has to survive as it stands, which fails if the
    // arguments are filled in one after another over the whole text.
    info->GuildBriefInfo()->GuildName("{1}Hall");
    Show(info);
    // Showing the form already sends requests, which would otherwise hide whether the tap sent
    // anything.
    sent.clear();
    Form().LeaveBtn->onClick.Invoke();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "brul_提示");
    EXPECT_EQ(boxes->boxes[0].text, "leave {1}Hall? wait 7 h, lock 2 h");
    EXPECT_EQ(boxes->boxes[0].mode, 2);
    EXPECT_TRUE(sent.empty());
    boxes->boxes[0].onOk.Invoke();
    // The order matters here: the quit goes first, then the challenge cancel.
    EXPECT_EQ(SentIds(), (std::vector<std::int32_t>{136204, 132204}));
    // PlayerId and TargetId are both the player's own id.
    EXPECT_EQ(LastWire(136204), "00 00 00 00 00 00 03 E8 00 00 00 00 00 00 03 E8");
}

// A leader's tap opens no box by itself. It sends a request, and the handler of the answer opens
// the box: an empty name gives the dissolve text, a real name the successor text.
TEST_F(InfoTest, ALeaderAsksForTheSuccessorAndTheAnswersOkLeaves) {
    Texts({{"brul_公会提示_解散公会", "dissolve {0}?"}, {"brul_公会提示_会长离开", "{1} leads {0}?"}});
    Player::PlayerData->isJoinGuild = true;
    Player::PlayerData->joinGuildID = 50;
    system().PlayerJob = 3;
    Show(guildtest::Guild(50, 2));
    for (const std::string successor : {"", "Bo"}) {
        sent.clear();
        boxes->boxes.clear();
        Form().LeaveBtn->onClick.Invoke();
        EXPECT_EQ(SentIds(), std::vector<std::int32_t>{136214});
        auto answer = std::make_shared<ResNewBossNameMessage>();
        answer->Name(successor);
        prototest::RunHandler<ResNewBossNameHandler>(answer);
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->boxes[0].text, successor.empty() ? "dissolve g50?" : "Bo leads g50?");
        boxes->boxes[0].onOk.Invoke();
        // The request is still first in the list because nothing was cleared after the tap.
        EXPECT_EQ(SentIds(), (std::vector<std::int32_t>{136214, 136204, 132204})) << successor;
    }
}

TEST_F(InfoTest, EveryHostGetsTheOneFormStretchedOverItsContainer) {
    GuildHooks& hooks = AppHook<GuildHooks>::Current();
    auto first = guildtest::Guild(50, 2);
    hooks.ShowGuildInfoForm(hostA->GetTransform(), first);
    ASSERT_TRUE(system().guildInfoForm);
    // This copy keeps the first form object alive to the end, so the later inequality compares two
    // live objects and cannot be upset by a reused address.
    const auto form = system().guildInfoForm;
    EXPECT_EQ(form->CurrentEntity()->GetTransform()->Parent(), hostA->GetTransform());
    EXPECT_EQ(system().nowGuildInfo, first);

    // Hiding and distorting the form first makes the checks below meaningful: the move to another
    // host must show it again and reset its scale.
    form->Hide();
    form->CurrentEntity()->GetTransform()->SetLocalScale(engine::Vector3(3, 2, 1));
    auto second = guildtest::Guild(60, 2);
    hooks.ShowGuildInfoForm(hostB->GetTransform(), second);
    EXPECT_EQ(system().guildInfoForm, form);
    engine::Transform* root = form->CurrentEntity()->GetTransform();
    EXPECT_EQ(root->Parent(), hostB->GetTransform());
    EXPECT_TRUE(form->IsShow());
    EXPECT_EQ(root->LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(root->AsUiRect()->AnchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(root->AsUiRect()->AnchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(root->AsUiRect()->AnchoredPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(system().nowGuildInfo, second);
    EXPECT_EQ(TextOf(form->GuildName), "g60");
    // Each refresh asks for the members of the guild shown.
    EXPECT_EQ(sent.back(), (guildtest::Sent{136210, 60}));

    // A host that goes away takes the form's objects with it: the form asks for nothing any more, and the
    // next host gets a new form.
    engine::SceneObject::Destroy(hostB);
    // Lets a frame pass so that the destruction takes effect before the event is sent.
    Frames(1);
    sent.clear();
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildInfoRefresh, second);
    EXPECT_TRUE(sent.empty());
    hostB = nullptr;
    hooks.ShowGuildInfoForm(hostA->GetTransform(), second);
    ASSERT_TRUE(system().guildInfoForm);
    EXPECT_NE(system().guildInfoForm, form);
    EXPECT_EQ(system().guildInfoForm->CurrentEntity()->GetTransform()->Parent(), hostA->GetTransform());
}

TEST_F(InfoTest, TheFormsOwnRefreshAndTheMemberCountFollowTheEvents) {
    Show(guildtest::Guild(50, 2));
    auto other = guildtest::Guild(61, 2);
    // The event carries the guild to show, so the form refreshes without a new ShowIn.
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildInfoRefresh, other);
    EXPECT_EQ(TextOf(Form().GuildName), "g61");

    system().nowGuildInfo = other;
    other->GuildBriefInfo()->MemberLimit(30);
    // The count comes from the length of the member list and the limit from the viewed guild: two
    // members and a limit of 30 give "2/30".
    system().guildMembersInfo = std::make_shared<std::vector<std::shared_ptr<GuildMemberInfo>>>(
        std::vector<std::shared_ptr<GuildMemberInfo>>{guildtest::Member(1), guildtest::Member(2)});
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildMembersCount);
    EXPECT_EQ(TextOf(Form().MemberNum), "2/30");

    // Other listeners may be registered for the same events, so the test compares counts before
    // and after and expects exactly one fewer of each.
    const std::size_t refresh = Handlers(UIEventDefine::UIGuildInfoRefresh);
    const std::size_t count = Handlers(UIEventDefine::UIGuildMembersCount);
    ASSERT_GE(refresh, 1u);
    ASSERT_GE(count, 1u);
    Form().Destroy();
    EXPECT_EQ(Handlers(UIEventDefine::UIGuildInfoRefresh), refresh - 1);
    EXPECT_EQ(Handlers(UIEventDefine::UIGuildMembersCount), count - 1);
}

}  // namespace UIGuildInfoForm_test
