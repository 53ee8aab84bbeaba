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
RECORD_MESSAGE(ResZhousaiWinTimesMessage, 127101,
    (Int, std::int32_t, winTimes, WinTimes)
    (Int, std::int32_t, failTimes, FailTimes)
    (List, std::vector<std::int32_t>, forbidden, Forbidden));

// A weekly-match battle's result: `relive` a race usable again (11 and more: none), `win` 1 for a won
// battle.
RECORD_MESSAGE(ResZhousaiRewardMessage, 127102,
    (Int, std::int32_t, winTimes, WinTimes)
    (Int, std::int32_t, failTimes, FailTimes)
    (List, std::vector<std::int32_t>, forbidden, Forbidden)
    (Int, std::int32_t, relive, Relive)
    (Int, std::int32_t, win, Win)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// Asks for the weekly-match state.
class ReqZhousaiWinTimesMessage : public EmptyMessageOf<ReqZhousaiWinTimesMessage, 127201> {};

// Registers 127101 and 127102 with their handlers and the request of this file.
void RegisterZhousaiMessages(MessageCatalogue& catalogue);
