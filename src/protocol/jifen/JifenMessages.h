#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The points match (121, the ladder): its requests and responses.

// Asks for the ladder standing.
class ReqJifenScoreMessage : public EmptyMessageOf<ReqJifenScoreMessage, 121201> {};

// Asks for the score-reward state.
class ReqJifenScoreRewardInfoMessage : public EmptyMessageOf<ReqJifenScoreRewardInfoMessage, 121202> {};

// Claims the score reward; nothing in the client sends it.
class ReqJifenScoreRewardMessage : public EmptyMessageOf<ReqJifenScoreRewardMessage, 121203> {};

// Buys ladder fights; `time` the purchases already made, from 0.
#define ReqBuyJifenFightTimesMessage_FIELDS(F) \
    F(Int, std::int32_t, time, Time)
class ReqBuyJifenFightTimesMessage : public MessageOf<ReqBuyJifenFightTimesMessage, 121204> {
    RECORD_FIELDS(ReqBuyJifenFightTimesMessage_FIELDS)
};
#undef ReqBuyJifenFightTimesMessage_FIELDS

// The ladder standing; points travel as 64 bits and are kept as their low 32. `rewardTimes` is not read.
#define ResJifenScoreMessage_FIELDS(F)                           \
    F(Long, std::int64_t, score, Score)                          \
    F(Int, std::int32_t, maxGrade, MaxGrade)                     \
    F(Int, std::int32_t, rewardTimes, RewardTimes)               \
    F(Int, std::int32_t, continuousWinTimes, ContinuousWinTimes) \
    F(Int, std::int32_t, seasonTime, SeasonTime)
class ResJifenScoreMessage : public MessageOf<ResJifenScoreMessage, 121101> {
    RECORD_FIELDS(ResJifenScoreMessage_FIELDS)
};
#undef ResJifenScoreMessage_FIELDS

// A ladder battle's result: the points won or lost, `win` 1 for a win, the rewarded wins so far, the
// rewards (the first is shown), the best tier and `extraScore` 1 for the lucky-race bonus.
#define ResJifenRewardMessage_FIELDS(F)                               \
    F(Long, std::int64_t, changeScore, ChangeScore)                   \
    F(Int, std::int32_t, win, Win)                                    \
    F(Int, std::int32_t, rewardTimes, RewardTimes)                    \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards) \
    F(Int, std::int32_t, maxGrade, MaxGrade)                          \
    F(Int, std::int32_t, extraScore, ExtraScore)
class ResJifenRewardMessage : public MessageOf<ResJifenRewardMessage, 121102> {
    RECORD_FIELDS(ResJifenRewardMessage_FIELDS)
};
#undef ResJifenRewardMessage_FIELDS

// The season reset: the new points and best tier; `historyScore` and `rewardTimes` are not read.
#define ResJifenScoreResetMessage_FIELDS(F)           \
    F(Long, std::int64_t, score, Score)               \
    F(Long, std::int64_t, historyScore, HistoryScore) \
    F(Int, std::int32_t, rewardTimes, RewardTimes)    \
    F(Int, std::int32_t, maxGrade, MaxGrade)
class ResJifenScoreResetMessage : public MessageOf<ResJifenScoreResetMessage, 121103> {
    RECORD_FIELDS(ResJifenScoreResetMessage_FIELDS)
};
#undef ResJifenScoreResetMessage_FIELDS

// The points from which the history tier is derived; `rewardTimes` is not read.
#define ResJifenScoreRewardInfoMessage_FIELDS(F)      \
    F(Long, std::int64_t, historyScore, HistoryScore) \
    F(Int, std::int32_t, rewardTimes, RewardTimes)
class ResJifenScoreRewardInfoMessage : public MessageOf<ResJifenScoreRewardInfoMessage, 121104> {
    RECORD_FIELDS(ResJifenScoreRewardInfoMessage_FIELDS)
};
#undef ResJifenScoreRewardInfoMessage_FIELDS

// Points rewards given; `result` is not read.
#define ResJifenScoreRewardMessage_FIELDS(F)                          \
    F(Int, std::int32_t, result, Result)                              \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResJifenScoreRewardMessage : public MessageOf<ResJifenScoreRewardMessage, 121105> {
    RECORD_FIELDS(ResJifenScoreRewardMessage_FIELDS)
};
#undef ResJifenScoreRewardMessage_FIELDS

// The ladder's lucky races (race values); the first two are used.
#define ResJifenInfoMessage_FIELDS(F)                          \
    F(List, std::vector<std::int32_t>, luckyRaces, LuckyRaces)
class ResJifenInfoMessage : public MessageOf<ResJifenInfoMessage, 121106> {
    RECORD_FIELDS(ResJifenInfoMessage_FIELDS)
};
#undef ResJifenInfoMessage_FIELDS

// A ladder-fight purchase's answer: 0 or below bought, above 0 refused.
#define ResBuyJifenFightTimesResultMessage_FIELDS(F) \
    F(Int, std::int32_t, result, Result)
class ResBuyJifenFightTimesResultMessage : public MessageOf<ResBuyJifenFightTimesResultMessage, 121107> {
    RECORD_FIELDS(ResBuyJifenFightTimesResultMessage_FIELDS)
};
#undef ResBuyJifenFightTimesResultMessage_FIELDS

// The extra-fight purchases made, also the next row of the purchase table.
#define ResBuyJifenFightTimesInfoMessage_FIELDS(F) \
    F(Int, std::int32_t, buyTimes, BuyTimes)
class ResBuyJifenFightTimesInfoMessage : public MessageOf<ResBuyJifenFightTimesInfoMessage, 121108> {
    RECORD_FIELDS(ResBuyJifenFightTimesInfoMessage_FIELDS)
};
#undef ResBuyJifenFightTimesInfoMessage_FIELDS

// Registers the requests of this file and 121101 to 121108 with their handlers.
void RegisterJifenMessages(MessageCatalogue& catalogue);
