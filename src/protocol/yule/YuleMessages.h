#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The fun match (125): its responses and the state request.

// The fun-match win count; `rewardTimes` is not read.
RECORD_MESSAGE(ResYuleWinTimesMessage, 125101,
    (Int, std::int32_t, winTimes, WinTimes)
    (Int, std::int32_t, rewardTimes, RewardTimes));

// A fun-match battle's result: `win` 1 for a won battle.
RECORD_MESSAGE(ResYuleRewardMessage, 125102,
    (Int, std::int32_t, winTimes, WinTimes)
    (Int, std::int32_t, win, Win)
    (Int, std::int32_t, rewardTimes, RewardTimes)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// A new fun-match level and its rewards.
RECORD_MESSAGE(ResYuleLevelRewardMessage, 125103,
    (Int, std::int32_t, yuleLevel, YuleLevel)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// Asks for the fun-match state.
class ReqYuleWinTimesMessage : public EmptyMessageOf<ReqYuleWinTimesMessage, 125201> {};

// Registers 125101 to 125103 with their handlers and the request of this file.
void RegisterYuleMessages(MessageCatalogue& catalogue);
