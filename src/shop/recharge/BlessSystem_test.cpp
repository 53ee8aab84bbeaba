/*
 * Drives BlessSystem through its network hook, as server messages would, and watches the events,
 * popups, boxes and loading tips that follow. The first test covers the stored record, the second
 * the claim answers, and the third the lobby button after the popup closes. The fixture's
 * recorders gather across calls, so tests either expect running totals or clear them between
 * cases.
 */
#include "shop/recharge/BlessSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/lobby/GameMain.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "net/hooks/BlessHook.h"
#include "support/shop/ShopTestSupport.h"

namespace BlessSystem_test {

// One claimed row of the record: its index and the cards belonging to it.
std::shared_ptr<SumRechargeIndex> Claimed(std::int32_t index, std::vector<std::int32_t> cards) {
    auto row = std::make_shared<SumRechargeIndex>();
    row->Index(index);
    row->CardIndex(std::move(cards));
    return row;
}

// A claim answer as the server would send it; a result of 0 means success.
std::shared_ptr<const ResSumActiveRewardMessage> ClaimAnswer(std::int32_t result, std::int32_t index,
                                                             std::vector<std::shared_ptr<Reward>> rewards) {
    auto message = std::make_shared<ResSumActiveRewardMessage>();
    message->Result(result);
    message->Index(index);
    message->Rewards(std::move(rewards));
    return message;
}

class BlessSystemTest : public shoptest::ShopTest {
protected:
    BlessHook& Net() { return *Hook<BlessHook>::Get(); }

    // Fills the table with ids 1 to count; its size is what decides when every row is claimed.
    void SumRows(int count) {
        auto table = playertest::Table(SrcFactory::t_sumRechargeContainer);
        for (int i = 1; i <= count; ++i) {
            auto row = std::make_shared<T_sumRechargeResolve>();
            row->SetId(i);
            table->Put(row);
        }
    }
};

TEST_F(BlessSystemTest, ARecordKeepsTheReceivedOrderAndSortsItsRowsStably) {
    Listen(UIEventDefine::UIBlessTip, "tip");
    auto info = std::make_shared<SumRechargeInfo>();
    // Two rows share index 3 but hold different cards, so a sort that is not stable, or one that
    // moved indices without their cards, would show.
    info->RewardIndex({Claimed(5, {50}), Claimed(3, {31}), Claimed(3, {32, 33})});
    Net().OnSetSumRechargeInfo(info);
    EXPECT_EQ(Bless().SumInfo, info);
    EXPECT_EQ(Bless().RewardIDs, (std::vector<std::int32_t>{5, 3, 3}));
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> rows;
    for (const auto& row : info->RewardIndex()) rows.emplace_back(row->Index(), row->CardIndex());
    EXPECT_EQ(rows, (std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>>{{3, {31}}, {3, {32, 33}}, {5, {50}}}));
    // One record causes one tip event, however many rows it has.
    EXPECT_EQ(events, (std::vector<std::string>{"tip"}));

    // A later record replaces the claimed list.
    auto later = std::make_shared<SumRechargeInfo>();
    later->RewardIndex({Claimed(1, {})});
    Net().OnSetSumRechargeInfo(later);
    EXPECT_EQ(Bless().RewardIDs, (std::vector<std::int32_t>{1}));
}

TEST_F(BlessSystemTest, ClaimAnswersShowThePopupOrTheirBox) {
    ListenInt(UIEventDefine::UIRefreshBless, "bless");
    // A value that no answer carries, so an overwritten card can be told from an untouched one.
    Bless().cardId = 77;
    // Two rewards arrive, and the card must come from the first, 1201, not from 1300.
    Net().OnSetReward(ClaimAnswer(0, 2, {shoptest::RewardOf(2, 1201, 1), shoptest::RewardOf(2, 1300, 1)}));
    EXPECT_EQ(Bless().cardId, 1201);
    Net().OnSetReward(ClaimAnswer(0, 4, {}));
    EXPECT_EQ(Bless().cardId, 1201);  // no rewards: unchanged
    EXPECT_EQ(Bless().RewardIDs, (std::vector<std::int32_t>{2, 4}));
    EXPECT_EQ(events, (std::vector<std::string>{"bless 2", "bless 4"}));
    // The claim without rewards opens its popup as well.
    ASSERT_EQ(popups->popups.size(), 2u);
    EXPECT_EQ(popups->popups[0].rewards.size(), 2u);
    EXPECT_EQ(popups->popups[0].lines, (std::vector<std::string>{"brul_恭喜你获得如下奖励"}));
    EXPECT_EQ(tips->ends, 2);

    // Results 1 to 5 each have a text; 9 stands for a code without one, for which no box may open.
    const std::pair<std::int32_t, const char*> failures[] = {
        {1, "brul_已领取"}, {2, "brul_错误的索引"}, {3, "brul_超过卡牌选择数"}, {4, "brul_选择不存在的卡牌"},
        {5, "brul_条件不满足"}, {9, nullptr},
    };
    for (const auto& [result, key] : failures) {
        popups->boxes.clear();
        // The refused answers still carry an index and a reward, so the checks after the loop
        // prove that neither is taken over.
        Net().OnSetReward(ClaimAnswer(result, 6, {shoptest::RewardOf(2, 9, 1)}));
        if (key) {
            ASSERT_EQ(popups->boxes.size(), 1u) << result;
            EXPECT_EQ(popups->boxes[0].text, key);
            EXPECT_EQ(popups->boxes[0].title, "brul_提示");
        } else {
            EXPECT_TRUE(popups->boxes.empty());
        }
    }
    // Everything is as the two successful claims left it: no new index, popup or card.
    EXPECT_EQ(Bless().RewardIDs, (std::vector<std::int32_t>{2, 4}));
    EXPECT_EQ(popups->popups.size(), 2u);
    EXPECT_EQ(Bless().cardId, 1201);
}

TEST_F(BlessSystemTest, ClosingTheLastClaimHidesALobbyButtonAtScaleOneOnly) {
    SumRows(2);
    // The lobby has to exist as the current view, since closing the popup looks the button up
    // through it.
    auto* lobby = engine::SceneObject::Create("lobby")->AddComponent<GameMain>();
    auto* button = engine::SceneObject::Create("bless")->AddComponent<engine::Button>();
    lobby->BlessBtn = button;
    struct Case {
        std::vector<std::int32_t> claimedBefore;
        engine::Vector3 scale;
        engine::Vector3 after;
    };
    // Each case claims index 2 of two rows. Starting from {1} the list reaches 2 entries and the
    // button goes to zero; starting from an empty list it has 1 and the button stays.
    const Case cases[] = {
        {{1}, {1, 1, 1}, {0, 0, 0}},
        {{}, {1, 1, 1}, {1, 1, 1}},        // one row still open
        {{1}, {1.2f, 1, 1}, {1.2f, 1, 1}},  // another scale is left alone
    };
    for (const Case& c : cases) {
        Bless().RewardIDs = c.claimedBefore;
        button->GetTransform()->SetLocalScale(c.scale);
        // Cleared so that popups[0] is the one opened by this case's claim.
        popups->popups.clear();
        Net().OnSetReward(ClaimAnswer(0, 2, {}));
        ASSERT_EQ(popups->popups.size(), 1u);
        EXPECT_EQ(button->GetTransform()->LocalScale(), c.scale);  // nothing before the popup closes
        // Plays the player closing the popup; the hiding hangs on this callback and not on the
        // answer.
        popups->popups[0].onClose.Invoke();
        EXPECT_EQ(button->GetTransform()->LocalScale(), c.after) << c.claimedBefore.size();
    }
}

}  // namespace BlessSystem_test
