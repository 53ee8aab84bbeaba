#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/records/PlayerRecords.h"

// The leaderboards: rank lists (123) and record lists (124). A list kind is a leaderboard kind value; an
// unknown kind is passed on like any other.

// Asks for places `rankStart` to `rankEnd` (from 0) of the rank list of one kind (1 ladder, 2 weekly,
// 3 magic box, 4 treasury, 6 guilds).
RECORD_MESSAGE(ReqRanksMessage, 123201,
    (Int, std::int32_t, rankType, RankType)
    (Int, std::int32_t, rankStart, RankStart)
    (Int, std::int32_t, rankEnd, RankEnd));

// A rank list of one kind, in rank order; only `rankType` and `ranks` are read.
RECORD_MESSAGE(ResRanksMessage, 123101,
    (Int, std::int32_t, rankType, RankType)
    (List, std::vector<std::shared_ptr<::RankInfo>>, ranks, Ranks)
    (Int, std::int32_t, rankStart, RankStart)
    (Int, std::int32_t, rankEnd, RankEnd)
    (Int, std::int32_t, rankCount, RankCount)
    (Int, std::int32_t, myIndex, MyIndex));

// Asks for the record list of one kind (3 magic box, 4 treasury).
RECORD_MESSAGE(ReqRecordsMessage, 124201, (Int, std::int32_t, recordType, RecordType));

// A record list of one kind, in rank order, and when the server next refreshes it (server seconds).
RECORD_MESSAGE(ResRecordsMessage, 124101,
    (Int, std::int32_t, recordType, RecordType)
    (List, std::vector<std::shared_ptr<::RecordInfo>>, records, Records)
    (Int, std::int32_t, nextTime, NextTime));

// Registers 123101 and 124101 with their handlers and the two requests.
void RegisterRankMessages(MessageCatalogue& catalogue);
