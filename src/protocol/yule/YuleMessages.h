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
#define ResYuleWinTimesMessage_FIELDS(F)           \
    F(Int, std::int32_t, winTimes, WinTimes)       \
    F(Int, std::int32_t, rewardTimes, RewardTimes)
class ResYuleWinTimesMessage : public MessageOf<ResYuleWinTimesMessage, 125101> {
    RECORD_FIELDS(ResYuleWinTimesMessage_FIELDS)
};
#undef ResYuleWinTimesMessage_FIELDS

// A fun-match battle's result: `win` 1 for a won battle.
#define ResYuleRewardMessage_FIELDS(F)                                \
    F(Int, std::int32_t, winTimes, WinTimes)                          \
    F(Int, std::int32_t, win, Win)                                    \
    F(Int, std::int32_t, rewardTimes, RewardTimes)                    \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResYuleRewardMessage : public MessageOf<ResYuleRewardMessage, 125102> {
    RECORD_FIELDS(ResYuleRewardMessage_FIELDS)
};
#undef ResYuleRewardMessage_FIELDS

// A new fun-match level and its rewards.
#define ResYuleLevelRewardMessage_FIELDS(F)                           \
    F(Int, std::int32_t, yuleLevel, YuleLevel)                        \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResYuleLevelRewardMessage : public MessageOf<ResYuleLevelRewardMessage, 125103> {
    RECORD_FIELDS(ResYuleLevelRewardMessage_FIELDS)
};
#undef ResYuleLevelRewardMessage_FIELDS

// Asks for the fun-match state.
class ReqYuleWinTimesMessage : public EmptyMessageOf<ReqYuleWinTimesMessage, 125201> {};

// Registers 125101 to 125103 with their handlers and the request of this file.
void RegisterYuleMessages(MessageCatalogue& catalogue);
