// The account buffs and the card-point claims against the local game server on loopback: the hub makes
// this layer's systems, the server's messages arrive through the protocol's handlers on the real link.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/core/GameCenter.h"
#include "app/hooks/CardHooks.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/player/PlayerRulesHooks.h"
#include "support/app/player/PlayerTestTables.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "net/Networker.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/Protocol.h"
#include "protocol/buff/BuffMessages.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "protocol/sumactive/SumActiveMessages.h"
#include "rewards/RewardsSetup.h"
#include "rewards/RewardsServices.h"
#include "rewards/signin/UISignWeekRewardForm.h"
#include "rewards/welfare/BuffSystem.h"
#include "rewards/welfare/IntegralSystem.h"
#include "rewards/welfare/UIBlessCardItem.h"
#include "rewards/welfare/UIIntegrationForm.h"
#include "support/rewards/welfare/WelfareTestSupport.h"
#include "support/LocalGameServer.h"
#include "support/WaitBounds.h"
#include "support/hooks/RecordingCardHooks.h"

namespace WelfareLoopback_thread_test {

using welfaretest::CardReward;
using welfaretest::Claim;

// Builds the message that carries the point total together with the claim list; the tests expect
// the total in the player's data as well as the claims in the system.
ResCardPointRewardsMessage ClaimList(std::int32_t points, std::vector<std::shared_ptr<CardPointRewardInfo>> claims) {
    ResCardPointRewardsMessage m;
    m.Points(points);
    m.Rewards(std::move(claims));
    return m;
}

// Every test here talks over a real connection, so a server message shows its effect on the main
// thread only after the hub's step has dispatched it. Tests therefore use Pump to wait for changed
// client state, and the server's own waits for what the client has sent.
class WelfareOnTheLinkTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        InstallRewards();
        Hook<MessageBoxHook>::Set(popups);
        playertest::ToolsBuff(3, 1, 60, {{3, 10}, {3, 5}});
        playertest::Cards({playertest::CardDef(11, CardRarity::Epic), playertest::CardDef(12, CardRarity::Epic)});
        // Three milestones; the third a choice between cards 11 and 12.
        auto milestones = playertest::Table(SrcFactory::t_integralContainer);
        for (std::int32_t id = 1; id <= 3; ++id) {
            auto row = std::make_shared<T_integralResolve>();
            row->SetId(id);
            // The conditions are 100, 200 and 300, so the 300 points sent on connecting reach all
            // three milestones.
            row->SetCondition(100 * id);
            row->RewardList() = id < 3 ? IntLists{{2, 1, 11}} : IntLists{{26, 1, 11, 12}};
            milestones->Put(row);
        }
        protocol::RegisterAll();
        // This second registration fills the catalogue that the server is given through its
        // options, so it comes before the server is made.
        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        // The claims come twice, as around a reconnect: the second list repeats what the first held.
        server->OnConnect([](LocalGameServer::Connection& c) {
            // The handler is installed before the client connects, or the lists sent on connecting
            // would be missed.
            c.Send(ClaimList(300, {Claim(1, 0)}));
            c.Send(ClaimList(300, {Claim(1, 0), Claim(2, 1)}));
        });
        GameCenter::Initialize();
        Frames(3);
        welfaretest::LoadNoticeText();
        RecordingCardHooks::InSlot().dustByRarity = {0, 5, 20, 100};
        Networker& net = *GameCenter::networker;
        net.IP = "127.0.0.1";
        net.Port = server->Port();
        // The flag is shared with the callback, not captured by reference: if the wait below
        // fails, SetUp returns and a late callback still has something valid to write to. It is
        // atomic because the callback may run on another thread.
        auto connected = std::make_shared<std::atomic<bool>>(false);
        net.Connect([connected](bool ok, const std::string&) { connected->store(ok); });
        ASSERT_TRUE(server->WaitUntil([&] { return connected->load(); }, testsupport::WaitBound(), "the connect"));
        net.StartThread();
    }

    void TearDown() override {
        // The client's link goes down first and the server next, so no message arrives while the
        // tables, hooks and player data below are being reset.
        if (GameCenter::networker) GameCenter::networker->Uninitialize();
        server.reset();
        SrcFactory::Reset();
        DBtools::ResetStatics();
        AppHook<CardHooks>::Reset();
        AppHook<PlayerRulesHooks>::Reset();
        Player::ResetStatics();
        AppTest::TearDown();
    }

    // Runs the hub's fixed step (the main thread's dispatch) and a frame until `done` holds; the bound
    // only keeps a broken test from hanging.
    bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + testsupport::WaitBound(std::chrono::seconds(10));
        while (!done()) {
            // At the deadline the condition is asked once more, so one that has just come true
            // still counts.
            if (std::chrono::steady_clock::now() >= deadline) return done();
            GameCenter::FixedUpdate(0.02f);
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Copies the claims as pairs of reward id and chosen index, in the container's own order,
    // which the expected lists rely on.
    static std::vector<std::pair<std::int32_t, std::int32_t>> Held() {
        std::vector<std::pair<std::int32_t, std::int32_t>> held;
        for (const auto& pair : CurrentIntegralSystem()->IntegralRewards()) held.emplace_back(pair.Key, pair.Value);
        return held;
    }

    // Declared before the server, which holds a pointer to it, so it is destroyed after the
    // server.
    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
    std::shared_ptr<welfaretest::Popups> popups = std::make_shared<welfaretest::Popups>();
};

TEST_F(WelfareOnTheLinkTest, RepeatedClaimListsKeepEachIdOnceAndAClaimsAnswerShowsTheRewardThenTheDustNotice) {
    ASSERT_NE(CurrentIntegralSystem(), nullptr) << "the hub made the card-point system";
    // The first list holds one claim, so a count of 2 shows that the second list has been handled
    // too. The claim on id 1 came in both and must appear once.
    ASSERT_TRUE(Pump([] { return CurrentIntegralSystem()->IntegralRewards().Count() == 2; }));
    EXPECT_EQ(Held(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 0}, {2, 1}}));
    EXPECT_EQ(Player::PlayerData->Points, 300);

    // The player already holds three copies of card 11, which puts the copies in the answer below
    // over the limit.
    Player::PlayerData->HaveCardList = {11, 11, 11};
    // Installed before the claim is made. The answer echoes the id and index that were asked for;
    // a request that does not decode gives zeros instead of a null access, and the checks below
    // then fail plainly.
    server->On(ReqCardPointRewardMessage::ID, [](LocalGameServer::Connection& c, const ServerRequest& request) {
        auto asked = std::dynamic_pointer_cast<ReqCardPointRewardMessage>(request.message);
        ResCardPointRewardMessage answer;
        answer.RewardInfo(Claim(asked ? asked->RewardId() : 0, asked ? asked->SelectIndex() : 0));
        answer.Rewards({CardReward(11, 2, 2)});
        c.Send(answer);
    });
    // The points page opens on the third milestone, the first reached one not claimed; its card choice
    // is claimed through the picker with the second card.
    UIIntegrationForm* page = welfaretest::FromTemplate<UIIntegrationForm>("UI/UIIntegrationForm");
    ASSERT_NE(page, nullptr);
    // Pages count from 0: rows 1 and 2 are claimed, so the page stands at index 2.
    EXPECT_EQ(page->pageIndex, 2);
    // Row 3 is a choice, so this opens the picker, and the request goes out after a card is
    // clicked and confirmed.
    page->ClaimPoints();
    auto pickers = engine::SceneObject::FindComponents<UISignWeekRewardForm>(true);
    ASSERT_EQ(pickers.size(), 1u);
    ASSERT_EQ(pickers[0]->items.size(), 2u);
    pickers[0]->items[1]->GetComponent<UIBlessCardItem>()->ClickCard();
    pickers[0]->OnClickPointOK();
    const auto sent = server->WaitForRequest(ReqCardPointRewardMessage::ID);
    ASSERT_TRUE(sent.has_value());
    auto asked = std::dynamic_pointer_cast<ReqCardPointRewardMessage>(sent->message);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->RewardId(), 3) << "page 2 claims row 3";
    EXPECT_EQ(asked->SelectIndex(), 1) << "the second card's position";

    // The popup is raised by the server's answer, so the claim list and the page are read after it
    // has appeared.
    ASSERT_TRUE(Pump([this] { return popups->rewardPopups.size() == 1; }));
    EXPECT_EQ(Held(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 0}, {2, 1}, {3, 1}}));
    EXPECT_TRUE(page->Claimed->ActiveSelf()) << "the page shows the claim it was told of";
    EXPECT_EQ(Player::PlayerData->Points, 300);
    // The dust notice must wait: no box is shown until the reward popup's OK callback has run.
    EXPECT_TRUE(popups->boxes.empty());
    ASSERT_TRUE(popups->rewardOk);
    popups->rewardOk();
    ASSERT_EQ(popups->boxes.size(), 1u);
    // Card 11 is epic and an epic copy is worth 20 dust here, so two surplus copies give 40.
    EXPECT_EQ(popups->boxes[0].text, "Over the limit: " + Player::DustBonusText(2 * 20, 1));
}

TEST_F(WelfareOnTheLinkTest, ABlessTierPickIsClaimedWithTheCardsPosition) {
    UISignWeekRewardForm* picker = welfaretest::FromTemplate<UISignWeekRewardForm>(UISignWeekRewardForm::kTemplate);
    ASSERT_NE(picker, nullptr);
    picker->ShowBlessCard({12, 11}, 2, true);
    ASSERT_EQ(picker->items.size(), 2u);
    picker->items[0]->GetComponent<UIBlessCardItem>()->ClickCard();
    // The second click replaces the first. The list is {12, 11}, so card 11 stands at position 1,
    // and the request must carry that position alone, not the card's id.
    picker->items[1]->GetComponent<UIBlessCardItem>()->ClickCard();
    picker->OnClickOk();
    const auto sent = server->WaitForRequest(ReqSumActiveRewardMessage::ID);
    ASSERT_TRUE(sent.has_value());
    auto asked = std::dynamic_pointer_cast<ReqSumActiveRewardMessage>(sent->message);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->Index(), 2);
    EXPECT_EQ(asked->CardIndex(), std::vector<std::int32_t>{1});
}

TEST_F(WelfareOnTheLinkTest, BuffsTheServerAddsAndRemovesChangeThePlayersTotals) {
    ASSERT_NE(CurrentBuffSystem(), nullptr) << "the hub made the buff system";
    // The server's end of the connection, needed because the test sends messages that answer no
    // request.
    const auto link = server->WaitForConnection(1);
    ASSERT_NE(link, nullptr);
    ResAddBuffMessage add;
    auto buff = std::make_shared<BuffInfo>();
    buff->BuffId(3);
    buff->Num(2);
    buff->Limit(1);
    add.Buff(buff);
    ASSERT_TRUE(link->Send(add));
    // The buff was set up with the values 10 and 5 and is added with a count of 2: 2 * (10 + 5) =
    // 30.
    ASSERT_TRUE(Pump([] { return Player::GoldIncomeRatio == 30; }));
    EXPECT_TRUE(AppHook<PlayerRulesHooks>::Current().BuffMap().ContainsKey(3));

    ResDelBuffMessage remove;
    remove.BuffIds({3});
    ASSERT_TRUE(link->Send(remove));
    ASSERT_TRUE(Pump([] { return !AppHook<PlayerRulesHooks>::Current().BuffMap().ContainsKey(3); }));
    // Read after the buff has left the map, so a removal that dropped the entry but kept its 30 in
    // the total would fail here.
    EXPECT_EQ(Player::GoldIncomeRatio, 0);
}

}  // namespace WelfareLoopback_thread_test
