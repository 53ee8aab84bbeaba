#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The cumulative-recharge module (135): rewards unlocked by the total the player has paid.

// Claims a t_sumRecharge row's reward; `cardIndex` the chosen card's place in the offered list for a
// reward with a card choice, empty otherwise.
RECORD_MESSAGE(ReqSumActiveRewardMessage, 135201,
    (Int, std::int32_t, index, Index)
    (List, std::vector<std::int32_t>, cardIndex, CardIndex));

// The player's cumulative-recharge state.
RECORD_MESSAGE(ResSumActiveMessage, 135101, (Bean, std::shared_ptr<::SumRechargeInfo>, info, Info));

// A claim's answer: `result` 0 claimed, 1 already claimed, 2 wrong index, 3 too many cards chosen, 4 a
// chosen card does not exist, 5 condition not met.
RECORD_MESSAGE(ResSumActiveRewardMessage, 135102,
    (Int, std::int32_t, result, Result)
    (Int, std::int32_t, index, Index)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// Registers the messages of this file (with the handlers of its answers).
void RegisterSumActiveMessages(MessageCatalogue& catalogue);
