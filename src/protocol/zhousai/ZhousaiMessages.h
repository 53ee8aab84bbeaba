#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The weekly match (127): its responses and the state request. `forbidden` lists the races no longer usable in the run.

// The weekly-match run: wins, losses and the forbidden races.
#define ResZhousaiWinTimesMessage_FIELDS(F)                  \
    F(Int, std::int32_t, winTimes, WinTimes)                 \
    F(Int, std::int32_t, failTimes, FailTimes)               \
    F(List, std::vector<std::int32_t>, forbidden, Forbidden)
class ResZhousaiWinTimesMessage : public MessageOf<ResZhousaiWinTimesMessage, 127101> {
    RECORD_FIELDS(ResZhousaiWinTimesMessage_FIELDS)
};
#undef ResZhousaiWinTimesMessage_FIELDS

// A weekly-match battle's result: `relive` a race usable again (11 and more: none), `win` 1 for a won
// battle.
#define ResZhousaiRewardMessage_FIELDS(F)                             \
    F(Int, std::int32_t, winTimes, WinTimes)                          \
    F(Int, std::int32_t, failTimes, FailTimes)                        \
    F(List, std::vector<std::int32_t>, forbidden, Forbidden)          \
    F(Int, std::int32_t, relive, Relive)                              \
    F(Int, std::int32_t, win, Win)                                    \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResZhousaiRewardMessage : public MessageOf<ResZhousaiRewardMessage, 127102> {
    RECORD_FIELDS(ResZhousaiRewardMessage_FIELDS)
};
#undef ResZhousaiRewardMessage_FIELDS

// Asks for the weekly-match state.
class ReqZhousaiWinTimesMessage : public EmptyMessageOf<ReqZhousaiWinTimesMessage, 127201> {};

// Registers 127101 and 127102 with their handlers and the request of this file.
void RegisterZhousaiMessages(MessageCatalogue& catalogue);
