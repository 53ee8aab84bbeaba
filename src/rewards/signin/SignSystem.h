#pragma once

#include <cstdint>
#include <memory>

#include "app/core/LogicSystem.h"
#include "net/hooks/SignHook.h"
#include "protocol/signin/SigninMessages.h"

// The client's copy of the daily sign-in (GameCenter.signSystem): the round (a t_signin row), the days of
// it signed, whether today's sign-in is done, the days stayed and whether the stay reward was taken. It
// stores what the server reports, raises the sign-in UI events and has the lobby recompute its welfare red
// dot; the screens send the requests. Fed by the main link's handlers through SignHook. Main thread only.
class SignSystem : public LogicSystem, public SignHook {
public:
    // Result codes of a sign-in reply.
    const std::int32_t ERROR_SIGNIN_SIGNINED = 1;
    static constexpr std::int32_t ERROR_SIGNIN_FINISH = 2;
    static constexpr std::int32_t ERROR_SIGNIN_PARAM = 3;

    void Initialization() override {}
    void Update() override {}
    void Update(float) override {}
    // A logout or reset forgets the account's state, so the next account starts from round 0 with today
    // open until its own state arrives.
    void UnInitialization() override;

    // The state message: stores it, opens the next round when the current one was completed on an earlier
    // day (today still open), then raises UISignIn_Tip (today open) and UIPlayerStayDay.
    void GetSignInfo(std::shared_ptr<const ResSigninInfoMessage> message) override;
    // A sign-in's reply: result 0 stores the new day and marks today done, then raises UISignIn_Refresh
    // and UISignIn_Tip; results 1 to 3 show their notice; others change nothing.
    void ResSignReward(std::shared_ptr<const ResSigninRewardMessage> message) override;

    std::int32_t SignTimes() const { return signTimes; }
    std::int32_t SignRounds() const { return signRounds; }
    std::int32_t SignDeal() const { return signDeal; }
    std::int32_t StayDays() const { return stayDays; }
    std::int32_t IsGetReward() const { return isGetReward; }

private:
    std::int32_t signTimes = 0;
    std::int32_t signRounds = 0;
    std::int32_t signDeal = 0;
    std::int32_t stayDays = 0;
    std::int32_t isGetReward = 0;
};

// The hub's sign-in state when it is this layer's; none before the hub made it.
SignSystem* CurrentSignSystem();
