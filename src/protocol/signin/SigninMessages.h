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
#define ReqDealSignMessage_FIELDS(F)                   \
    F(List, std::vector<std::int32_t>, choose, Choose)
class ReqDealSignMessage : public MessageOf<ReqDealSignMessage, 109201> {
    RECORD_FIELDS(ReqDealSignMessage_FIELDS)
};
#undef ReqDealSignMessage_FIELDS

// Claims the stay reward.
class ReqGetStayRewardMessage : public EmptyMessageOf<ReqGetStayRewardMessage, 109202> {};

// ---- the sign-in state, a sign-in's answer and the stay reward's answer ----

// The sign-in state: days signed in the round, the round (a t_signin row), `signinDeal` 0 while today's
// sign-in is open, the days stayed and whether the stay reward was taken.
#define ResSigninInfoMessage_FIELDS(F)                   \
    F(Int, std::int32_t, siginTimes, SiginTimes)         \
    F(Int, std::int32_t, signinRound, SigninRound)       \
    F(Int, std::int32_t, signinDeal, SigninDeal)         \
    F(Int, std::int32_t, playerStayDays, PlayerStayDays) \
    F(Int, std::int32_t, getStayRewards, GetStayRewards)
class ResSigninInfoMessage : public MessageOf<ResSigninInfoMessage, 109101> {
    RECORD_FIELDS(ResSigninInfoMessage_FIELDS)
};
#undef ResSigninInfoMessage_FIELDS

// A sign-in's answer: `result` 0 signed, 1 already signed today, 2 every sign-in done, 3 bad parameter.
#define ResSigninRewardMessage_FIELDS(F)                              \
    F(Int, std::int32_t, result, Result)                              \
    F(Int, std::int32_t, siginTimes, SiginTimes)                      \
    F(Int, std::int32_t, signinRound, SigninRound)                    \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResSigninRewardMessage : public MessageOf<ResSigninRewardMessage, 109102> {
    RECORD_FIELDS(ResSigninRewardMessage_FIELDS)
};
#undef ResSigninRewardMessage_FIELDS

// The stay reward's answer: `result` 0 granted.
#define ResGetStayRewardResultMessage_FIELDS(F)                       \
    F(Int, std::int32_t, result, Result)                              \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResGetStayRewardResultMessage : public MessageOf<ResGetStayRewardResultMessage, 109103> {
    RECORD_FIELDS(ResGetStayRewardResultMessage_FIELDS)
};
#undef ResGetStayRewardResultMessage_FIELDS

// Registers the messages of this file (with the handlers of its answers).
void RegisterSigninMessages(MessageCatalogue& catalogue);
