// The account binding's answers: the bound flag, the reward and the lobby refresh, or the already-bound box.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "protocol/qq/QQHandlers.h"
#include "support/SocialCardsTestFakes.h"

namespace BindHandlers_test {

using prototest::Calls;
using prototest::RunHandler;
using prototest::SocialCardsFakes;

// The rows 2 and -1 rule out a looser test such as non-zero or above zero: the handler must
// compare with exactly 1.
TEST(BindHandlersTest, TheBindingStateIsBoundOnlyForOne) {
    const struct {
        std::int32_t bind;
        bool bound;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        SocialCardsFakes f;
        auto m = std::make_shared<ResFaceBookInfoMessage>();
        m->Bind(c.bind);
        RunHandler<ResFaceBookInfoHandler>(m);
        // One call is expected in each row, so an unbound answer sends false to the SDK rather
        // than staying silent.
        EXPECT_EQ(f.calls, Calls{"isBindChannel " + prototest::Str(c.bound)}) << c.bind;
    }
}

TEST(BindHandlersTest, TheRewardAnswerShowsTheRewardsOrTheAlreadyBoundBox) {
    struct Case {
        std::int32_t result;
        Calls want;
    };
    // The lists are compared in order: popup, bound flag, then lobby. The -3 row shows that a
    // negative result counts as already bound, just as 1 does.
    const Case cases[] = {
        {0, {"ShowReward 1 0 true", "isBindChannel true", "RefreshAccountStatus"}},
        {1, {"ShowMessage brul_提示 brul_UI_MessageBox_AccountAlreadyBind false 1"}},
        {-3, {"ShowMessage brul_提示 brul_UI_MessageBox_AccountAlreadyBind false 1"}},
    };
    for (const Case& c : cases) {
        SocialCardsFakes f;
        auto m = std::make_shared<ResFaceBookBindResultMessage>();
        m->Result(c.result);
        // The failing rows carry a reward too, so showing it despite the result would add a call
        // and fail the comparison.
        m->Rewards({std::make_shared<Reward>()});
        RunHandler<ResFaceBookBindResultHandler>(m);
        EXPECT_EQ(f.calls, c.want) << c.result;
        if (c.result == 0) {
            ASSERT_EQ(f.rewardBox->rewards.size(), 1u);
            EXPECT_EQ(f.rewardBox->rewards[0], m->Rewards()[0]) << "the popup shows the message's own records";
        } else {
            // A refused binding must not send the flag at all, not even as false.
            EXPECT_FALSE(f.bindSdk->bound.has_value());
        }
    }
}

}  // namespace BindHandlers_test
