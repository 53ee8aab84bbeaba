#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The sign-in module (109): the daily sign-in and the welfare hub's stay reward.

// Signs in for today; `choose` holds the cards picked when the reward lets the player choose, else nothing.
class ReqDealSignMessage : public MessageOf<ReqDealSignMessage, 109201> {
public:
    const std::vector<std::int32_t>& Choose() const { return choose; }
    std::vector<std::int32_t>& Choose() { return choose; }
    void Choose(std::vector<std::int32_t> in) { choose = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("choose", choose);
    }

    std::vector<std::int32_t> choose;
};

// Claims the stay reward.
class ReqGetStayRewardMessage : public MessageOf<ReqGetStayRewardMessage, 109202> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// ---- the sign-in state, a sign-in's answer and the stay reward's answer ----

// The sign-in state: days signed in the round, the round (a t_signin row), `signinDeal` 0 while today's
// sign-in is open, the days stayed and whether the stay reward was taken.
class ResSigninInfoMessage : public MessageOf<ResSigninInfoMessage, 109101> {
public:
    std::int32_t SiginTimes() const { return siginTimes; }
    void SiginTimes(std::int32_t in) { siginTimes = in; }
    std::int32_t SigninRound() const { return signinRound; }
    void SigninRound(std::int32_t in) { signinRound = in; }
    std::int32_t SigninDeal() const { return signinDeal; }
    void SigninDeal(std::int32_t in) { signinDeal = in; }
    std::int32_t PlayerStayDays() const { return playerStayDays; }
    void PlayerStayDays(std::int32_t in) { playerStayDays = in; }
    std::int32_t GetStayRewards() const { return getStayRewards; }
    void GetStayRewards(std::int32_t in) { getStayRewards = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("siginTimes", siginTimes);
        v.Int("signinRound", signinRound);
        v.Int("signinDeal", signinDeal);
        v.Int("playerStayDays", playerStayDays);
        v.Int("getStayRewards", getStayRewards);
    }

    std::int32_t siginTimes = 0;
    std::int32_t signinRound = 0;
    std::int32_t signinDeal = 0;
    std::int32_t playerStayDays = 0;
    std::int32_t getStayRewards = 0;
};

// A sign-in's answer: `result` 0 signed, 1 already signed today, 2 every sign-in done, 3 bad parameter.
class ResSigninRewardMessage : public MessageOf<ResSigninRewardMessage, 109102> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    std::int32_t SiginTimes() const { return siginTimes; }
    void SiginTimes(std::int32_t in) { siginTimes = in; }
    std::int32_t SigninRound() const { return signinRound; }
    void SigninRound(std::int32_t in) { signinRound = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.Int("siginTimes", siginTimes);
        v.Int("signinRound", signinRound);
        v.List("rewards", rewards);
    }

    std::int32_t result = 0;
    std::int32_t siginTimes = 0;
    std::int32_t signinRound = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// The stay reward's answer: `result` 0 granted.
class ResGetStayRewardResultMessage : public MessageOf<ResGetStayRewardResultMessage, 109103> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.List("rewards", rewards);
    }

    std::int32_t result = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// Registers the messages of this file (with the handlers of its answers).
void RegisterSigninMessages(MessageCatalogue& catalogue);
