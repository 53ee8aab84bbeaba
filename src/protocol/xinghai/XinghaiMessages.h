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
RECORD_MESSAGE(ResChallengeXinghaiBarrierMessage, 129101,
    (Long, std::int64_t, cardGroupId, CardGroupId)
    (Int, std::int32_t, result, Result)
    (Int, std::int32_t, fightstate, Fightstate));

// A stage battle's end: `result` 0 for a valid result with its `rewards`, else an error code.
RECORD_MESSAGE(ResChallengeXinghaiBarrierResultMessage, 129102,
    (Int, std::int32_t, winner, Winner)
    (Int, std::int32_t, result, Result)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// The current run: its refresh date, the stages won, the stage ids in order and the forbidden races.
RECORD_MESSAGE(ResXinghaiBarriersMessage, 129103,
    (Int, std::int32_t, date, Date)
    (Int, std::int32_t, winTimes, WinTimes)
    (List, std::vector<std::string>, barriers, Barriers)
    (List, std::vector<std::int32_t>, forbiddenRaces, ForbiddenRaces));

// The entry information for the ticket panel.
RECORD_MESSAGE(ResXinghaiEnterInfoMessage, 129104,
    (Int, std::int32_t, haveTicket, HaveTicket)
    (Int, std::int32_t, newbieFreeTimes, NewbieFreeTimes)
    (Int, std::int32_t, weekEnterTimes, WeekEnterTimes)
    (Int, std::int32_t, difficulty, Difficulty)
    (Int, std::int32_t, nomalCompleteTimes, NomalCompleteTimes)
    (Int, std::int32_t, nightmareCompleteTimes, NightmareCompleteTimes)
    (Int, std::int32_t, hellCompleteTimes, HellCompleteTimes)
    (Int, std::int32_t, refreshTime, RefreshTime));

// The answer to a ticket purchase: 0 bought, 1 not enough of the ticket's currency, 2 no entries left this
// week.
RECORD_MESSAGE(ResXinghaiEnterResultMessage, 129105, (Int, std::int32_t, result, Result));

// Challenges a stage of the run of `date` with a deck (its 64-bit id).
RECORD_MESSAGE(ReqChallengeXinghaiBarrierMessage, 129201,
    (Int, std::int32_t, date, Date)
    (Long, std::int64_t, cardGroupId, CardGroupId)
    (String, std::string, challengeBarrier, ChallengeBarrier));

// Enters the run.
class ReqEnterXinghaiMessage : public EmptyMessageOf<ReqEnterXinghaiMessage, 129202> {};

// Buys the run's ticket.
class ReqBuyXinghaiTicketMessage : public EmptyMessageOf<ReqBuyXinghaiTicketMessage, 129204> {};

// Asks for the star sea's entry information.
class ReqXinghaiEnterInfoMessage : public EmptyMessageOf<ReqXinghaiEnterInfoMessage, 129203> {};

// Registers 129101 to 129105 with their handlers and the requests of this file.
void RegisterXinghaiMessages(MessageCatalogue& catalogue);
