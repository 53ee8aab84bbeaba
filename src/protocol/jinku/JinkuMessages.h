#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The treasury match (126): its requests and responses.

// Pays diamonds to multiply the bonus of the treasury battle just won.
class ReqJinkuTurnTimesMessage : public MessageOf<ReqJinkuTurnTimesMessage, 126202> {
public:
    std::int32_t DiamondCost() const { return diamondCost; }
    void DiamondCost(std::int32_t in) { diamondCost = in; }
    std::int32_t RewardTimes() const { return rewardTimes; }
    void RewardTimes(std::int32_t in) { rewardTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("diamondCost", diamondCost);
        v.Int("rewardTimes", rewardTimes);
    }

    std::int32_t diamondCost = 0;
    std::int32_t rewardTimes = 0;
};

// Collects the treasury's coin box.
class ReqJinkuGetGoldMessage : public MessageOf<ReqJinkuGetGoldMessage, 126203> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// The treasury run: its wins and losses, the lucky races and their bonus, the reward addition and the
// diamond offer (multiplier and price, 0 for none), the coin box and its best, the last win's roll and the
// gold won at each win step, step 1 first. Percentages are whole numbers.
class ResJinkuWinTimesMessage : public MessageOf<ResJinkuWinTimesMessage, 126101> {
public:
    std::int32_t WinTimes() const { return winTimes; }
    void WinTimes(std::int32_t in) { winTimes = in; }
    std::int32_t FailTimes() const { return failTimes; }
    void FailTimes(std::int32_t in) { failTimes = in; }
    const std::vector<std::int32_t>& LuckyRaces() const { return luckyRaces; }
    std::vector<std::int32_t>& LuckyRaces() { return luckyRaces; }
    void LuckyRaces(std::vector<std::int32_t> in) { luckyRaces = std::move(in); }
    std::int32_t RaceAddition() const { return raceAddition; }
    void RaceAddition(std::int32_t in) { raceAddition = in; }
    std::int32_t RewardAddition() const { return rewardAddition; }
    void RewardAddition(std::int32_t in) { rewardAddition = in; }
    std::int32_t RewardTimes() const { return rewardTimes; }
    void RewardTimes(std::int32_t in) { rewardTimes = in; }
    std::int32_t TurnTimesCost() const { return turnTimesCost; }
    void TurnTimesCost(std::int32_t in) { turnTimesCost = in; }
    std::int32_t TotalGold() const { return totalGold; }
    void TotalGold(std::int32_t in) { totalGold = in; }
    std::int32_t HistoryMostGold() const { return historyMostGold; }
    void HistoryMostGold(std::int32_t in) { historyMostGold = in; }
    std::int32_t RandomedAddition() const { return randomedAddition; }
    void RandomedAddition(std::int32_t in) { randomedAddition = in; }
    const std::vector<std::int32_t>& HistoryReward() const { return historyReward; }
    std::vector<std::int32_t>& HistoryReward() { return historyReward; }
    void HistoryReward(std::vector<std::int32_t> in) { historyReward = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("winTimes", winTimes);
        v.Int("failTimes", failTimes);
        v.List("luckyRaces", luckyRaces);
        v.Int("raceAddition", raceAddition);
        v.Int("rewardAddition", rewardAddition);
        v.Int("rewardTimes", rewardTimes);
        v.Int("turnTimesCost", turnTimesCost);
        v.Int("totalGold", totalGold);
        v.Int("historyMostGold", historyMostGold);
        v.Int("randomedAddition", randomedAddition);
        v.List("historyReward", historyReward);
    }

    std::int32_t winTimes = 0;
    std::int32_t failTimes = 0;
    std::vector<std::int32_t> luckyRaces;
    std::int32_t raceAddition = 0;
    std::int32_t rewardAddition = 0;
    std::int32_t rewardTimes = 0;
    std::int32_t turnTimesCost = 0;
    std::int32_t totalGold = 0;
    std::int32_t historyMostGold = 0;
    std::int32_t randomedAddition = 0;
    std::vector<std::int32_t> historyReward;
};

// A treasury battle's result: the counts after it, `win` 1 for a win, the win's roll, the offer's
// multiplier and price, `raceAddition` 1 for the lucky-race bonus, the gold per win step and the rewards
// (the first one's amount is the gold won).
class ResJinkuRewardMessage : public MessageOf<ResJinkuRewardMessage, 126102> {
public:
    std::int32_t WinTimes() const { return winTimes; }
    void WinTimes(std::int32_t in) { winTimes = in; }
    std::int32_t FailTimes() const { return failTimes; }
    void FailTimes(std::int32_t in) { failTimes = in; }
    std::int32_t Win() const { return win; }
    void Win(std::int32_t in) { win = in; }
    std::int32_t RewardAddition() const { return rewardAddition; }
    void RewardAddition(std::int32_t in) { rewardAddition = in; }
    std::int32_t RewardTimes() const { return rewardTimes; }
    void RewardTimes(std::int32_t in) { rewardTimes = in; }
    std::int32_t DiamondCost() const { return diamondCost; }
    void DiamondCost(std::int32_t in) { diamondCost = in; }
    std::int32_t RaceAddition() const { return raceAddition; }
    void RaceAddition(std::int32_t in) { raceAddition = in; }
    const std::vector<std::int32_t>& HistoryReward() const { return historyReward; }
    std::vector<std::int32_t>& HistoryReward() { return historyReward; }
    void HistoryReward(std::vector<std::int32_t> in) { historyReward = std::move(in); }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("winTimes", winTimes);
        v.Int("failTimes", failTimes);
        v.Int("win", win);
        v.Int("rewardAddition", rewardAddition);
        v.Int("rewardTimes", rewardTimes);
        v.Int("diamondCost", diamondCost);
        v.Int("raceAddition", raceAddition);
        v.List("historyReward", historyReward);
        v.List("rewards", rewards);
    }

    std::int32_t winTimes = 0;
    std::int32_t failTimes = 0;
    std::int32_t win = 0;
    std::int32_t rewardAddition = 0;
    std::int32_t rewardTimes = 0;
    std::int32_t diamondCost = 0;
    std::int32_t raceAddition = 0;
    std::vector<std::int32_t> historyReward;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// The run was won without a loss; the rewards are not shown.
class ResJinkuCompleteVictoryRewardMessage : public MessageOf<ResJinkuCompleteVictoryRewardMessage, 126103> {
public:
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("rewards", rewards);
    }

    std::vector<std::shared_ptr<::Reward>> rewards;
};

// The diamond offer's answer: `result` 0 done, else refused; `diamondCost` is not read.
class ResJinkuTurnTimesResultMessage : public MessageOf<ResJinkuTurnTimesResultMessage, 126104> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    std::int32_t RewardAddition() const { return rewardAddition; }
    void RewardAddition(std::int32_t in) { rewardAddition = in; }
    std::int32_t DiamondCost() const { return diamondCost; }
    void DiamondCost(std::int32_t in) { diamondCost = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.Int("rewardAddition", rewardAddition);
        v.Int("diamondCost", diamondCost);
    }

    std::int32_t result = 0;
    std::int32_t rewardAddition = 0;
    std::int32_t diamondCost = 0;
};

// The coin box's collection: `result` 0 collected, else refused, and what it gave.
class ResJinkuGetGoldResultMessage : public MessageOf<ResJinkuGetGoldResultMessage, 126105> {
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

// Asks for the treasury run's state.
class ReqJinkuWinTimesMessage : public MessageOf<ReqJinkuWinTimesMessage, 126201> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Registers the requests of this file and 126101 to 126105 with their handlers.
void RegisterJinkuMessages(MessageCatalogue& catalogue);
