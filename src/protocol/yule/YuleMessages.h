#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The fun match (125): its responses and the state request.

// The fun-match win count; `rewardTimes` is not read.
class ResYuleWinTimesMessage : public MessageOf<ResYuleWinTimesMessage, 125101> {
public:
    std::int32_t WinTimes() const { return winTimes; }
    void WinTimes(std::int32_t in) { winTimes = in; }
    std::int32_t RewardTimes() const { return rewardTimes; }
    void RewardTimes(std::int32_t in) { rewardTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("winTimes", winTimes);
        v.Int("rewardTimes", rewardTimes);
    }

    std::int32_t winTimes = 0;
    std::int32_t rewardTimes = 0;
};

// A fun-match battle's result: `win` 1 for a won battle.
class ResYuleRewardMessage : public MessageOf<ResYuleRewardMessage, 125102> {
public:
    std::int32_t WinTimes() const { return winTimes; }
    void WinTimes(std::int32_t in) { winTimes = in; }
    std::int32_t Win() const { return win; }
    void Win(std::int32_t in) { win = in; }
    std::int32_t RewardTimes() const { return rewardTimes; }
    void RewardTimes(std::int32_t in) { rewardTimes = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("winTimes", winTimes);
        v.Int("win", win);
        v.Int("rewardTimes", rewardTimes);
        v.List("rewards", rewards);
    }

    std::int32_t winTimes = 0;
    std::int32_t win = 0;
    std::int32_t rewardTimes = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// A new fun-match level and its rewards.
class ResYuleLevelRewardMessage : public MessageOf<ResYuleLevelRewardMessage, 125103> {
public:
    std::int32_t YuleLevel() const { return yuleLevel; }
    void YuleLevel(std::int32_t in) { yuleLevel = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("yuleLevel", yuleLevel);
        v.List("rewards", rewards);
    }

    std::int32_t yuleLevel = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// Asks for the fun-match state.
class ReqYuleWinTimesMessage : public MessageOf<ReqYuleWinTimesMessage, 125201> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Registers 125101 to 125103 with their handlers and the request of this file.
void RegisterYuleMessages(MessageCatalogue& catalogue);
