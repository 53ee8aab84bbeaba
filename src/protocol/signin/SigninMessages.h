#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The sign-in module (109): the daily sign-in and the welfare hub's stay reward.

// Signs in for today; `choose` holds the cards picked when the reward lets the player choose, else nothing.
RECORD_MESSAGE(ReqDealSignMessage, 109201, (List, std::vector<std::int32_t>, choose, Choose));

// Claims the stay reward.
class ReqGetStayRewardMessage : public EmptyMessageOf<ReqGetStayRewardMessage, 109202> {};

// ---- the sign-in state, a sign-in's answer and the stay reward's answer ----

// The sign-in state: days signed in the round, the round (a t_signin row), `signinDeal` 0 while today's
// sign-in is open, the days stayed and whether the stay reward was taken.
RECORD_MESSAGE(ResSigninInfoMessage, 109101,
    (Int, std::int32_t, siginTimes, SiginTimes)
    (Int, std::int32_t, signinRound, SigninRound)
    (Int, std::int32_t, signinDeal, SigninDeal)
    (Int, std::int32_t, playerStayDays, PlayerStayDays)
    (Int, std::int32_t, getStayRewards, GetStayRewards));

// A sign-in's answer: `result` 0 signed, 1 already signed today, 2 every sign-in done, 3 bad parameter.
RECORD_MESSAGE(ResSigninRewardMessage, 109102,
    (Int, std::int32_t, result, Result)
    (Int, std::int32_t, siginTimes, SiginTimes)
    (Int, std::int32_t, signinRound, SigninRound)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// The stay reward's answer: `result` 0 granted.
RECORD_MESSAGE(ResGetStayRewardResultMessage, 109103,
    (Int, std::int32_t, result, Result)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// Registers the messages of this file (with the handlers of its answers).
void RegisterSigninMessages(MessageCatalogue& catalogue);
