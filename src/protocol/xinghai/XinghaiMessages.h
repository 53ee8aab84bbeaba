#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The star-sea module (129): the entry information and the ticket, entering the run with its stages,
// challenging a stage and the stage battle's result.

// The answer to a stage challenge: `result` 0 starts the battle, else a refusal code.
#define ResChallengeXinghaiBarrierMessage_FIELDS(F) \
    F(Long, std::int64_t, cardGroupId, CardGroupId) \
    F(Int, std::int32_t, result, Result)            \
    F(Int, std::int32_t, fightstate, Fightstate)
class ResChallengeXinghaiBarrierMessage : public MessageOf<ResChallengeXinghaiBarrierMessage, 129101> {
    RECORD_FIELDS(ResChallengeXinghaiBarrierMessage_FIELDS)
};
#undef ResChallengeXinghaiBarrierMessage_FIELDS

// A stage battle's end: `result` 0 for a valid result with its `rewards`, else an error code.
#define ResChallengeXinghaiBarrierResultMessage_FIELDS(F)             \
    F(Int, std::int32_t, winner, Winner)                              \
    F(Int, std::int32_t, result, Result)                              \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResChallengeXinghaiBarrierResultMessage : public MessageOf<ResChallengeXinghaiBarrierResultMessage, 129102> {
    RECORD_FIELDS(ResChallengeXinghaiBarrierResultMessage_FIELDS)
};
#undef ResChallengeXinghaiBarrierResultMessage_FIELDS

// The current run: its refresh date, the stages won, the stage ids in order and the forbidden races.
#define ResXinghaiBarriersMessage_FIELDS(F)                            \
    F(Int, std::int32_t, date, Date)                                   \
    F(Int, std::int32_t, winTimes, WinTimes)                           \
    F(List, std::vector<std::string>, barriers, Barriers)              \
    F(List, std::vector<std::int32_t>, forbiddenRaces, ForbiddenRaces)
class ResXinghaiBarriersMessage : public MessageOf<ResXinghaiBarriersMessage, 129103> {
    RECORD_FIELDS(ResXinghaiBarriersMessage_FIELDS)
};
#undef ResXinghaiBarriersMessage_FIELDS

// The entry information for the ticket panel.
#define ResXinghaiEnterInfoMessage_FIELDS(F)                             \
    F(Int, std::int32_t, haveTicket, HaveTicket)                         \
    F(Int, std::int32_t, newbieFreeTimes, NewbieFreeTimes)               \
    F(Int, std::int32_t, weekEnterTimes, WeekEnterTimes)                 \
    F(Int, std::int32_t, difficulty, Difficulty)                         \
    F(Int, std::int32_t, nomalCompleteTimes, NomalCompleteTimes)         \
    F(Int, std::int32_t, nightmareCompleteTimes, NightmareCompleteTimes) \
    F(Int, std::int32_t, hellCompleteTimes, HellCompleteTimes)           \
    F(Int, std::int32_t, refreshTime, RefreshTime)
class ResXinghaiEnterInfoMessage : public MessageOf<ResXinghaiEnterInfoMessage, 129104> {
    RECORD_FIELDS(ResXinghaiEnterInfoMessage_FIELDS)
};
#undef ResXinghaiEnterInfoMessage_FIELDS

// The answer to a ticket purchase: 0 bought, 1 not enough of the ticket's currency, 2 no entries left this
// week.
#define ResXinghaiEnterResultMessage_FIELDS(F) \
    F(Int, std::int32_t, result, Result)
class ResXinghaiEnterResultMessage : public MessageOf<ResXinghaiEnterResultMessage, 129105> {
    RECORD_FIELDS(ResXinghaiEnterResultMessage_FIELDS)
};
#undef ResXinghaiEnterResultMessage_FIELDS

// Challenges a stage of the run of `date` with a deck (its 64-bit id).
#define ReqChallengeXinghaiBarrierMessage_FIELDS(F)            \
    F(Int, std::int32_t, date, Date)                           \
    F(Long, std::int64_t, cardGroupId, CardGroupId)            \
    F(String, std::string, challengeBarrier, ChallengeBarrier)
class ReqChallengeXinghaiBarrierMessage : public MessageOf<ReqChallengeXinghaiBarrierMessage, 129201> {
    RECORD_FIELDS(ReqChallengeXinghaiBarrierMessage_FIELDS)
};
#undef ReqChallengeXinghaiBarrierMessage_FIELDS

// Enters the run.
class ReqEnterXinghaiMessage : public EmptyMessageOf<ReqEnterXinghaiMessage, 129202> {};

// Buys the run's ticket.
class ReqBuyXinghaiTicketMessage : public EmptyMessageOf<ReqBuyXinghaiTicketMessage, 129204> {};

// Asks for the star sea's entry information.
class ReqXinghaiEnterInfoMessage : public EmptyMessageOf<ReqXinghaiEnterInfoMessage, 129203> {};

// Registers 129101 to 129105 with their handlers and the requests of this file.
void RegisterXinghaiMessages(MessageCatalogue& catalogue);
