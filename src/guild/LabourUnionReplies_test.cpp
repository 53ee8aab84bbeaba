/*
 * Hands server replies to the guild system one at a time and compares the outcome with exact
 * expected traces. Events, outgoing requests and screen calls go into one shared `log`, so the
 * order between them is checked as well as their presence; message boxes, request details and
 * console text are recorded apart in `boxes`, `sent` and `console`. A test first sets up the
 * system and player state, then clears the recorders so that setup leaves no trace, delivers a
 * reply and checks both the recorders and the state. Replies that carry a type and a result code
 * run from tables, whose rows share one system and therefore put back what an earlier row may have
 * changed.
 */
#include <gtest/gtest.h>

#include "guild/LabourUnionSystem.h"
#include "support/guild/GuildTestFixture.h"

namespace LabourUnionReplies_test {

using namespace guildtest;
using Lines = std::vector<std::string>;

// The base set-up runs first, then event watching is switched on, which gives the tests below
// their "event ..." lines in `log`. Requests and screen calls are written to the same `log`.
class LabourUnionRepliesTest : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        WatchEvents();
    }
};

// Runs result codes 1 to 17 against several operation types to show that such a code is dealt with
// before the type matters. Type 10 makes this visible: with result -1 it still hides and shows
// forms, as the next test's table says, yet with the codes here it must do nothing but report.
TEST_F(LabourUnionRepliesTest, EachFailureCodeShowsItsBoxLogsItsNameAndChangesNothing) {
    struct Case {
        std::int32_t result;
        const char* name;
        const char* box;  // empty: no box
    };
    const std::vector<Case> cases = {
        {1, "GUILD_ERROR_CANNOT_FIND", "brul_公会异常检测1_找不到该公会"},
        {2, "FAILED_HAVE_GUILD", ""},
        {3, "FAILED_DONT_HAVE_GUILD", "brul_公会异常检测3_不在公会中"},
        {4, "FAILED_TARGET_DOESNT_HAVE_GUILD", "brul_公会异常检测4_对方不在公会中"},
        {5, "FAILED_TARGET_HAVE_GUILD", "brul_公会异常检测5_对方已经在公会中"},
        {6, "GUILD_CREATE_FAILED_NAME_REPEAT", "brul_公会异常检测6_创建公会时公会名已经存在"},
        {7, "FAILED_NOT_IN_SAME_GUILD", "brul_公会异常检测7_和对方不在同一个公会中"},
        {8, "FAILED_PERMISSION_DENIED", "brul_公会异常检测8_权限不足"},
        {9, "FAILED_MEMBER_FULL", "brul_公会异常检测9_公会成员已满"},
        {10, "FAILED_COOL_DOWN", "brul_公会异常检测10_加入公会冷却中"},
        {11, "FAILED_MANAGER_FULL", "brul_公会异常检测11_管理员已满"},
        {12, "GUILD_ERROR_NO_THIS_TASK", "brul_公会异常检测12_没有这个任务"},
        {13, "FAILED_TASK_NOT_FINISHED", "brul_公会异常检测13_任务没有完成"},
        {14, "FAILED_CONTRIBUTE_NOT_ENOUGH", "brul_公会异常检测14_贡献不足"},
        {15, "FAILED_OVER_TIME", "brul_公会异常检测15_已超时"},
        {16, "FAILED_COST_NOT_ENOUGH", ""},  // no creation cost row
        {17, "", ""},
    };
    // The time must lie in the future. Code 10 replaces a past `canJoinTime` with now plus the
    // cool-down, as TheCoolDownTextShowsTheTimeLeft checks, and the comparison at the end of the
    // loop would then fail.
    system().canJoinTime = deviceMs + 60'000;  // a cool-down ahead: the cool-down text moves nothing
    system().PlayerJob = 2;
    for (const Case& c : cases) {
        // These types leave a trace when they get past the result code: 0 and 10 mark the player
        // as joined, 2 resets the membership, 6 removes a member and 7 sends requests. A code that
        // slipped through would therefore fail one of the checks below.
        for (const std::int32_t type : {0, 2, 6, 7, 10}) {
            SCOPED_TRACE(std::to_string(c.result) + " on type " + std::to_string(type));
            boxes->boxes.clear();
            log.clear();
            sent.clear();
            console->Clear();
            system().ResGuildsOperationResult(Operation(type, c.result));
            // `Logged` looks at the console text, not at `log`; that is why this can hold while
            // `log` must be empty a few lines down.
            EXPECT_TRUE(Logged(" ResGuildsOperationResult " + std::to_string(type)));
            if (*c.name != '\0') {
                EXPECT_TRUE(Logged(c.name));
            }
            // No texts are set up in this test, so the expected box text is the text key itself.
            // This holds for code 10 too, whose text otherwise has places for hours and minutes.
            EXPECT_EQ(BoxTexts(), *c.box ? Lines{c.box} : Lines{});
            for (const auto& box : boxes->boxes) {
                EXPECT_EQ(box.title, "brul_提示");
                EXPECT_TRUE(box.isWarning);
                EXPECT_EQ(box.mode, 1);
            }
            EXPECT_TRUE(log.empty()) << "no event, no form, no request";
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(system().PlayerJob, 2);
            EXPECT_EQ(system().canJoinTime, deviceMs + 60'000);
        }
    }
}

// Result 0 is success, and -1 stands for a failure outside the codes 1 to 17, so both reach the
// handling of the type itself. Several types act the same on both, for instance 5 and 10, while 6
// and 7 differ. Type 2 with result 0 is not in the table, because leaving resets much more state
// and has its own test further down.
TEST_F(LabourUnionRepliesTest, EachOperationTypeActsOnSuccessAndOnFailureAsItsRowSays) {
    struct Case {
        std::int32_t type;
        std::int32_t result;
        Lines steps;  // events, requests and screens, in order
        Lines boxes;
    };
    const std::vector<Case> cases = {
        {0, 0, {"search hidden"}, {}},
        {0, -1, {}, {"brul_创建公会失败"}},
        {1, 0, {"event 200188 hello"}, {}},
        {1, -1, {"event 200188 hello"}, {}},
        {2, -1, {}, {}},
        {3, 0, {"info ApplyGuild"}, {}},
        {3, -1, {"info ApplyGuild"}, {}},
        {4, 0, {}, {}},
        {5, 0, {"event 200158", "sent 136210"}, {}},
        {5, -1, {"event 200158", "sent 136210"}, {}},
        {6, 0, {"event 200151", "event 200158", "event 200159"}, {}},
        {6, -1, {"event 200158", "event 200159"}, {}},
        {7, 0, {"sent 136210", "sent 136213", "event 200158", "event 200159"}, {}},
        {7, -1, {}, {"该玩家已加入其他公会"}},
        {8, 0, {"event 200160"}, {}},
        {8, -1, {"event 200160"}, {}},
        {9, 0, {}, {}},
        {10, 0, {"info hidden", "search hidden", "home shown"}, {}},
        {10, -1, {"info hidden", "search hidden", "home shown"}, {}},
        {11, 0, {}, {}}, {12, -1, {}, {}}, {18, 0, {}, {}},
        {19, 0, {}, {"brul_公会荣誉之礼错误提示"}},
        {19, -1, {}, {"brul_公会荣誉之礼错误提示"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " with " + std::to_string(c.result));
        // The state is rebuilt for each row because rows change it: type 0 with 0 sets
        // `isJoinGuild`, and type 6 with 0 shortens the member list and resets `deletePlayer`.
        // Without this a row's outcome would depend on the rows before it.
        system().ChangeNotice = true;
        system().ChangeNoticeDes = "hello";
        system().nowGuildInfo = Guild(5, 77);
        system().guildInfoForm = Screen<RecordingInfo>();
        // In these tests a form is built with false where a "shown" line is expected and with the
        // default where a "hidden" line is. Type 10 needs both: the info form goes away and the
        // home form appears.
        system().labourUnionForm = Screen<RecordingHome>(false);
        system().RefreshMembers({Member(1), Member(2)});
        system().deletePlayer = 2;
        // Type 8 runs here without a task list and must still raise its event; the marking of
        // claimed tasks is tested separately with a filled list.
        system().weekTasks.reset();
        searchShowing = true;
        Player::PlayerData->isJoinGuild = false;
        // Clearing comes after the state is set up, since calls such as `RefreshMembers` may
        // themselves write to the log.
        log.clear();
        sent.clear();
        boxes->boxes.clear();
        system().ResGuildsOperationResult(Operation(c.type, c.result));
        EXPECT_EQ(log, c.steps);
        EXPECT_EQ(BoxTexts(), c.boxes);
        for (const auto& box : boxes->boxes) EXPECT_EQ(box.isWarning, c.type != 7) << "type 7's box is plain";
        // The step text in `log` holds just the request id, so the guild it was sent for is
        // checked here. It must be guild 5, the one set up in `nowGuildInfo`.
        for (const Sent& s : sent) {
            if (s.id == 136210) {
                EXPECT_EQ(s.guildId, 5);
            }
        }
        // Type 10 joins on either result, type 0 on success alone. Type 3 opens the application
        // but does not make the player a member, even with result 0.
        const bool joins = (c.type == 0 && c.result == 0) || c.type == 10;
        EXPECT_EQ(Player::PlayerData->isJoinGuild, joins);
        // The kick removes the chosen member locally: members 1 and 2 with `deletePlayer` 2 leave
        // one entry, and the choice goes back to 0. Types 5 and 7 send a request instead and leave
        // the list of two as it is.
        EXPECT_EQ(system().guildMembersInfo->size(), c.type == 6 && c.result == 0 ? 1u : 2u);
        EXPECT_EQ(system().deletePlayer, c.type == 6 && c.result == 0 ? 0 : 2);
    }
}

// A `deletePlayer` of 0 means that no member is chosen. Compared with the table's row for type 6
// and result 0, event 200151 is absent and the list keeps both members, while the two closing
// events are still raised.
TEST_F(LabourUnionRepliesTest, AKickWithoutAChosenMemberOnlyClosesThePanels) {
    system().RefreshMembers({Member(1), Member(2)});
    log.clear();
    system().deletePlayer = 0;
    system().ResGuildsOperationResult(Operation(6, 0));
    EXPECT_EQ(log, (Lines{"event 200158", "event 200159"}));
    EXPECT_EQ(system().guildMembersInfo->size(), 2u);
}

TEST_F(LabourUnionRepliesTest, ClaimingAWeekTaskMarksEveryTaskOfThatId) {
    auto task = [](std::int32_t id) {
        auto t = std::make_shared<GuildTaskInfo>();
        t->TaskId(id);
        return t;
    };
    system().weekTasks = std::make_shared<std::vector<std::shared_ptr<GuildTaskInfo>>>(
        std::vector<std::shared_ptr<GuildTaskInfo>>{task(4), task(5), task(4)});
    // This is a separate object that merely has the same id as two entries of the list, so the
    // marking has to compare ids and not pointers. It also must not stop at the first match: ids
    // 4, 5, 4 end up as 1, 0, 1.
    system().taskInfo = task(4);
    system().ResGuildsOperationResult(Operation(8, 0));
    const auto& tasks = *system().weekTasks;
    EXPECT_EQ((std::vector<std::int32_t>{tasks[0]->RewardGot(), tasks[1]->RewardGot(), tasks[2]->RewardGot()}),
              (std::vector<std::int32_t>{1, 0, 1}));
}

// Code 10 has two texts, chosen by `IsReceiveReward`: the wait before joining again, in hours and
// minutes, and the lock on rewards, in whole hours. The two rows are in seconds, 7,200 being 2
// hours and 86,400 being 24, while `canJoinTime` is in milliseconds.
TEST_F(LabourUnionRepliesTest, TheCoolDownTextShowsTheTimeLeft) {
    Texts({{"brul_公会异常检测10_加入公会冷却中", "{0} h {1} min"}, {"brul_联盟防刷机制惩罚", "{0} hours"}});
    globals->Row(LabourUnionSystem::kJoinCoolDownRow, 7'200);
    globals->Row(LabourUnionSystem::kRewardLockRow, 86'400);
    struct Case {
        const char* name;
        bool receiveReward;
        std::int64_t canJoinTime;
        Lines shown;  // either of two, by the seconds
        std::int64_t canJoinAfter;
    };
    const std::int64_t now = deviceMs;
    // The start of the cool-down is found by taking its 7,200 s off `canJoinTime`, and the lock
    // ends 86,400 s after that start. Here that gives serverTime + 3 * 3,600 + 1,200, so 12,000 s
    // remain, and whole hours cut this to "3 hours". Claims are measured against server time in
    // seconds, joins against the device clock in milliseconds.
    const std::int64_t lockBase = (serverTime - 86'400 + 7'200 + 3 * 3'600 + 1'200) * 1000;  // 3 h 20 min left
    const std::vector<Case> cases = {
        {"a join 30 minutes ahead", false, now + 30 * 60'000, {"0 h 30 min", "0 h 29 min"}, now + 30 * 60'000},
        {"a join in the past: the cool-down starts now", false, now - 5'000, {"2 h 0 min", "1 h 59 min"},
         now + 7'200'000},
        {"a claim under the lock: whole hours", true, lockBase, {"3 hours"}, lockBase},
        {"a claim after the lock: nothing", true, (serverTime - 86'400 + 7'200 - 1) * 1000, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes->boxes.clear();
        system().IsReceiveReward = c.receiveReward;
        system().canJoinTime = c.canJoinTime;
        // Type 3 would open the application on its own, but result 10 takes precedence and leads
        // to the cool-down text.
        system().ResGuildsOperationResult(Operation(3, 10));
        if (c.shown.empty()) {
            EXPECT_TRUE(boxes->boxes.empty());
        } else {
            ASSERT_EQ(boxes->boxes.size(), 1u);
            EXPECT_TRUE(boxes->boxes[0].text == c.shown.front() || boxes->boxes[0].text == c.shown.back())
                << boxes->boxes[0].text;
        }
        // A `canJoinAfter` of 0 means that the row makes no statement about the time. In the last
        // row the lock ended one second ago, so no box appears.
        if (c.canJoinAfter != 0) {
            EXPECT_EQ(system().canJoinTime, c.canJoinAfter);
        }
        // The flag serves one reply. It is dropped even when the lock has run out and nothing is
        // shown; otherwise the next join refusal would get the reward text.
        EXPECT_FALSE(system().IsReceiveReward);
    }
}

// The cost row is a JSON list of pairs of currency and amount, and the first pair alone decides.
// `[[13,500],[0,1]]` gives "500 diamonds" and ignores the second pair. Currency 0 is gold; another
// one such as 5, an empty list, unreadable text or an absent row all end without a box.
TEST_F(LabourUnionRepliesTest, TheCreationCostTextNamesTheFirstPairsCurrency) {
    Texts({{"brul_创建公会所需钻石不足", "{0} diamonds"}, {"brul_创建公会所需金币不足", "{0} gold"}});
    struct Case {
        const char* row;  // null: no row
        Lines shown;
    };
    for (const Case& c : {Case{"[[13,500],[0,1]]", {"500 diamonds"}}, Case{"[[0,70]]", {"70 gold"}},
                          Case{"[[5,100]]", {}}, Case{"[]", {}}, Case{"not json", {}}, Case{nullptr, {}}}) {
        SCOPED_TRACE(c.row ? c.row : "no row");
        // A new container is made for each case, because a row from the case before would
        // otherwise still be there for the null case. It then has to be put into the factory
        // again, which still holds the previous object.
        globals = std::make_shared<GlobalRows>();
        if (c.row) globals->Row(LabourUnionSystem::kCreateCostRow, 0, c.row);
        SrcFactory::t_globalContainer = globals;
        boxes->boxes.clear();
        system().ResGuildsOperationResult(Operation(0, 16));
        EXPECT_EQ(BoxTexts(), c.shown);
    }
}

// Follows a claim from list to request to reply. The success reply built here carries rewards but
// neither player nor entry id, so the system has to remember both from `ReqGuildHonorRewards`, and
// the event "200186 42 2" shows that it does.
TEST_F(LabourUnionRepliesTest, ClaimRepliesShowTheirOutcome) {
    auto reward = [](std::int64_t id, std::int64_t player) {
        auto r = std::make_shared<GuildAchievementInfo>();
        r->Id(id);
        r->PlayerId(player);
        r->CanGetTimes(3);
        return r;
    };
    auto list = std::make_shared<ResGuildHonourRewardsMessage>();
    list->HonourRewards({reward(1, 42), reward(2, 42)});
    system().GetGuildHonorList(list);
    // The key is the entry id followed directly by the player id: entry 1 of player 42 is "142",
    // and entry 2 is "242".
    ASSERT_TRUE(system().DicAchi.ContainsKey("142"));
    system().ReqGuildHonorRewards(42, 2);
    EXPECT_EQ(sent.back().id, 136217);

    auto failed = std::make_shared<ResGetHonourRewardMessage>();
    failed->Result(3);
    system().GetGuildHonorReward(failed);
    auto silent = std::make_shared<ResGetHonourRewardMessage>();
    silent->Result(19);
    system().GetGuildHonorReward(silent);
    auto taskFailed = std::make_shared<ResGuildTaskRewardMessage>();
    taskFailed->Result(1);
    system().GetGuildTaskReward(taskFailed);
    // Three failed replies leave two boxes, because result 19 is the quiet one.
    EXPECT_EQ(BoxTexts(), (Lines{"brul_领取奖励失败", "brul_领取奖励失败"}));
    EXPECT_EQ(system().DicAchi.Item("242")->Got(), 0) << "a failed claim changes nothing";

    log.clear();
    // No result is set, so the message's default value has to count as success. The task reply at
    // the end of this test relies on the same.
    auto ok = std::make_shared<ResGetHonourRewardMessage>();
    ok->Rewards({std::make_shared<Reward>()});
    system().GetGuildHonorReward(ok);
    EXPECT_EQ(boxes->rewards, (std::vector<std::size_t>{1}));
    EXPECT_TRUE(boxes->buffShown);
    EXPECT_EQ(system().DicAchi.Item("242")->Got(), 1);
    EXPECT_EQ(system().DicAchi.Item("242")->GotTimes(), 1);
    EXPECT_EQ(log, (Lines{"event 200186 42 2"}));

    // A newer list without the claimed entry: the popup, a warning, no entry changed, and still the event.
    auto newer = std::make_shared<ResGuildHonourRewardsMessage>();
    // The new list replaces the old one, so "242" is gone while the remembered claim still names
    // entry 2. The reply must cope with the failed lookup and must not mark entry 1 in its place.
    newer->HonourRewards({reward(1, 42)});
    system().GetGuildHonorList(newer);
    log.clear();
    console->Clear();
    system().GetGuildHonorReward(ok);
    // The popups are not cleared between the two successful replies, so this counts both.
    EXPECT_EQ(boxes->rewards.size(), 2u);
    EXPECT_TRUE(Logged("is no longer listed"));
    EXPECT_EQ(system().DicAchi.Item("142")->Got(), 0);
    EXPECT_EQ(log, (Lines{"event 200186 42 2"}));

    auto taskOk = std::make_shared<ResGuildTaskRewardMessage>();
    log.clear();
    system().GetGuildTaskReward(taskOk);
    EXPECT_EQ(log, (Lines{"event 200187"}));
}

// Entries are sorted by type. Type 0 is collected across replies, type 1 lasts until the next
// reply, and type 2 does not reach the list. The first reply brings A, C, B, D and the second E,
// so A and B stay, C gives way to E, and D never appears. The letters are just readable guild ids.
TEST_F(LabourUnionRepliesTest, InvitationsAccumulateAheadOfTheLastRepliesHits) {
    auto entry = [](std::int32_t type, std::int64_t guild) {
        auto e = std::make_shared<GuildSearchResultInfo>();
        e->Type(type);
        e->GuildBriefInfo(Guild(guild, 1)->GuildBriefInfo());
        return e;
    };
    auto first = std::make_shared<ResGuildsMessage>();
    first->Guilds({entry(0, 'A'), entry(1, 'C'), entry(0, 'B'), entry(2, 'D')});
    system().ResGuildsMsg(first);
    auto second = std::make_shared<ResGuildsMessage>();
    second->Guilds({entry(1, 'E')});
    system().ResGuildsMsg(second);
    std::vector<std::int64_t> shown;
    for (const auto& e : *searchList) shown.push_back(e->GuildBriefInfo()->GuildId());
    EXPECT_EQ(shown, (std::vector<std::int64_t>{'A', 'B', 'E'}));
    // Both must be the same list object, not equal copies: the search screen is handed the
    // system's own list.
    EXPECT_EQ(searchList, system().noCheckGuildInfo);
    EXPECT_EQ(system().guildInfo.size(), 1u);
}

TEST_F(LabourUnionRepliesTest, NewsGroupsBySendTimeInFirstArrivalOrder) {
    auto item = [](std::int64_t id, std::int32_t time) {
        auto i = std::make_shared<LampMessageInfo>();
        i->LampId(id);
        i->SendTime(time);
        return i;
    };
    auto msg = std::make_shared<ResGuildUpdatingsMessage>();
    msg->Updatings({item(1, 30), item(2, 10), item(3, 30), item(4, 20), item(5, 10)});
    system().GetGuildUpdatingsMessage(msg);
    // The times arrive as 30, 10, 30, 20, 10. Each is noted at its first appearance and is not
    // sorted, which gives 30, 10, 20. The items of one time keep their order of arrival, so time
    // 10 holds 2 and then 5.
    EXPECT_EQ(system().mMessInfoSendTimes, (std::vector<std::int32_t>{30, 10, 20}));
    std::vector<std::int64_t> group;
    for (const auto& i : *system().mDicMessageInfo.Item(10)) group.push_back(i->LampId());
    EXPECT_EQ(group, (std::vector<std::int64_t>{2, 5}));
    EXPECT_TRUE(log.empty());
}

// The job decides whether the player counts as being in a guild. Before one is set, the item turns
// on red point 6 without an event; with job 1 the same message raises event 200190.
TEST_F(LabourUnionRepliesTest, ANewsItemOutsideAGuildOnlySetsRedPointSix) {
    auto msg = std::make_shared<ResGuildUpdatingMessage>();
    msg->Info(std::make_shared<LampMessageInfo>());
    system().GuildUpdatingMessage(msg);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(system().GetGuildType(6));
    system().PlayerJob = 1;
    system().GuildUpdatingMessage(msg);
    EXPECT_EQ(log, (Lines{"event 200190"}));
}

TEST_F(LabourUnionRepliesTest, ThePlayersGuildInfoSetsTheStateAsksForTheMembersAndQueuesTheActions) {
    auto unionRows = std::make_shared<UnionRows>();
    // The table has five levels and the message reports level 9, so `GuildLv` is held at 5. Level
    // 2 in GuildDetailsDependOnWhoseGuildItIs passes unchanged.
    unionRows->Levels(5);
    SrcFactory::t_unionContainer = unionRows;
    system().labourUnionForm = Screen<RecordingHome>(false);
    system().ChangeGuildType(2, true);
    log.clear();
    auto msg = std::make_shared<ResPlayerGuildInfoMessage>();
    msg->Info(Guild(5, 77, 9));
    msg->Job(2);
    msg->DailyContribute(3);
    msg->WeeklyContribute(4);
    msg->TotalContribute(50);
    msg->CanJoinTime(123);
    auto action = std::make_shared<GuildActionInfo>();
    action->Type(3);
    action->Time(10);
    // The same action is put in twice on purpose. Both have to be queued, so nothing may filter
    // out duplicates.
    msg->ActionInfos({action, action});
    system().GetPlayerGuildInfo(msg);
    EXPECT_TRUE(Player::PlayerData->isJoinGuild);
    EXPECT_EQ(Player::PlayerData->joinGuildID, 5);
    // The daily and weekly contributions are each stored in two fields, which later replies reset
    // to different values; both have to be filled here.
    EXPECT_EQ((std::vector<std::int32_t>{system().PlayerJob, system().PlayerDailyContribute, system().DailyContribute,
                                         system().PlayerWeeklyContribute, system().WeeklyContribute,
                                         system().PlayerTotalContribute, system().GuildLv}),
              (std::vector<std::int32_t>{2, 3, 3, 4, 4, 50, 5}));
    EXPECT_EQ(system().canJoinTime, 123);
    EXPECT_EQ(system().myGuildInfo, msg->Info());
    EXPECT_EQ(system().PlayerGuildImsg, msg);
    EXPECT_EQ(log, (Lines{"sent 136210", "home honour tip on", "home task tip off"}));
    EXPECT_EQ(sent.back(), (Sent{136210, 5}));
    EXPECT_EQ(tips().HonorInfoList.size(), 2u);
}

// Guild id 0 means no guild. The job 3 in the message is then ignored in favour of -1 and no
// members are requested, but `canJoinTime` is still taken over. `isJoinGuild` keeps its earlier
// value, so after this reply it can be true while `joinGuildID` is 0.
TEST_F(LabourUnionRepliesTest, ThePlayersGuildInfoWithoutAGuildKeepsTheFlagAndTakesTheId) {
    Player::PlayerData->isJoinGuild = true;
    Player::PlayerData->joinGuildID = 5;
    auto msg = std::make_shared<ResPlayerGuildInfoMessage>();
    msg->Info(Guild(0, 77));
    msg->Job(3);
    msg->CanJoinTime(99);
    system().GetPlayerGuildInfo(msg);
    EXPECT_TRUE(Player::PlayerData->isJoinGuild);
    EXPECT_EQ(Player::PlayerData->joinGuildID, 0);
    EXPECT_EQ(system().PlayerJob, -1);
    EXPECT_EQ(system().canJoinTime, 99);
    EXPECT_TRUE(sent.empty());
    auto bare = std::make_shared<ResPlayerGuildInfoMessage>();
    Player::PlayerData->joinGuildID = 5;
    system().GetPlayerGuildInfo(bare);
    EXPECT_EQ(Player::PlayerData->joinGuildID, 0) << "a reply without its guild reads as no guild";
}

TEST_F(LabourUnionRepliesTest, GuildDetailsDependOnWhoseGuildItIs) {
    auto details = [](std::shared_ptr<GuildInfo> g) {
        auto m = std::make_shared<ResGuildInfoMessage>();
        m->Info(std::move(g));
        return m;
    };
    Player::PlayerData->isJoinGuild = true;
    Player::PlayerData->joinGuildID = 5;

    // The own guild as a member: while the job is unknown the player becomes a member.
    system().GetGuildInfo(details(Guild(5, 77, 2)));
    EXPECT_EQ(system().PlayerJob, 1);
    EXPECT_EQ(system().PlayerWeeklyContribute, 0);
    EXPECT_EQ(system().GuildLv, 2);
    EXPECT_EQ(system().myGuildInfo->GuildId(), 5);
    EXPECT_EQ(log, (Lines{"sent 136210", "event 200177 5"}));

    // Another guild: only the viewed guild and the event.
    log.clear();
    const auto own = system().myGuildInfo;
    system().GetGuildInfo(details(Guild(6, 77)));
    EXPECT_EQ(system().nowGuildInfo->GuildId(), 6);
    EXPECT_EQ(system().myGuildInfo, own);
    EXPECT_EQ(log, (Lines{"event 200177 6"}));

    // The own guild as its leader, opened from the lobby: the home form opens.
    system().PlayerJob = -1;
    system().guildTran = LabourUnionSystem::ShowGuildInfoTran::Labour;
    system().labourUnionForm = Screen<RecordingHome>(false);
    log.clear();
    system().GetGuildInfo(details(Guild(5, kSelf)));
    EXPECT_EQ(system().PlayerJob, 3);
    EXPECT_EQ(Player::PlayerData->guildIcon, 7);
    // With the lobby as the origin, the event comes first, the home form is refreshed before it is
    // shown, and the member request goes out last. In the first part the request came before the
    // event.
    EXPECT_EQ(log, (Lines{"event 200177 5", "home RefreshPlayerGuildInfo", "home shown", "sent 136210"}));

    // A guild without its brief info is dropped.
    log.clear();
    auto broken = std::make_shared<GuildInfo>();
    system().GetGuildInfo(details(broken));
    EXPECT_TRUE(log.empty());
    EXPECT_NE(system().nowGuildInfo, broken);
}

TEST_F(LabourUnionRepliesTest, BeingKickedRunsItsStepsInOrder) {
    Player::PlayerData->isJoinGuild = true;
    Player::PlayerData->joinGuildID = 5;
    Player::PlayerData->guildIcon = 3;
    system().guildInfoForm = Screen<RecordingInfo>();
    system().labourUnionForm = Screen<RecordingHome>();
    system().PlayerJob = 2;
    system().RefreshMembers({Member(1)});
    system().ChangeGuildType(6, true);
    // The null entry is there to make the history non-empty, so that the count of 0 below proves
    // it was cleared.
    social().m_guildChatHistory.Add(1, nullptr);
    auto action = std::make_shared<GuildActionInfo>();
    action->Type(3);
    tips().HonorInfoList.push_back(action);
    log.clear();
    auto kicked = std::make_shared<ResKickedMessage>();
    kicked->CanJoinTime(777);
    system().ResKickedMess(kicked);
    // The forms are hidden before the chat is cleared, and the request follows at the end. "home
    // ClearChatObj" comes from `ClearChatItems`, which also empties the social system's guild
    // messages.
    EXPECT_EQ(log, (Lines{"info hidden", "home hidden", "home ClearChatObj", "sent 132204"}));
    EXPECT_FALSE(Player::PlayerData->isJoinGuild);
    EXPECT_EQ(Player::PlayerData->joinGuildID, 0);
    EXPECT_EQ(Player::PlayerData->guildIcon, 0);
    EXPECT_EQ(system().PlayerJob, -1);
    EXPECT_EQ(system().PlayerWeeklyContribute, 0);
    EXPECT_EQ(system().guildMembersInfo, nullptr);
    EXPECT_EQ(social().m_guildChatHistory.Count(), 0);
    EXPECT_FALSE(system().GetDicGuildPointBool());
    // The red points are switched off but not removed: four entries remain and none of them is on.
    EXPECT_EQ(system().DicGuildPoint.Count(), 4);
    EXPECT_EQ(BoxTexts(), (Lines{"brul_踢出公会"}));
    EXPECT_EQ(system().canJoinTime, 777);
    EXPECT_TRUE(tips().HonorInfoList.empty());
}

// Leaving shares the clean-up of a kick but differs in its values: `PlayerWeeklyContribute`
// becomes -1 instead of 0, `canJoinTime` comes from the server clock instead of the message, and
// no request is sent.
TEST_F(LabourUnionRepliesTest, LeavingResetsTheStateAndStartsTheCoolDownAtServerTime) {
    Player::PlayerData->isJoinGuild = true;
    Player::PlayerData->joinGuildID = 5;
    system().guildInfoForm = Screen<RecordingInfo>();
    system().labourUnionForm = Screen<RecordingHome>();
    system().PlayerJob = 3;
    system().DailyContribute = 8;
    system().ChangeGuildType(1, true);
    auto action = std::make_shared<GuildActionInfo>();
    action->Type(1);
    tips().BehaviorInfoList.push_back(action);
    log.clear();
    system().ResGuildsOperationResult(Operation(2, 0));
    EXPECT_EQ(log, (Lines{"info hidden", "home hidden", "home ClearChatObj"}));
    EXPECT_TRUE(Logged("成功"));
    EXPECT_FALSE(Player::PlayerData->isJoinGuild);
    EXPECT_EQ(system().PlayerJob, -1);
    EXPECT_EQ(system().PlayerWeeklyContribute, -1);
    EXPECT_EQ(system().DailyContribute, 8) << "leaving keeps the reported contributions";
    // Server time is in seconds, hence the factor. The length of the cool-down is not added here;
    // the cool-down text adds it once it finds this value in the past.
    EXPECT_EQ(system().canJoinTime, serverTime * 1000);
    EXPECT_FALSE(system().GetDicGuildPointBool());
    EXPECT_TRUE(tips().BehaviorInfoList.empty());
    EXPECT_TRUE(sent.empty()) << "leaving sends nothing";
}

TEST_F(LabourUnionRepliesTest, SmallRepliesUpdateTheirFields) {
    auto reset = std::make_shared<ResContributeRefreshMessage>();
    system().PlayerWeeklyContribute = 9;
    system().WeeklyContribute = 9;
    system().DailyContribute = 4;
    reset->Type(2);
    system().ClearContributeRefresh(reset);
    // The two weekly fields part ways on this reset: the player's own goes to -1, the reported one
    // to 0.
    EXPECT_EQ(system().PlayerWeeklyContribute, -1);
    EXPECT_EQ(system().WeeklyContribute, 0);
    EXPECT_EQ(system().DailyContribute, 0);

    auto job = std::make_shared<ResJobChangedMessage>();
    job->Job(2);
    system().RefresJobChanged(job);
    EXPECT_EQ(system().LeaveJob, 2) << "no home form: the job waits for it";
    EXPECT_EQ(log, (Lines{"event 200189 2"}));
    EXPECT_TRUE(system().GetGuildType(6));

    system().AppliedIds({3, 4});
    system().RejectApply(3);
    // Id 8 was never applied for, and rejecting it must leave the list alone. Of 3 and 4, just 4
    // is left.
    system().RejectApply(8);
    EXPECT_EQ(system().AppliedIds(), (std::vector<std::int64_t>{4}));
    searchShowing = true;
    system().guildInfoForm = Screen<RecordingInfo>(false);
    log.clear();
    system().JoinGuild(12);
    // Joining one guild drops the remaining applications, here the 4 left over from the
    // rejections.
    EXPECT_TRUE(system().AppliedIds().empty());
    EXPECT_EQ(Player::PlayerData->joinGuildID, 12);
    EXPECT_TRUE(Player::PlayerData->isJoinGuild);
    EXPECT_EQ(log, (Lines{"search hidden", "info shown"}));

    auto points = std::make_shared<ResGuildRedPointMessage>();
    points->Position() = {1, 3};
    system().GetGuildRedPoint(points);
    EXPECT_TRUE(system().GetGuildType(1));
    EXPECT_TRUE(system().GetGuildType(3));
    EXPECT_FALSE(system().GetGuildType(2));

    Player::PlayerData->PlayerHonorList = {std::make_shared<GuildHonorInfo>(), std::make_shared<GuildHonorInfo>()};
    auto honour = std::make_shared<GuildHonorInfo>();
    honour->Type(2);
    honour->Value(40);
    system().RefreshHonor(honour);
    EXPECT_EQ(system().GetPlayerHonorValue(), 40);
    auto outside = std::make_shared<GuildHonorInfo>();
    // The list has two entries, so type 2 finds its place and type 9 does not. Such a value is
    // dropped and the list does not grow to fit it.
    outside->Type(9);
    system().RefreshHonor(outside);
    EXPECT_EQ(Player::PlayerData->PlayerHonorList.size(), 2u);
}

}  // namespace LabourUnionReplies_test
