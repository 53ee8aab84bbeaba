#include "rewards/welfare/IntegralSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/core/GameCenter.h"
#include "app/hooks/CardHooks.h"
#include "app/player/Player.h"
#include "app/player/PlayerRulesHooks.h"
#include "support/app/player/PlayerTestTables.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/cardpack/CardPackHandlers.h"
#include "support/ProtocolTestSupport.h"
#include "rewards/RewardsSetup.h"
#include "rewards/RewardsServices.h"
#include "support/rewards/welfare/WelfareTestSupport.h"
#include "support/hooks/RecordingCardHooks.h"

namespace IntegralSystem_test {

using Claims = std::vector<std::pair<std::int32_t, std::int32_t>>;  // row id, option

using welfaretest::CardReward;
using welfaretest::Claim;

// The login list of claims (106104) and one claim's answer (106105), through their handlers.
void ClaimList(std::int32_t points, Claims claims) {
    // The message carries the point balance next to the claims, and its handling also updates
    // Player::PlayerData->Points, which the tests read back.
    auto m = std::make_shared<ResCardPointRewardsMessage>();
    m->Points(points);
    std::vector<std::shared_ptr<CardPointRewardInfo>> list;
    for (const auto& [id, option] : claims) list.push_back(Claim(id, option));
    m->Rewards(std::move(list));
    prototest::RunHandler<ResCardPointRewardsHandler>(m);
}
// The reward info is always filled in, for refusals too, so a refusal that recorded its claim
// would show up in Held().
void Answer(std::int32_t id, std::int32_t option, std::int32_t result, std::vector<std::shared_ptr<Reward>> rewards = {}) {
    auto m = std::make_shared<ResCardPointRewardMessage>();
    m->RewardInfo(Claim(id, option));
    m->Result(result);
    m->Rewards(std::move(rewards));
    prototest::RunHandler<ResCardPointRewardHandler>(m);
}

// Counts the calls that close the loading overlay, so a test can tell one close from none or
// several.
class Overlay : public apptest::RecordingOverlay {
public:
    void EndLoading() override { ++ended; }
    int ended = 0;
};

class IntegralSystemTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        welfaretest::LoadNoticeText();
        InstallRewards();
        GameCenter::integralSystem = std::make_unique<IntegralSystem>();
        Hook<MessageBoxHook>::Set(popups);
        Hook<LoadingTipHook>::Set(overlay);
        // Counts broadcasts in the fixture itself; a test with several cases has to set the
        // counter back before each.
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIIntegral_Refresh, Callback<>([this] { ++refreshes; }));
    }
    // Clears the system, tables, hooks and player data, all of them static, before the base
    // fixture takes down its own part.
    void TearDown() override {
        GameCenter::integralSystem.reset();
        SrcFactory::Reset();
        DBtools::ResetStatics();
        AppHook<PlayerRulesHooks>::Reset();
        AppHook<CardHooks>::Reset();
        Player::ResetStatics();
        AppTest::TearDown();
    }

    // Gives the entries in map order. Setting an id again changes its option but not its place, so
    // the expected lists follow the order in which ids first arrived.
    static Claims Held() {
        Claims held;
        for (const auto& pair : CurrentIntegralSystem()->IntegralRewards()) held.emplace_back(pair.Key, pair.Value);
        return held;
    }

    std::shared_ptr<welfaretest::Popups> popups = std::make_shared<welfaretest::Popups>();
    std::shared_ptr<Overlay> overlay = std::make_shared<Overlay>();
    int refreshes = 0;
};

TEST_F(IntegralSystemTest, AListThatComesAgainAfterAReconnectKeepsEachIdOnce) {
    ClaimList(120, {{1, -1}, {2, 0}});
    // Names the held ids in another order and adds a new one after them: id 2 goes from option 0
    // to 1, id 1 stays at -1, and id 3 must still be stored although two held ids come before it.
    ClaimList(150, {{2, 1}, {1, -1}, {3, 2}});
    EXPECT_EQ(Player::PlayerData->Points, 150);
    EXPECT_EQ(Held(), (Claims{{1, -1}, {2, 1}, {3, 2}})) << "no entry after a held id is lost";
    // The player rules see a claim by its key alone, so id 3 counts as claimed whatever its option
    // is, and id 4, which was never listed, does not.
    EXPECT_TRUE(AppHook<PlayerRulesHooks>::Current().IsIntegralRewardClaimed(3));
    EXPECT_FALSE(AppHook<PlayerRulesHooks>::Current().IsIntegralRewardClaimed(4));
    CurrentIntegralSystem()->UnInitialization();
    EXPECT_TRUE(Held().empty());
}

// Runs one answer per result code: 0 succeeds, 1 to 4 each have a refusal text, and 5 and -1 lie
// just outside that range on either side and must stay silent.
TEST_F(IntegralSystemTest, ClaimAnswersByResult) {
    const struct {
        std::int32_t result;
        Claims held;       // after a held {1, 0} and the answer for {2, 3}
        std::string box;   // the refusal shown, if any
        bool popup;        // the reward popup, the refresh event
    } cases[] = {
        {0, {{1, 0}, {2, 3}}, "", true},
        {1, {{1, 0}}, "brul_配置错误", false},
        {2, {{1, 0}}, "brul_积分不足", false},
        {3, {{1, 0}}, "brul_没有这个奖品", false},
        {4, {{1, 0}}, "brul_已经领过这个奖励", false},
        {5, {{1, 0}}, "", false},
        {-1, {{1, 0}}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("result " + std::to_string(c.result));
        // The system is shared by all the cases, so the {2, 3} recorded by the success case has to
        // be removed before a refusal is checked.
        CurrentIntegralSystem()->UnInitialization();
        ClaimList(500, {{1, 0}});
        // Everything recorded so far is wiped after the list is sent, so the checks below see only
        // the effects of the answer.
        popups->boxes.clear();
        popups->rewardPopups.clear();
        overlay->ended = 0;
        refreshes = 0;

        Answer(2, 3, c.result, {CardReward(77, 1, 0)});
        EXPECT_EQ(Held(), c.held);
        // Expected for every result, since the overlay must not stay up after a refusal or an
        // unknown code.
        EXPECT_EQ(overlay->ended, 1);
        EXPECT_EQ(Player::PlayerData->Points, 500) << "a claim never spends the points";
        EXPECT_EQ(popups->rewardPopups, c.popup ? std::vector<std::size_t>{1} : std::vector<std::size_t>{});
        EXPECT_EQ(refreshes, c.popup ? 1 : 0);
        if (c.box.empty()) {
            EXPECT_TRUE(popups->boxes.empty());
        } else {
            ASSERT_EQ(popups->boxes.size(), 1u);
            EXPECT_EQ(popups->boxes[0].title, "brul_提示");
            EXPECT_EQ(popups->boxes[0].text, c.box);
            EXPECT_TRUE(popups->boxes[0].isWarning);
        }
    }
}

TEST_F(IntegralSystemTest, ASuccessfulAnswerForAHeldIdReplacesItsOption) {
    ClaimList(500, {{4, 0}, {5, 1}});
    // Sent without rewards: the option of id 4 changes from 0 to 2 all the same, and id 5 is
    // untouched.
    Answer(4, 2, 0);
    EXPECT_EQ(Held(), (Claims{{4, 2}, {5, 1}}));
}

TEST_F(IntegralSystemTest, ThePopupsOkShowsTheOverLimitNoticeOnlyForConvertedCards) {
    playertest::Cards({playertest::CardDef(11, CardRarity::Epic), playertest::CardDef(12, CardRarity::Legendary),
                       playertest::CardDef(13, CardRarity::Epic)});
    // Dust per card, indexed by rarity: the expected text below uses 20 for the Epic card and 100
    // for the Legendary one.
    RecordingCardHooks::InSlot().dustByRarity = {0, 5, 20, 100};
    Player::PlayerData->HaveCardList = {11, 11, 11, 12, 13};  // 11 and 12 are complete, 13 is not

    // The last argument of CardReward is the number of cards turned into dust. It is 0 for both,
    // so OK shows no notice although card 11 is already complete.
    Answer(1, 0, 0, {CardReward(13, 1, 0), CardReward(11, 2, 0)});
    ASSERT_TRUE(popups->rewardOk);
    popups->rewardOk();
    EXPECT_TRUE(popups->boxes.empty()) << "no reward was converted";

    Answer(2, 0, 0, {CardReward(11, 2, 2), CardReward(13, 1, 0), CardReward(12, 1, 1)});
    // The second popup has replaced the stored callback, so this OK works on the second answer's
    // rewards.
    popups->rewardOk();
    ASSERT_EQ(popups->boxes.size(), 1u);
    EXPECT_EQ(popups->boxes[0].title, "brul_提示");
    EXPECT_FALSE(popups->boxes[0].isWarning);
    // Two converted copies of card 11 give 2 x 20 and one of card 12 gives 100, 140 in all. Card
    // 13 was not converted and adds nothing.
    EXPECT_EQ(popups->boxes[0].text, "Over the limit: " + Player::DustBonusText(2 * 20 + 1 * 100, 1));
}

}  // namespace IntegralSystem_test
