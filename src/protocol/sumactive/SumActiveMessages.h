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
#define ReqSumActiveRewardMessage_FIELDS(F)                  \
    F(Int, std::int32_t, index, Index)                       \
    F(List, std::vector<std::int32_t>, cardIndex, CardIndex)
class ReqSumActiveRewardMessage : public MessageOf<ReqSumActiveRewardMessage, 135201> {
    RECORD_FIELDS(ReqSumActiveRewardMessage_FIELDS)
};
#undef ReqSumActiveRewardMessage_FIELDS

// The player's cumulative-recharge state.
#define ResSumActiveMessage_FIELDS(F)                       \
    F(Bean, std::shared_ptr<::SumRechargeInfo>, info, Info)
class ResSumActiveMessage : public MessageOf<ResSumActiveMessage, 135101> {
    RECORD_FIELDS(ResSumActiveMessage_FIELDS)
};
#undef ResSumActiveMessage_FIELDS

// A claim's answer: `result` 0 claimed, 1 already claimed, 2 wrong index, 3 too many cards chosen, 4 a
// chosen card does not exist, 5 condition not met.
#define ResSumActiveRewardMessage_FIELDS(F)                           \
    F(Int, std::int32_t, result, Result)                              \
    F(Int, std::int32_t, index, Index)                                \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResSumActiveRewardMessage : public MessageOf<ResSumActiveRewardMessage, 135102> {
    RECORD_FIELDS(ResSumActiveRewardMessage_FIELDS)
};
#undef ResSumActiveRewardMessage_FIELDS

// Registers the messages of this file (with the handlers of its answers).
void RegisterSumActiveMessages(MessageCatalogue& catalogue);
