#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The points match (121, the ladder): its requests and responses.

// Asks for the ladder standing.
class ReqJifenScoreMessage : public MessageOf<ReqJifenScoreMessage, 121201> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Asks for the score-reward state.
class ReqJifenScoreRewardInfoMessage : public MessageOf<ReqJifenScoreRewardInfoMessage, 121202> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Claims the score reward; nothing in the client sends it.
class ReqJifenScoreRewardMessage : public MessageOf<ReqJifenScoreRewardMessage, 121203> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Buys ladder fights; `time` the purchases already made, from 0.
class ReqBuyJifenFightTimesMessage : public MessageOf<ReqBuyJifenFightTimesMessage, 121204> {
public:
    std::int32_t Time() const { return time; }
    void Time(std::int32_t in) { time = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("time", time);
    }

    std::int32_t time = 0;
};

// The ladder standing; points travel as 64 bits and are kept as their low 32. `rewardTimes` is not read.
class ResJifenScoreMessage : public MessageOf<ResJifenScoreMessage, 121101> {
public:
    std::int64_t Score() const { return score; }
    void Score(std::int64_t in) { score = in; }
    std::int32_t MaxGrade() const { return maxGrade; }
    void MaxGrade(std::int32_t in) { maxGrade = in; }
    std::int32_t RewardTimes() const { return rewardTimes; }
    void RewardTimes(std::int32_t in) { rewardTimes = in; }
    std::int32_t ContinuousWinTimes() const { return continuousWinTimes; }
    void ContinuousWinTimes(std::int32_t in) { continuousWinTimes = in; }
    std::int32_t SeasonTime() const { return seasonTime; }
    void SeasonTime(std::int32_t in) { seasonTime = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Long("score", score);
        v.Int("maxGrade", maxGrade);
        v.Int("rewardTimes", rewardTimes);
        v.Int("continuousWinTimes", continuousWinTimes);
        v.Int("seasonTime", seasonTime);
    }

    std::int64_t score = 0;
    std::int32_t maxGrade = 0;
    std::int32_t rewardTimes = 0;
    std::int32_t continuousWinTimes = 0;
    std::int32_t seasonTime = 0;
};

// A ladder battle's result: the points won or lost, `win` 1 for a win, the rewarded wins so far, the
// rewards (the first is shown), the best tier and `extraScore` 1 for the lucky-race bonus.
class ResJifenRewardMessage : public MessageOf<ResJifenRewardMessage, 121102> {
public:
    std::int64_t ChangeScore() const { return changeScore; }
    void ChangeScore(std::int64_t in) { changeScore = in; }
    std::int32_t Win() const { return win; }
    void Win(std::int32_t in) { win = in; }
    std::int32_t RewardTimes() const { return rewardTimes; }
    void RewardTimes(std::int32_t in) { rewardTimes = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }
    std::int32_t MaxGrade() const { return maxGrade; }
    void MaxGrade(std::int32_t in) { maxGrade = in; }
    std::int32_t ExtraScore() const { return extraScore; }
    void ExtraScore(std::int32_t in) { extraScore = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Long("changeScore", changeScore);
        v.Int("win", win);
        v.Int("rewardTimes", rewardTimes);
        v.List("rewards", rewards);
        v.Int("maxGrade", maxGrade);
        v.Int("extraScore", extraScore);
    }

    std::int64_t changeScore = 0;
    std::int32_t win = 0;
    std::int32_t rewardTimes = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
    std::int32_t maxGrade = 0;
    std::int32_t extraScore = 0;
};

// The season reset: the new points and best tier; `historyScore` and `rewardTimes` are not read.
class ResJifenScoreResetMessage : public MessageOf<ResJifenScoreResetMessage, 121103> {
public:
    std::int64_t Score() const { return score; }
    void Score(std::int64_t in) { score = in; }
    std::int64_t HistoryScore() const { return historyScore; }
    void HistoryScore(std::int64_t in) { historyScore = in; }
    std::int32_t RewardTimes() const { return rewardTimes; }
    void RewardTimes(std::int32_t in) { rewardTimes = in; }
    std::int32_t MaxGrade() const { return maxGrade; }
    void MaxGrade(std::int32_t in) { maxGrade = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Long("score", score);
        v.Long("historyScore", historyScore);
        v.Int("rewardTimes", rewardTimes);
        v.Int("maxGrade", maxGrade);
    }

    std::int64_t score = 0;
    std::int64_t historyScore = 0;
    std::int32_t rewardTimes = 0;
    std::int32_t maxGrade = 0;
};

// The points from which the history tier is derived; `rewardTimes` is not read.
class ResJifenScoreRewardInfoMessage : public MessageOf<ResJifenScoreRewardInfoMessage, 121104> {
public:
    std::int64_t HistoryScore() const { return historyScore; }
    void HistoryScore(std::int64_t in) { historyScore = in; }
    std::int32_t RewardTimes() const { return rewardTimes; }
    void RewardTimes(std::int32_t in) { rewardTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Long("historyScore", historyScore);
        v.Int("rewardTimes", rewardTimes);
    }

    std::int64_t historyScore = 0;
    std::int32_t rewardTimes = 0;
};

// Points rewards given; `result` is not read.
class ResJifenScoreRewardMessage : public MessageOf<ResJifenScoreRewardMessage, 121105> {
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

// The ladder's lucky races (race values); the first two are used.
class ResJifenInfoMessage : public MessageOf<ResJifenInfoMessage, 121106> {
public:
    const std::vector<std::int32_t>& LuckyRaces() const { return luckyRaces; }
    std::vector<std::int32_t>& LuckyRaces() { return luckyRaces; }
    void LuckyRaces(std::vector<std::int32_t> in) { luckyRaces = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("luckyRaces", luckyRaces);
    }

    std::vector<std::int32_t> luckyRaces;
};

// A ladder-fight purchase's answer: 0 or below bought, above 0 refused.
class ResBuyJifenFightTimesResultMessage : public MessageOf<ResBuyJifenFightTimesResultMessage, 121107> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
    }

    std::int32_t result = 0;
};

// The extra-fight purchases made, also the next row of the purchase table.
class ResBuyJifenFightTimesInfoMessage : public MessageOf<ResBuyJifenFightTimesInfoMessage, 121108> {
public:
    std::int32_t BuyTimes() const { return buyTimes; }
    void BuyTimes(std::int32_t in) { buyTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("buyTimes", buyTimes);
    }

    std::int32_t buyTimes = 0;
};

// Registers the requests of this file and 121101 to 121108 with their handlers.
void RegisterJifenMessages(MessageCatalogue& catalogue);
