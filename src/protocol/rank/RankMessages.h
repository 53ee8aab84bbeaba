#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/records/PlayerRecords.h"

// The leaderboards: rank lists (123) and record lists (124). A list kind is a leaderboard kind value; an
// unknown kind is passed on like any other.

// Asks for places `rankStart` to `rankEnd` (from 0) of the rank list of one kind (1 ladder, 2 weekly,
// 3 magic box, 4 treasury, 6 guilds).
class ReqRanksMessage : public MessageOf<ReqRanksMessage, 123201> {
public:
    std::int32_t RankType() const { return rankType; }
    void RankType(std::int32_t in) { rankType = in; }
    std::int32_t RankStart() const { return rankStart; }
    void RankStart(std::int32_t in) { rankStart = in; }
    std::int32_t RankEnd() const { return rankEnd; }
    void RankEnd(std::int32_t in) { rankEnd = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("rankType", rankType);
        v.Int("rankStart", rankStart);
        v.Int("rankEnd", rankEnd);
    }

    std::int32_t rankType = 0;
    std::int32_t rankStart = 0;
    std::int32_t rankEnd = 0;
};

// A rank list of one kind, in rank order; only `rankType` and `ranks` are read.
class ResRanksMessage : public MessageOf<ResRanksMessage, 123101> {
public:
    std::int32_t RankType() const { return rankType; }
    void RankType(std::int32_t in) { rankType = in; }
    const std::vector<std::shared_ptr<::RankInfo>>& Ranks() const { return ranks; }
    std::vector<std::shared_ptr<::RankInfo>>& Ranks() { return ranks; }
    void Ranks(std::vector<std::shared_ptr<::RankInfo>> in) { ranks = std::move(in); }
    std::int32_t RankStart() const { return rankStart; }
    void RankStart(std::int32_t in) { rankStart = in; }
    std::int32_t RankEnd() const { return rankEnd; }
    void RankEnd(std::int32_t in) { rankEnd = in; }
    std::int32_t RankCount() const { return rankCount; }
    void RankCount(std::int32_t in) { rankCount = in; }
    std::int32_t MyIndex() const { return myIndex; }
    void MyIndex(std::int32_t in) { myIndex = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("rankType", rankType);
        v.List("ranks", ranks);
        v.Int("rankStart", rankStart);
        v.Int("rankEnd", rankEnd);
        v.Int("rankCount", rankCount);
        v.Int("myIndex", myIndex);
    }

    std::int32_t rankType = 0;
    std::vector<std::shared_ptr<::RankInfo>> ranks;
    std::int32_t rankStart = 0;
    std::int32_t rankEnd = 0;
    std::int32_t rankCount = 0;
    std::int32_t myIndex = 0;
};

// Asks for the record list of one kind (3 magic box, 4 treasury).
class ReqRecordsMessage : public MessageOf<ReqRecordsMessage, 124201> {
public:
    std::int32_t RecordType() const { return recordType; }
    void RecordType(std::int32_t in) { recordType = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("recordType", recordType);
    }

    std::int32_t recordType = 0;
};

// A record list of one kind, in rank order, and when the server next refreshes it (server seconds).
class ResRecordsMessage : public MessageOf<ResRecordsMessage, 124101> {
public:
    std::int32_t RecordType() const { return recordType; }
    void RecordType(std::int32_t in) { recordType = in; }
    const std::vector<std::shared_ptr<::RecordInfo>>& Records() const { return records; }
    std::vector<std::shared_ptr<::RecordInfo>>& Records() { return records; }
    void Records(std::vector<std::shared_ptr<::RecordInfo>> in) { records = std::move(in); }
    std::int32_t NextTime() const { return nextTime; }
    void NextTime(std::int32_t in) { nextTime = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("recordType", recordType);
        v.List("records", records);
        v.Int("nextTime", nextTime);
    }

    std::int32_t recordType = 0;
    std::vector<std::shared_ptr<::RecordInfo>> records;
    std::int32_t nextTime = 0;
};

// Registers 123101 and 124101 with their handlers and the two requests.
void RegisterRankMessages(MessageCatalogue& catalogue);
