// The sign-in handlers against recording hook fakes: the state and the sign-in's answer reach the sign-in
// system, the stay reward's answer is only broadcast.

#include "protocol/signin/SigninHandlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/ShopCardsTestFakes.h"

namespace SignHandlers_test {

using prototest::Calls;
using prototest::RunHandler;
using shopcardstest::ShopCardsFakes;

TEST(SignHandlersTest, TheStateAndTheSignInAnswerReachTheSignInSystem) {
    ShopCardsFakes f;
    auto state = std::make_shared<ResSigninInfoMessage>();
    state->SiginTimes(2);
    state->SigninRound(1);
    state->PlayerStayDays(31);
    auto answers = std::vector<std::shared_ptr<ResSigninRewardMessage>>{};
    RunHandler<ResSigninInfoHandler>(state);
    for (std::int32_t result : {0, 1, 4}) {
        auto answer = std::make_shared<ResSigninRewardMessage>();
        answer->Result(result);
        RunHandler<ResSigninRewardHandler>(answer);
        answers.push_back(answer);
    }
    EXPECT_EQ(f.calls, (Calls{"GetSignInfo", "ResSignReward", "ResSignReward", "ResSignReward"}));
    ASSERT_EQ(f.sign->held.size(), 4u);
    EXPECT_EQ(f.sign->held[0], state);
    for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(f.sign->held[i + 1], answers[i]);
}

// The stay reward's answer is broadcast once, as the very message, whatever its result, and reaches no
// hook.
TEST(SignHandlersTest, TheStayRewardAnswerIsBroadcastOnceAsTheMessage) {
    for (std::int32_t result : {0, 1}) {
        SCOPED_TRACE(result);
        ShopCardsFakes f;
        std::vector<std::shared_ptr<const ResGetStayRewardResultMessage>> heard;
        Callback<std::shared_ptr<const ResGetStayRewardResultMessage>> listener(
            [&heard](std::shared_ptr<const ResGetStayRewardResultMessage> m) { heard.push_back(std::move(m)); });
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIGetPalyerStayDayAward, listener);
        auto m = std::make_shared<ResGetStayRewardResultMessage>();
        m->Result(result);
        RunHandler<ResGetStayRewardResultHandler>(m);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0], m);
        EXPECT_EQ(f.calls, Calls{});
        EventManager::Instance().UnRegisterAll();
    }
}

}  // namespace SignHandlers_test
