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
#define ReqRanksMessage_FIELDS(F)              \
    F(Int, std::int32_t, rankType, RankType)   \
    F(Int, std::int32_t, rankStart, RankStart) \
    F(Int, std::int32_t, rankEnd, RankEnd)
class ReqRanksMessage : public MessageOf<ReqRanksMessage, 123201> {
    RECORD_FIELDS(ReqRanksMessage_FIELDS)
};
#undef ReqRanksMessage_FIELDS

// A rank list of one kind, in rank order; only `rankType` and `ranks` are read.
#define ResRanksMessage_FIELDS(F)                                   \
    F(Int, std::int32_t, rankType, RankType)                        \
    F(List, std::vector<std::shared_ptr<::RankInfo>>, ranks, Ranks) \
    F(Int, std::int32_t, rankStart, RankStart)                      \
    F(Int, std::int32_t, rankEnd, RankEnd)                          \
    F(Int, std::int32_t, rankCount, RankCount)                      \
    F(Int, std::int32_t, myIndex, MyIndex)
class ResRanksMessage : public MessageOf<ResRanksMessage, 123101> {
    RECORD_FIELDS(ResRanksMessage_FIELDS)
};
#undef ResRanksMessage_FIELDS

// Asks for the record list of one kind (3 magic box, 4 treasury).
#define ReqRecordsMessage_FIELDS(F)              \
    F(Int, std::int32_t, recordType, RecordType)
class ReqRecordsMessage : public MessageOf<ReqRecordsMessage, 124201> {
    RECORD_FIELDS(ReqRecordsMessage_FIELDS)
};
#undef ReqRecordsMessage_FIELDS

// A record list of one kind, in rank order, and when the server next refreshes it (server seconds).
#define ResRecordsMessage_FIELDS(F)                                       \
    F(Int, std::int32_t, recordType, RecordType)                          \
    F(List, std::vector<std::shared_ptr<::RecordInfo>>, records, Records) \
    F(Int, std::int32_t, nextTime, NextTime)
class ResRecordsMessage : public MessageOf<ResRecordsMessage, 124101> {
    RECORD_FIELDS(ResRecordsMessage_FIELDS)
};
#undef ResRecordsMessage_FIELDS

// Registers 123101 and 124101 with their handlers and the two requests.
void RegisterRankMessages(MessageCatalogue& catalogue);
