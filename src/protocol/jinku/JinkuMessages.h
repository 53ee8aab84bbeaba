#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The treasury match (126): its requests and responses.

// Pays diamonds to multiply the bonus of the treasury battle just won.
#define ReqJinkuTurnTimesMessage_FIELDS(F)         \
    F(Int, std::int32_t, diamondCost, DiamondCost) \
    F(Int, std::int32_t, rewardTimes, RewardTimes)
class ReqJinkuTurnTimesMessage : public MessageOf<ReqJinkuTurnTimesMessage, 126202> {
    RECORD_FIELDS(ReqJinkuTurnTimesMessage_FIELDS)
};
#undef ReqJinkuTurnTimesMessage_FIELDS

// Collects the treasury's coin box.
class ReqJinkuGetGoldMessage : public EmptyMessageOf<ReqJinkuGetGoldMessage, 126203> {};

// The treasury run: its wins and losses, the lucky races and their bonus, the reward addition and the
// diamond offer (multiplier and price, 0 for none), the coin box and its best, the last win's roll and the
// gold won at each win step, step 1 first. Percentages are whole numbers.
#define ResJinkuWinTimesMessage_FIELDS(F)                            \
    F(Int, std::int32_t, winTimes, WinTimes)                         \
    F(Int, std::int32_t, failTimes, FailTimes)                       \
    F(List, std::vector<std::int32_t>, luckyRaces, LuckyRaces)       \
    F(Int, std::int32_t, raceAddition, RaceAddition)                 \
    F(Int, std::int32_t, rewardAddition, RewardAddition)             \
    F(Int, std::int32_t, rewardTimes, RewardTimes)                   \
    F(Int, std::int32_t, turnTimesCost, TurnTimesCost)               \
    F(Int, std::int32_t, totalGold, TotalGold)                       \
    F(Int, std::int32_t, historyMostGold, HistoryMostGold)           \
    F(Int, std::int32_t, randomedAddition, RandomedAddition)         \
    F(List, std::vector<std::int32_t>, historyReward, HistoryReward)
class ResJinkuWinTimesMessage : public MessageOf<ResJinkuWinTimesMessage, 126101> {
    RECORD_FIELDS(ResJinkuWinTimesMessage_FIELDS)
};
#undef ResJinkuWinTimesMessage_FIELDS

// A treasury battle's result: the counts after it, `win` 1 for a win, the win's roll, the offer's
// multiplier and price, `raceAddition` 1 for the lucky-race bonus, the gold per win step and the rewards
// (the first one's amount is the gold won).
#define ResJinkuRewardMessage_FIELDS(F)                               \
    F(Int, std::int32_t, winTimes, WinTimes)                          \
    F(Int, std::int32_t, failTimes, FailTimes)                        \
    F(Int, std::int32_t, win, Win)                                    \
    F(Int, std::int32_t, rewardAddition, RewardAddition)              \
    F(Int, std::int32_t, rewardTimes, RewardTimes)                    \
    F(Int, std::int32_t, diamondCost, DiamondCost)                    \
    F(Int, std::int32_t, raceAddition, RaceAddition)                  \
    F(List, std::vector<std::int32_t>, historyReward, HistoryReward)  \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResJinkuRewardMessage : public MessageOf<ResJinkuRewardMessage, 126102> {
    RECORD_FIELDS(ResJinkuRewardMessage_FIELDS)
};
#undef ResJinkuRewardMessage_FIELDS

// The run was won without a loss; the rewards are not shown.
#define ResJinkuCompleteVictoryRewardMessage_FIELDS(F)                \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResJinkuCompleteVictoryRewardMessage : public MessageOf<ResJinkuCompleteVictoryRewardMessage, 126103> {
    RECORD_FIELDS(ResJinkuCompleteVictoryRewardMessage_FIELDS)
};
#undef ResJinkuCompleteVictoryRewardMessage_FIELDS

// The diamond offer's answer: `result` 0 done, else refused; `diamondCost` is not read.
#define ResJinkuTurnTimesResultMessage_FIELDS(F)         \
    F(Int, std::int32_t, result, Result)                 \
    F(Int, std::int32_t, rewardAddition, RewardAddition) \
    F(Int, std::int32_t, diamondCost, DiamondCost)
class ResJinkuTurnTimesResultMessage : public MessageOf<ResJinkuTurnTimesResultMessage, 126104> {
    RECORD_FIELDS(ResJinkuTurnTimesResultMessage_FIELDS)
};
#undef ResJinkuTurnTimesResultMessage_FIELDS

// The coin box's collection: `result` 0 collected, else refused, and what it gave.
#define ResJinkuGetGoldResultMessage_FIELDS(F)                        \
    F(Int, std::int32_t, result, Result)                              \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResJinkuGetGoldResultMessage : public MessageOf<ResJinkuGetGoldResultMessage, 126105> {
    RECORD_FIELDS(ResJinkuGetGoldResultMessage_FIELDS)
};
#undef ResJinkuGetGoldResultMessage_FIELDS

// Asks for the treasury run's state.
class ReqJinkuWinTimesMessage : public EmptyMessageOf<ReqJinkuWinTimesMessage, 126201> {};

// Registers the requests of this file and 126101 to 126105 with their handlers.
void RegisterJinkuMessages(MessageCatalogue& catalogue);
