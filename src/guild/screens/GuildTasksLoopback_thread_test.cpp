// The guild's week tasks and honour gifts against the local game server's guild model on loopback: the
// screens ask on the real link, the model answers with its tasks and gifts and grants or refuses each
// claim, and the answers come back through the protocol's handlers and the guild system into the slots
// and rows. The clock the screens read is the test's own.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/player/Player.h"
#include "guild/screens/UIGuildContributionPanel.h"
#include "guild/screens/UIGuildWeekTaskRewardForm.h"
#include "net/MessageCatalogue.h"
#include "protocol/Protocol.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "protocol/records/RewardRecords.h"
#include "support/GuildPeer.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackLink.h"
#include "support/guild/screens/WeekTaskTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace GuildTasksLoopback_thread_test {

using guildtest::kSelf;
using weektasktest::Task;
constexpr std::int64_t kLeader = 2000;
constexpr std::int64_t kGuild = 77;
constexpr std::int64_t kClaimSeconds = 100'000;  // how long an honour gift stays claimable

std::shared_ptr<Reward> Gold(std::int32_t number) {
    auto reward = std::make_shared<Reward>();
    reward->RewardType(RewardType::Gold);
    reward->RewardNumber(number);
    return reward;
}

class GuildTasksLoopbackTest : public weektasktest::WeekTaskTest {
protected:
    void SetUp() override {
        WeekTaskTest::SetUp();
        globals->Row(76, static_cast<std::int32_t>(kClaimSeconds));
        honours = std::make_shared<weektasktest::HonorRows>();
        SrcFactory::t_honorShowContainer = honours;
        honours->Row(2, {{37, 7}}, 5);
        boxes_->Row(7, 3);
        Texts({{"brul_公会周任务_解锁条件", "unlocks at {0}"},
               {"brul_公会周任务_解锁后显示", "coming"},
               {"brul_公会周任务_贡献不足提示", "need {0}"},
               {"brul_联盟防刷机制惩罚", "locked {0}h"},
               {"brul_联盟荣耀之礼_剩余可领取次数", "{0}/{1} left"}});

        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        peer = std::make_unique<GuildPeer>(*server, kSelf);
        GuildPeer::Guild owls;
        owls.name = "Owls";
        owls.level = 2;  // three slots open
        owls.members = {{kLeader, 3}, {kSelf, 1}};
        peer->AddGuild(kGuild, owls);
        ASSERT_TRUE(link.Connect(*server, catalogue));
        LabourUnionSystem::SendHook = [this](const Message& m) { link.net.SendMessage(m, m.GetId()); };
        SocialSystem::SendHook = [this](const Message& m) { link.net.SendMessage(m, m.GetId()); };
        peer->Attach(kSelf, 1);
        WatchEvents();
    }

    void TearDown() override {
        link.Close();
        // The server first: its connection threads, which run the model's answers, end with it.
        server.reset();
        peer.reset();
        Player::GoldIncomeRatio = 0;
        SrcFactory::t_honorShowContainer.reset();
        WeekTaskTest::TearDown();
    }

    bool Pump(const std::function<bool()>& done) { return link.Pump(done); }

    // As a player does it: the home screen shown, which asks for the tasks, and once the model has answered,
    // the week-task screen opened from its task button.
    UIGuildWeekTaskForm& OpenWithTasks() {
        system().weekTasks.reset();
        Home().Show();
        EXPECT_TRUE(Pump([&] { return system().weekTasks != nullptr; }));
        Click("LabourUnionMask/Left/ButtonGroup/UnionTaskBtn");
        UIGuildWeekTaskForm* form = UIGuildWeekTaskForm::Instance.Get();
        if (form == nullptr) throw std::runtime_error("the week-task screen did not open");
        return *form;
    }
    // A slot of the open screen; unlike the fixture's Slot it does not open the screen again, which would
    // ask the model for its tasks once more.
    UIGuildWeekTaskItemForm& Item(int i) {
        UIGuildWeekTaskForm* form = UIGuildWeekTaskForm::Instance.Get();
        if (form == nullptr) throw std::runtime_error("the week-task screen is not open");
        return *form->taskItems.at(static_cast<std::size_t>(i));
    }
    // The server's word on the player's guild, with its contribution and the end of its reward lock.
    void ServerSays(std::int32_t weeklyContribute, std::int64_t lockSeconds) {
        ResPlayerGuildInfoMessage info;
        info.Info(peer->Info(kGuild));
        info.Job(1);
        info.WeeklyContribute(weeklyContribute);
        info.CanJoinTime(lockSeconds * 1000);
        ASSERT_TRUE(peer->Push(info));
        ASSERT_TRUE(Pump([&] { return system().WeeklyContribute == weeklyContribute && system().canJoinTime == lockSeconds * 1000; }));
    }
    int Logged(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
    // An honour gift earned `ago` seconds before now by player id × 10.
    std::shared_ptr<GuildAchievementInfo> Gift(std::int64_t id, std::int64_t ago, std::int32_t got, std::int32_t gotTimes) {
        auto entry = std::make_shared<GuildAchievementInfo>();
        entry->Id(id);
        entry->PlayerId(id * 10);
        entry->Achievement(2);
        entry->Time((serverTime - ago) * 1000);
        entry->Got(got);
        entry->CanGetTimes(5);
        entry->GotTimes(gotTimes);
        return entry;
    }
    std::vector<UIGuildRewardItem*> Rows() {
        std::vector<UIGuildRewardItem*> rows;
        if (UIGuildContributionPanel* panel = Home().contributionPanel.TryGet()) {
            for (const auto& row : panel->ListReward) rows.push_back(row.TryGet());
        }
        return rows;
    }

    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
    std::unique_ptr<GuildPeer> peer;
    loopbacklink::LoopbackLink link;
    std::shared_ptr<weektasktest::HonorRows> honours;
};

TEST_F(GuildTasksLoopbackTest, TheModelsTasksFillTheSlotsAndAGrantedClaimShowsItsSplit) {
    tasks->Row(11, 1, {0, 1000}, {37, 7});
    tasks->Row(12, 1, {0, 50}, {0, 80});
    peer->SetWeekTasks({Task(11, 5, 5), Task(12, 2, 5)}, 125, 30);
    peer->SetClaimRewards({Gold(1358)});
    Player::GoldIncomeRatio = 10;

    UIGuildWeekTaskForm& form = OpenWithTasks();
    ASSERT_TRUE(server->WaitForRequest(ReqGuildTasksMessage::ID).has_value());
    // Level 2 opens three slots for two tasks; the first levels opening four and five slots are 3 and 5.
    EXPECT_EQ(Item(1).mInfo->TaskId(), 12);
    EXPECT_TRUE(Active(Item(1).GoToObj));
    EXPECT_EQ(TextOf(Item(2).DeblockTime), "coming");
    EXPECT_EQ(TextOf(Item(3).LockCondition), "unlocks at 3");
    EXPECT_EQ(TextOf(Item(4).LockCondition), "unlocks at 5");
    EXPECT_EQ(TextOf(form.LevelBuffValue), "12.5%");
    EXPECT_EQ(TextOf(form.MembersBuffValue), "3.0%");
    EXPECT_EQ(system().CanGetAwardTaskNum, 1);

    Item(0).GetRewardBtn->onClick.Invoke();
    const auto claim = server->WaitForRequest(ReqGuildTaskRewardMessage::ID);
    ASSERT_TRUE(claim.has_value());
    auto* request = dynamic_cast<const ReqGuildTaskRewardMessage*>(claim->message.get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->TaskId(), 11);
    ASSERT_TRUE(Pump([&] { return Active(Item(0).HasGot) && form.GuildTaskRewardForm != nullptr; }));
    EXPECT_EQ(Logged("event 200187"), 1);
    EXPECT_EQ(Logged("event 200160"), 1);
    UIGuildWeekTaskRewardForm& reward = *form.GuildTaskRewardForm;
    EXPECT_EQ((std::vector<std::string>{reward.RewardCount->GetText(), reward.GuildLevelBuffReward->GetText(),
                                        reward.GuildMemberBuffReward->GetText(), reward.ShopBuffReward->GetText()}),
              (std::vector<std::string>{"1000", "125", "30", "203"}));
    EXPECT_EQ(peer->TaskAt(11)->RewardGot(), 1);
    EXPECT_EQ(peer->TaskAt(12)->RewardGot(), 0);
}

TEST_F(GuildTasksLoopbackTest, TwoClaimsInFlightTurnOnlyTheLastClaimedSlotAndTheNextListShowsBothGrants) {
    tasks->Row(11, 1, {0, 50}, {0, 80});
    tasks->Row(12, 1, {0, 50}, {0, 80});
    peer->SetWeekTasks({Task(11, 5, 5), Task(12, 5, 5)}, 0, 0);
    UIGuildWeekTaskForm& form = OpenWithTasks();
    Item(0).GetRewardBtn->onClick.Invoke();
    Item(1).GetRewardBtn->onClick.Invoke();
    ASSERT_EQ(system().taskInfo->TaskId(), 12);
    ASSERT_TRUE(Pump([&] { return Logged("event 200160") == 2; }));
    EXPECT_EQ(server->RequestsOf(ReqGuildTaskRewardMessage::ID).size(), 2u);
    // The grants do not say which task they are for: only the slot of the last claim turns claimed.
    EXPECT_TRUE(Active(Item(1).HasGot));
    EXPECT_FALSE(Active(Item(0).HasGot));
    EXPECT_TRUE(Active(Item(0).GetRewardObj));
    EXPECT_EQ(peer->TaskAt(11)->RewardGot(), 1);
    EXPECT_EQ(peer->TaskAt(12)->RewardGot(), 1);

    // Claiming the stale slot again: the model has granted it already and refuses, and nothing changes.
    Item(0).GetRewardBtn->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return !boxes->boxes.empty() && boxes->boxes.back().text == "brul_领取奖励失败"; }));
    EXPECT_EQ(server->RequestsOf(ReqGuildTaskRewardMessage::ID).size(), 3u);
    EXPECT_EQ(Logged("event 200160"), 2);
    EXPECT_FALSE(Active(Item(0).HasGot));

    // Opening the screen again asks the model, which has granted both.
    form.Hide();
    Home().Hide();
    OpenWithTasks();
    EXPECT_TRUE(Active(Item(0).HasGot));
    EXPECT_TRUE(Active(Item(1).HasGot));
    EXPECT_EQ(system().CanGetAwardTaskNum, 0);
    EXPECT_FALSE(system().GetGuildType(1));
}

TEST_F(GuildTasksLoopbackTest, TheServersContributionAndRewardLockHoldTheClaimBackUntilTheLockEnds) {
    tasks->Row(11, 1, {0, 50}, {0, 80});
    peer->SetWeekTasks({Task(11, 5, 5)}, 0, 0);
    ServerSays(99, 0);
    system().ChangeGuildType(1, true);
    OpenWithTasks();
    // A short contribution: grey, not counted, the task red point off, and the tap explains.
    EXPECT_EQ(Item(0).GetRewardImage->material, UITool::DisColor());
    EXPECT_EQ(system().CanGetAwardTaskNum, 0);
    EXPECT_FALSE(system().GetGuildType(1));
    Item(0).GetRewardBtn->onClick.Invoke();
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_EQ(boxes->boxes.back().text, "need 100");
    EXPECT_FALSE(boxes->boxes.back().isWarning);

    ServerSays(100, serverTime + 7199);
    Item(0).GetRewardBtn->onClick.Invoke();
    EXPECT_EQ(boxes->boxes.back().text, "locked 1h");
    EXPECT_TRUE(boxes->boxes.back().isWarning);

    // The lock ends this very second: the claim goes through, and it is the only one the server got.
    ServerSays(100, serverTime);
    Item(0).GetRewardBtn->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return Active(Item(0).HasGot); }));
    EXPECT_EQ(server->RequestsOf(ReqGuildTaskRewardMessage::ID).size(), 1u);
    EXPECT_EQ(peer->TaskAt(11)->RewardGot(), 1);
}

TEST_F(GuildTasksLoopbackTest, HonourGiftsComeFromTheModelAndAClaimChangesOnlyItsRowWhileARefusalChangesNothing) {
    peer->SetHonourRewards({Gift(4, 5, 1, 1), Gift(1, 10, 0, 2), Gift(2, kClaimSeconds, 0, 0), Gift(3, 20, 0, 1)});
    peer->SetClaimRewards({Gold(40)});
    system().PlayerWeeklyContribute = 100;
    Home().Show();
    Home().HonorButton.button->onClick.Invoke();
    ASSERT_TRUE(server->WaitForRequest(ReqGuildHonourRewardsMessage::ID).has_value());
    ASSERT_TRUE(Pump([&] { return Rows().size() == 3; }));
    // The expired gift is dropped and the claimed one goes last.
    std::vector<UIGuildRewardItem*> rows = Rows();
    ASSERT_EQ(rows[0]->mInfo->Id(), 1);
    ASSERT_EQ(rows[1]->mInfo->Id(), 3);
    ASSERT_EQ(rows[2]->mInfo->Id(), 4);
    EXPECT_EQ(rows[0]->LeaveNum->GetText(), "3/5 left");

    rows[0]->RewardBtn->onClick.Invoke();
    const auto claim = server->WaitForRequest(ReqGetHonourRewardMessage::ID);
    ASSERT_TRUE(claim.has_value());
    auto* request = dynamic_cast<const ReqGetHonourRewardMessage*>(claim->message.get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->HonourId(), 1);
    EXPECT_EQ(request->PlayerId(), 10);
    ASSERT_TRUE(Pump([&] { return Logged("event 200186 10 1") == 1; }));
    EXPECT_TRUE(rows[0]->HaveRewardDes->ActiveSelf());
    EXPECT_FALSE(rows[0]->BtnObj->ActiveSelf());
    EXPECT_EQ(rows[0]->LeaveNum->GetText(), "2/5 left");
    EXPECT_EQ(weektasktest::SpritePath(rows[0]->RewardIcon[0]), CustomResources::GetSpriteByName("UI/union/union_box_3_open")->Path());
    EXPECT_TRUE(rows[1]->BtnObj->ActiveSelf());
    EXPECT_EQ(rows[1]->LeaveNum->GetText(), "4/5 left");
    EXPECT_EQ(peer->HonourAt(1, 10)->GotTimes(), 3);

    // Meanwhile the other members used up gift 3: the server refuses, the box explains, the row stays.
    peer->SetHonourRewards({Gift(4, 5, 1, 1), Gift(1, 10, 1, 3), Gift(3, 20, 0, 5)});
    rows[1]->RewardBtn->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return !boxes->boxes.empty() && boxes->boxes.back().text == "brul_公会荣誉之礼错误提示"; }));
    EXPECT_EQ(Logged("event 200186 30 3"), 0);
    EXPECT_TRUE(rows[1]->BtnObj->ActiveSelf());
    EXPECT_EQ(rows[1]->LeaveNum->GetText(), "4/5 left");
    EXPECT_EQ(rows[1]->mInfo->Got(), 0);
    EXPECT_EQ(peer->HonourAt(3, 30)->GotTimes(), 5);
}

}  // namespace GuildTasksLoopback_thread_test
