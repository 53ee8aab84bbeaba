/*
 * Feeds server answers to TreasuryPVPSystem, mostly by calling its handlers directly, and checks
 * the fields, the broadcast events and their order, the posted requests and the dialog boxes. The
 * fixture puts a new system in GameCenter and initializes it, then records event names in the
 * shared events list and the arguments of addition events in additions. Table tests run their
 * cases against one system without resetting it, so a case can see what the one before it left.
 */
#include "pvp/TreasuryPVPSystem.h"

#include <gtest/gtest.h>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "net/hooks/PvpHook.h"
#include "net/hooks/TreasuryHook.h"
#include "protocol/jinku/JinkuMessages.h"
#include "protocol/match/MatchMessages.h"
#include "support/pvp/PvpTestFixture.h"
#include "ui/dialogs/MessageAwardBox.h"
#include "ui/tips/MessageLoadingSystem.h"

namespace TreasuryPVPSystem_test {

using pvptest::RewardOf;

// The base fixture supplies the server clock, the player, the shop and the record of sent
// requests; this class adds the system under test and its event listeners.
class TreasuryPVPSystemTest : public pvptest::PVPSystemTest {
protected:
    void SetUp() override {
        PVPSystemTest::SetUp();
        GameCenter::treasurePVPSystem = std::make_unique<TreasuryPVPSystem>();
        T().Initialization();
        // These four events go into one list by name, so a test can compare the order across
        // different events and not just their number.
        for (auto [event, name] : {std::pair{UIEventDefine::UITreasuryPVPRefresh, "refresh"},
                                   std::pair{UIEventDefine::UITreasuryPVPDiamondRefresh, "diamond"},
                                   std::pair{UIEventDefine::UITreasuryPVPWin, "win"},
                                   std::pair{UIEventDefine::UITreasuryPVPFail, "fail"}}) {
            Listen(event, name);
        }
        // Has its own handler because this event carries arguments: the total before, the total
        // after and whether the offer was paid. It still adds its name to events, which keeps the
        // common order complete.
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UITreasuryPVPAdditionRefresh,
            Callback<std::int32_t, std::int32_t, bool>([this](std::int32_t from, std::int32_t to, bool paid) {
                additions.push_back({from, to, paid});
                events.push_back("addition");
            }));
    }

    TreasuryPVPSystem& T() { return *CurrentTreasurySystem(); }

    // Flattens the map into a vector in step order, so index 0 is step 1 and a whole history can
    // be compared at once.
    static std::vector<std::int32_t> History(const TreasuryPVPSystem& t) {
        std::vector<std::int32_t> out;
        for (std::int32_t step = 1; step <= TreasuryPVPSystem::kSteps; ++step) {
            std::int32_t v = -1;
            t.HistoryReward.TryGetValue(step, v);
            out.push_back(v);
        }
        return out;
    }

    struct Addition {
        std::int32_t from, to;
        bool paid;
        // Lets EXPECT_EQ compare whole vectors of additions field by field.
        bool operator==(const Addition&) const = default;
    };
    std::vector<Addition> additions;
};

// Builds a state answer in which only the races, the price and the two gold totals vary. The rest
// is fixed, and the history covers just the first three of the twelve steps.
ResJinkuWinTimesMessage State(std::vector<std::int32_t> races, std::int32_t cost, std::int32_t total,
                              std::int32_t best) {
    ResJinkuWinTimesMessage m;
    m.WinTimes(3);
    m.FailTimes(1);
    m.LuckyRaces(std::move(races));
    m.RaceAddition(15);
    m.RewardAddition(40);
    m.RewardTimes(2);
    m.TurnTimesCost(cost);
    m.TotalGold(total);
    m.HistoryMostGold(best);
    m.RandomedAddition(7);
    m.HistoryReward({100, 200, 300});
    return m;
}

// The order of the cases matters: the second sends one race and expects 5 in LuckRace_2 from the
// first, and the third sends none and expects 2 and 5.
TEST_F(TreasuryPVPSystemTest, AStateAnswerMirrorsTheRunAndEndsTheScreensWait) {
    const struct {
        std::string name;
        std::vector<std::int32_t> races;
        std::int32_t cost, total, best;
        std::int32_t race1, race2, historyCoin;
        std::vector<std::string> events;
    } cases[] = {
        {"two races, an offer", {3, 5, 6}, 30, 500, 900, 3, 5, 900, {"refresh", "diamond"}},
        {"one race keeps the second", {2}, 0, 800, 600, 2, 5, 800, {"refresh"}},
        {"no race changes neither", {}, 0, 50, 50, 2, 5, 50, {"refresh"}},
    };
    bool screenShown = false;
    // Starts at 0 as in a fresh system, then follows each case's total: LastCoinBoxCount is
    // expected to be 0, 500 and 800 in turn.
    std::int32_t previousBox = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        screenShown = false;
        // Starts a wait under the key the handler ends; the callback setting screenShown proves
        // that this wait was finished.
        GameCenter::messageLoadingSystem->BeginLoading(TreasuryPVPSystem::kWinTimesWait,
                                                       Callback<>([&screenShown] { screenShown = true; }));
        T().onResJinkuWinTimesHandler(State(c.races, c.cost, c.total, c.best));
        EXPECT_EQ(T().WinCount, 3);
        EXPECT_EQ(T().FailCount, 1);
        EXPECT_EQ(T().LuckRace_1, c.race1);
        EXPECT_EQ(T().LuckRace_2, c.race2);
        EXPECT_EQ(T().LuckPercent, 15);
        EXPECT_EQ(T().curRewardAddition, 40);
        EXPECT_EQ(T().WinRewardTimes, 2);
        EXPECT_EQ(T().WinRewardAddition, 7);
        EXPECT_EQ(T().WinDiamondCost, c.cost);
        EXPECT_EQ(T().LastCoinBoxCount, previousBox);
        EXPECT_EQ(T().CoinBoxCount, c.total);
        // The larger of best and total: 900 over 500, then 800 over 600, then 50 for both.
        EXPECT_EQ(T().HistoryCoin, c.historyCoin);
        // Steps 4 to 12 keep the zeros from Initialization, since the answer lists only three.
        EXPECT_EQ(History(T()), (std::vector<std::int32_t>{100, 200, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(events, c.events);
        EXPECT_TRUE(screenShown);
        previousBox = c.total;
    }
}

// A win is exactly 1; the case with 2 must behave like a loss. The two losing cases also send a
// price of 20 and a race addition, and expect neither to be taken over.
TEST_F(TreasuryPVPSystemTest, ABattleResultOpensOrClosesTheOfferAndMarksTheReturnPage) {
    const struct {
        std::string name;
        std::int32_t win;
        std::vector<std::shared_ptr<Reward>> rewards;
        std::int32_t cost;
        std::int32_t winReward, addition, times, diamondCost;
        bool race, firstShow;
        std::vector<std::string> events;
    } cases[] = {
        {"win with an offer", 1, {RewardOf(1, 250), RewardOf(1, 9)}, 20, 250, 6, 3, 20, true, true, {"win", "refresh"}},
        {"win without rewards or offer", 1, {}, 0, 0, 6, 3, 0, true, false, {"win", "refresh"}},
        {"loss closes the offer", 0, {RewardOf(1, 250)}, 20, 0, 0, 1, 0, false, false, {"fail", "refresh"}},
        {"any other value is a loss", 2, {}, 20, 0, 0, 1, 0, false, false, {"fail", "refresh"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Cleared before each case, so the page found afterwards was written by this very call, on
        // a loss as well as on a win.
        GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::None;
        // Leftovers of an earlier offer: a loss must clear them, and a win without a price must
        // overwrite them with 0 and false.
        T().WinDiamondCost = 55;
        T().isFirstShowDiamond = true;
        ResJinkuRewardMessage m;
        m.WinTimes(4);
        m.FailTimes(2);
        m.Win(c.win);
        m.RewardAddition(6);
        m.RewardTimes(3);
        m.DiamondCost(c.cost);
        m.RaceAddition(1);
        m.HistoryReward({10, 20});
        m.Rewards(c.rewards);
        T().onResJinkuRewardHandler(m);
        EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, PreBattlePageKind::Treasury);
        EXPECT_EQ(T().WinCount, 4);
        EXPECT_EQ(T().FailCount, 2);
        // Only the first reward is read: 250 from {250, 9}, and 0 when a win brings no rewards.
        EXPECT_EQ(T().WinReward, c.winReward);
        EXPECT_EQ(T().WinRewardAddition, c.addition);
        EXPECT_EQ(T().WinRewardTimes, c.times);
        EXPECT_EQ(T().WinDiamondCost, c.diamondCost);
        EXPECT_EQ(T().IsRaceAddition, c.race);
        EXPECT_EQ(T().isFirstShowDiamond, c.firstShow);
        // The history is filled after both outcomes, not just after a win.
        EXPECT_EQ(History(T())[0], 10);
        EXPECT_EQ(History(T())[1], 20);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(TreasuryPVPSystemTest, PayingForTheOfferReportsTheOldTotalAndClosesItDecliningReportsOnce) {
    T().curRewardAddition = 40;
    T().WinRewardAddition = 6;
    T().WinRewardTimes = 3;
    T().WinDiamondCost = 20;
    T().WinReward = 250;
    T().isFirstShowDiamond = true;

    // A refusal must change nothing, not even the total, although the message carries 99.
    ResJinkuTurnTimesResultMessage refused;
    refused.Result(1);
    refused.RewardAddition(99);
    T().onResJinkuTurnTimesResultHandler(refused);
    EXPECT_EQ(T().curRewardAddition, 40);
    EXPECT_EQ(T().WinDiamondCost, 20);
    EXPECT_TRUE(additions.empty());

    T().CancelDiamondAddition();
    // The second call stays silent because the first cleared isFirstShowDiamond. The single report
    // starts from 40 - 6 = 34.
    T().CancelDiamondAddition();
    EXPECT_EQ(additions, (std::vector<Addition>{{34, 40, false}}));
    EXPECT_EQ(T().WinDiamondCost, 20);  // declining leaves the offer open

    // Result is left unset and the handler accepts the message, so the message's default result is
    // 0, meaning success.
    ResJinkuTurnTimesResultMessage paid;
    paid.RewardAddition(58);
    paid.DiamondCost(1000);  // not read
    T().onResJinkuTurnTimesResultHandler(paid);
    // The old total is derived from the new one: 58 - 6 * 3 = 40, the value held before paying.
    EXPECT_EQ(additions.back(), (Addition{40, 58, true}));
    EXPECT_EQ(T().curRewardAddition, 58);
    EXPECT_EQ(T().WinReward, 0);
    EXPECT_EQ(T().WinRewardAddition, 0);
    EXPECT_EQ(T().WinRewardTimes, 1);
    EXPECT_EQ(T().WinDiamondCost, 0);
}

TEST_F(TreasuryPVPSystemTest, TheOfferIsPostedWithEnoughDiamondsOtherwiseTheBoxOffersTheShopOrDeclines) {
    T().WinDiamondCost = 30;
    T().WinRewardTimes = 2;
    T().WinRewardAddition = 5;
    T().curRewardAddition = 25;
    T().isFirstShowDiamond = true;

    // Exactly the price, the smallest balance that posts the request without a box.
    Player::PlayerData->Diamonds = 30;
    T().RequestAddBlessBuff();
    const auto sent = SentOf(ReqJinkuTurnTimesMessage::ID);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].As<ReqJinkuTurnTimesMessage>()->DiamondCost(), 30);
    EXPECT_EQ(sent[0].As<ReqJinkuTurnTimesMessage>()->RewardTimes(), 2);
    EXPECT_FALSE(LastBox());

    requests->sent.clear();
    // One diamond short of the price of 30: nothing is posted and the box appears instead.
    Player::PlayerData->Diamonds = 29;
    T().RequestAddBlessBuff();
    EXPECT_TRUE(Sent().empty());
    modestest::BoxView box = LastBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box.title, "brul_提示");
    EXPECT_EQ(box.text, "brul_钻石不够");
    EXPECT_TRUE(box.warning);
    EXPECT_EQ(box.mode, 2);
    box.PressOk();
    EXPECT_EQ(shop->shown, (std::vector<std::int32_t>{ShopHooks::DiamondShop}));
    // Going to the shop is not declining, so no addition event is sent and the flag stays set for
    // the second round.
    EXPECT_TRUE(additions.empty());
    Frames(1);

    T().RequestAddBlessBuff();
    box = LastBox();
    ASSERT_TRUE(box);
    box.PressCancel();
    // Cancel takes the declining path, 25 - 5 = 20, and the shop list still holds only the visit
    // from before.
    EXPECT_EQ(additions, (std::vector<Addition>{{20, 25, false}}));
    EXPECT_EQ(shop->shown.size(), 1u);
}

TEST_F(TreasuryPVPSystemTest, CollectingShowsTheRewardAndEmptiesTheBoxARefusalChangesNothing) {
    T().CoinBoxCount = 700;
    ResJinkuGetGoldResultMessage refused;
    refused.Result(2);
    // The refusal carries a reward too, so the missing award box shows that the result is checked
    // before the rewards.
    refused.Rewards({RewardOf(1, 700)});
    T().onResJinkuGetGoldResultHandler(refused);
    EXPECT_EQ(T().CoinBoxCount, 700);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(MessageBox::AwardBox.TryGet(), nullptr);

    ResJinkuGetGoldResultMessage done;
    // As with the paid offer, success rests on the default result of 0.
    done.Rewards({RewardOf(1, 700)});
    T().onResJinkuGetGoldResultHandler(done);
    Frames(1);
    EXPECT_EQ(T().CoinBoxCount, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"refresh"}));
    MessageAwardBox* award = MessageBox::AwardBox.TryGet();
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(mbtest::TextOf(award->message1), "brul_金币最终领奖提示");
}

TEST_F(TreasuryPVPSystemTest, TheRequestsPostTheirMessages) {
    T().RequestWinTimes();
    T().RequestGetCoin();
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Sent()[0].id, ReqJinkuWinTimesMessage::ID);
    EXPECT_EQ(Sent()[1].id, ReqJinkuGetGoldMessage::ID);
    // The protocol's PvP hook reaches the same request.
    Hook<PvpHook>::Get()->RequestWinTimes();
    // One from the direct call and one through the hook.
    EXPECT_EQ(SentOf(ReqJinkuWinTimesMessage::ID).size(), 2u);
}

TEST_F(TreasuryPVPSystemTest, TheOpenStateCountsDownAndDecidesWhetherTodayIsOver) {
    constexpr std::int32_t kDay = 86400;
    // Day 100 at its last second, with the next opening two seconds later on day 101. That gives
    // both the countdown of 2.0 and the change of day that isTodayOver looks for.
    ServerTime(100 * kDay + 86399);  // 23:59:59
    ResEnterPvpMessage m;
    m.FightType(3);
    m.Result(1);
    m.EnterTime(101 * kDay + 1);  // 00:00:01 the next day
    Hook<TreasuryHook>::Get()->onResEnterPvpHandler(std::make_shared<const ResEnterPvpMessage>(m));
    EXPECT_FALSE(T().IsOpen);
    EXPECT_EQ(T().NextOpenTime, 101 * kDay + 1);
    EXPECT_FLOAT_EQ(T().NewbieOpenTime, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"refresh"}));
    EXPECT_TRUE(T().isTodayOver());

    // Closed, but opening again on the server's current day, so today is not over.
    T().NextOpenTime = 100 * kDay + 86000;  // the same day
    EXPECT_FALSE(T().isTodayOver());
    T().NextOpenTime = 101 * kDay + 1;
    // Being open wins over the dates: the times again lie on different days, yet the answer is
    // false.
    T().IsOpen = true;
    EXPECT_FALSE(T().isTodayOver());

    T().Update(1.5f);
    EXPECT_FLOAT_EQ(T().NewbieOpenTime, 0.5f);
    T().Update(1.0f);
    // The countdown may pass below zero for one update, 0.5 - 1.0 = -0.5, before the next one sets
    // it to exactly 0.
    EXPECT_LT(T().NewbieOpenTime, 0.0f);
    T().Update(1.0f);
    EXPECT_EQ(T().NewbieOpenTime, 0.0f);
}

TEST_F(TreasuryPVPSystemTest, QueriesAndTheLifecycle) {
    const struct {
        std::int32_t box, wins;
        bool notGot;
    } cases[] = {{0, 0, false}, {1, 0, true}, {500, 2, false}};
    // Both conditions are needed: a box of 1 with no wins counts as uncollected, while 500 with
    // two wins belongs to the current run.
    for (const auto& c : cases) {
        T().CoinBoxCount = c.box;
        T().WinCount = c.wins;
        EXPECT_EQ(T().IsNoGotYesterday(), c.notGot) << c.box << " " << c.wins;
    }
    T().WinDiamondCost = 1;
    // The argument is ignored; a positive price alone decides.
    EXPECT_TRUE(T().isBigWin(0));

    T().onResJinkuCompleteVictoryRewardHandler(ResJinkuCompleteVictoryRewardMessage());
    EXPECT_TRUE(T().IsCompleteVictory);

    // Fills the state with values other than the defaults, so that each reset below can be seen.
    T().onResJinkuWinTimesHandler(State({1, 2}, 9, 300, 400));
    T().NextOpenTime = 77;
    T().isFirstShowDiamond = true;
    T().IsOpen = true;
    T().NewbieOpenTime = 5;
    T().UnInitialization();
    EXPECT_FALSE(T().IsCompleteVictory);
    EXPECT_EQ(T().WinCount, 0);
    EXPECT_EQ(T().FailCount, 0);
    EXPECT_FALSE(T().IsOpen);
    EXPECT_EQ(T().NewbieOpenTime, 0.0f);
    // NextOpenTime and isFirstShowDiamond are the two fields here that survive teardown; code
    // relying on fresh values must set them itself.
    EXPECT_EQ(T().NextOpenTime, 77);
    EXPECT_TRUE(T().isFirstShowDiamond);
    EXPECT_EQ(T().LuckRace_1, -1);
    EXPECT_EQ(T().LuckRace_2, -1);
    EXPECT_EQ(T().WinRewardTimes, 1);
    EXPECT_EQ(T().WinDiamondCost, 0);
    EXPECT_EQ(T().curRewardAddition, 0);
    EXPECT_EQ(T().CoinBoxCount, 0);
    EXPECT_EQ(T().LastCoinBoxCount, 0);
    EXPECT_EQ(T().HistoryCoin, 0);
    EXPECT_EQ(T().HistoryReward.Count(), 0);
    EXPECT_EQ(T().RewardAdditionMap.Count(), 0);

    T().Initialization();
    // Teardown left both maps empty, so the twelve zeros come from this second Initialization.
    EXPECT_EQ(History(T()), std::vector<std::int32_t>(12, 0));
    EXPECT_EQ(T().RewardAdditionMap.Count(), 12);
}

}  // namespace TreasuryPVPSystem_test
