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
RECORD_MESSAGE(ReqJinkuTurnTimesMessage, 126202,
    (Int, std::int32_t, diamondCost, DiamondCost)
    (Int, std::int32_t, rewardTimes, RewardTimes));

// Collects the treasury's coin box.
class ReqJinkuGetGoldMessage : public EmptyMessageOf<ReqJinkuGetGoldMessage, 126203> {};

// The treasury run: its wins and losses, the lucky races and their bonus, the reward addition and the
// diamond offer (multiplier and price, 0 for none), the coin box and its best, the last win's roll and the
// gold won at each win step, step 1 first. Percentages are whole numbers.
RECORD_MESSAGE(ResJinkuWinTimesMessage, 126101,
    (Int, std::int32_t, winTimes, WinTimes)
    (Int, std::int32_t, failTimes, FailTimes)
    (List, std::vector<std::int32_t>, luckyRaces, LuckyRaces)
    (Int, std::int32_t, raceAddition, RaceAddition)
    (Int, std::int32_t, rewardAddition, RewardAddition)
    (Int, std::int32_t, rewardTimes, RewardTimes)
    (Int, std::int32_t, turnTimesCost, TurnTimesCost)
    (Int, std::int32_t, totalGold, TotalGold)
    (Int, std::int32_t, historyMostGold, HistoryMostGold)
    (Int, std::int32_t, randomedAddition, RandomedAddition)
    (List, std::vector<std::int32_t>, historyReward, HistoryReward));

// A treasury battle's result: the counts after it, `win` 1 for a win, the win's roll, the offer's
// multiplier and price, `raceAddition` 1 for the lucky-race bonus, the gold per win step and the rewards
// (the first one's amount is the gold won).
RECORD_MESSAGE(ResJinkuRewardMessage, 126102,
    (Int, std::int32_t, winTimes, WinTimes)
    (Int, std::int32_t, failTimes, FailTimes)
    (Int, std::int32_t, win, Win)
    (Int, std::int32_t, rewardAddition, RewardAddition)
    (Int, std::int32_t, rewardTimes, RewardTimes)
    (Int, std::int32_t, diamondCost, DiamondCost)
    (Int, std::int32_t, raceAddition, RaceAddition)
    (List, std::vector<std::int32_t>, historyReward, HistoryReward)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// The run was won without a loss; the rewards are not shown.
RECORD_MESSAGE(ResJinkuCompleteVictoryRewardMessage, 126103,
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// The diamond offer's answer: `result` 0 done, else refused; `diamondCost` is not read.
RECORD_MESSAGE(ResJinkuTurnTimesResultMessage, 126104,
    (Int, std::int32_t, result, Result)
    (Int, std::int32_t, rewardAddition, RewardAddition)
    (Int, std::int32_t, diamondCost, DiamondCost));

// The coin box's collection: `result` 0 collected, else refused, and what it gave.
RECORD_MESSAGE(ResJinkuGetGoldResultMessage, 126105,
    (Int, std::int32_t, result, Result)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// Asks for the treasury run's state.
class ReqJinkuWinTimesMessage : public EmptyMessageOf<ReqJinkuWinTimesMessage, 126201> {};

// Registers the requests of this file and 126101 to 126105 with their handlers.
void RegisterJinkuMessages(MessageCatalogue& catalogue);
