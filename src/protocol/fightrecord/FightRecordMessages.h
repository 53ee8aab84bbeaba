#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/RewardRecords.h"

// The fight-record module (119): the recorded battles of a match mode and one recorded battle for replay,
// with the records they and the records boards carry.

// One recorded battle of a replay list: the winner (`boxer1`), the loser, when, and one figure of each
// that depends on the mode.
#define FightRecordInfo_FIELDS(F)                         \
    F(Id, std::int64_t, fightId, FightId)                 \
    F(Int, std::int32_t, fightType, FightType)            \
    F(Bean, std::shared_ptr<::BoxerInfo>, boxer1, Boxer1) \
    F(Bean, std::shared_ptr<::BoxerInfo>, boxer2, Boxer2) \
    F(Int, std::int32_t, fightTime, FightTime)            \
    F(Int, std::int32_t, param1, Param1)                  \
    F(Int, std::int32_t, param2, Param2)
class FightRecordInfo : public BeanOf<FightRecordInfo> {
    RECORD_FIELDS(FightRecordInfo_FIELDS)
};
#undef FightRecordInfo_FIELDS

// A whole recorded battle. The participants and the round snapshots are the live battle's messages,
// nested as records (their fields only).
#define RecordingInfo_FIELDS(F)                                                          \
    F(Id, std::int64_t, fightId, FightId)                                                \
    F(Bean, std::shared_ptr<::ResBoxerInfoMessage>, boxerInfo, BoxerInfo)                \
    F(List, std::vector<std::shared_ptr<::ResRoundInfoMessage>>, roundInfos, RoundInfos) \
    F(List, std::vector<std::shared_ptr<::OperateInfo>>, operateInfos, OperateInfos)     \
    F(Bean, std::shared_ptr<::ResultInfo>, resultInfo, ResultInfo)
class RecordingInfo : public BeanOf<RecordingInfo> {
    RECORD_FIELDS(RecordingInfo_FIELDS)
};
#undef RecordingInfo_FIELDS

// One entry of a records board; `parameter2` is its figure.
#define RecordInfo_FIELDS(F)                                 \
    F(Id, std::int64_t, playerId, PlayerId)                  \
    F(Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo) \
    F(Long, std::int64_t, parameter1, Parameter1)            \
    F(Long, std::int64_t, parameter2, Parameter2)            \
    F(Long, std::int64_t, parameter3, Parameter3)            \
    F(Int, std::int32_t, recordTime, RecordTime)
class RecordInfo : public BeanOf<RecordInfo> {
    RECORD_FIELDS(RecordInfo_FIELDS)
};
#undef RecordInfo_FIELDS

// A replay-list entry with the players as texts. No message carries it.
#define FightRecordStrInfo_FIELDS(F)           \
    F(Id, std::int64_t, fightId, FightId)      \
    F(Int, std::int32_t, result, Result)       \
    F(Int, std::int32_t, fightType, FightType) \
    F(String, std::string, boxer1, Boxer1)     \
    F(String, std::string, boxer2, Boxer2)     \
    F(Int, std::int32_t, fightTime, FightTime) \
    F(Id, std::int64_t, playerId1, PlayerId1)  \
    F(Id, std::int64_t, playerId2, PlayerId2)  \
    F(Int, std::int32_t, param1, Param1)       \
    F(Int, std::int32_t, param2, Param2)       \
    F(Int, std::int32_t, point, Point)         \
    F(String, std::string, record, Record)
class FightRecordStrInfo : public BeanOf<FightRecordStrInfo> {
    RECORD_FIELDS(FightRecordStrInfo_FIELDS)
};
#undef FightRecordStrInfo_FIELDS

// One recorded battle; `result` other than 0: the recording is no longer available.
#define ResFightRecordMessage_FIELDS(F)                       \
    F(Id, std::int64_t, fightId, FightId)                     \
    F(Int, std::int32_t, result, Result)                      \
    F(Bean, std::shared_ptr<::RecordingInfo>, record, Record)
class ResFightRecordMessage : public MessageOf<ResFightRecordMessage, 119101> {
    RECORD_FIELDS(ResFightRecordMessage_FIELDS)
};
#undef ResFightRecordMessage_FIELDS

// The recorded battles of a mode.
#define ResFightRecordListMessage_FIELDS(F)                                          \
    F(List, std::vector<std::shared_ptr<::FightRecordInfo>>, recordList, RecordList)
class ResFightRecordListMessage : public MessageOf<ResFightRecordListMessage, 119102> {
    RECORD_FIELDS(ResFightRecordListMessage_FIELDS)
};
#undef ResFightRecordListMessage_FIELDS

// Asks for the recorded battles of a mode (a FightType).
#define ReqFightRecordListMessage_FIELDS(F)    \
    F(Int, std::int32_t, fightType, FightType)
class ReqFightRecordListMessage : public MessageOf<ReqFightRecordListMessage, 119201> {
    RECORD_FIELDS(ReqFightRecordListMessage_FIELDS)
};
#undef ReqFightRecordListMessage_FIELDS

// Asks for one recorded battle by id and mode.
#define ReqFightRecordMessage_FIELDS(F)        \
    F(Id, std::int64_t, fightId, FightId)      \
    F(Int, std::int32_t, fightType, FightType)
class ReqFightRecordMessage : public MessageOf<ReqFightRecordMessage, 119202> {
    RECORD_FIELDS(ReqFightRecordMessage_FIELDS)
};
#undef ReqFightRecordMessage_FIELDS

// Registers 119101 and 119102 with their handlers and the requests 119201 and 119202.
void RegisterFightRecordMessages(MessageCatalogue& catalogue);
