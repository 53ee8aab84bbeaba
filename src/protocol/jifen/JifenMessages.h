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
RECORD_MESSAGE(ReqBuyJifenFightTimesMessage, 121204, (Int, std::int32_t, time, Time));

// The ladder standing; points travel as 64 bits and are kept as their low 32. `rewardTimes` is not read.
RECORD_MESSAGE(ResJifenScoreMessage, 121101,
    (Long, std::int64_t, score, Score)
    (Int, std::int32_t, maxGrade, MaxGrade)
    (Int, std::int32_t, rewardTimes, RewardTimes)
    (Int, std::int32_t, continuousWinTimes, ContinuousWinTimes)
    (Int, std::int32_t, seasonTime, SeasonTime));

// A ladder battle's result: the points won or lost, `win` 1 for a win, the rewarded wins so far, the
// rewards (the first is shown), the best tier and `extraScore` 1 for the lucky-race bonus.
RECORD_MESSAGE(ResJifenRewardMessage, 121102,
    (Long, std::int64_t, changeScore, ChangeScore)
    (Int, std::int32_t, win, Win)
    (Int, std::int32_t, rewardTimes, RewardTimes)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
    (Int, std::int32_t, maxGrade, MaxGrade)
    (Int, std::int32_t, extraScore, ExtraScore));

// The season reset: the new points and best tier; `historyScore` and `rewardTimes` are not read.
RECORD_MESSAGE(ResJifenScoreResetMessage, 121103,
    (Long, std::int64_t, score, Score)
    (Long, std::int64_t, historyScore, HistoryScore)
    (Int, std::int32_t, rewardTimes, RewardTimes)
    (Int, std::int32_t, maxGrade, MaxGrade));

// The points from which the history tier is derived; `rewardTimes` is not read.
RECORD_MESSAGE(ResJifenScoreRewardInfoMessage, 121104,
    (Long, std::int64_t, historyScore, HistoryScore)
    (Int, std::int32_t, rewardTimes, RewardTimes));

// Points rewards given; `result` is not read.
RECORD_MESSAGE(ResJifenScoreRewardMessage, 121105,
    (Int, std::int32_t, result, Result)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// The ladder's lucky races (race values); the first two are used.
RECORD_MESSAGE(ResJifenInfoMessage, 121106, (List, std::vector<std::int32_t>, luckyRaces, LuckyRaces));

// A ladder-fight purchase's answer: 0 or below bought, above 0 refused.
RECORD_MESSAGE(ResBuyJifenFightTimesResultMessage, 121107, (Int, std::int32_t, result, Result));

// The extra-fight purchases made, also the next row of the purchase table.
RECORD_MESSAGE(ResBuyJifenFightTimesInfoMessage, 121108, (Int, std::int32_t, buyTimes, BuyTimes));

// Registers the requests of this file and 121101 to 121108 with their handlers.
void RegisterJifenMessages(MessageCatalogue& catalogue);
