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
RECORD_BEAN(FightRecordInfo,
    (Id, std::int64_t, fightId, FightId)
    (Int, std::int32_t, fightType, FightType)
    (Bean, std::shared_ptr<::BoxerInfo>, boxer1, Boxer1)
    (Bean, std::shared_ptr<::BoxerInfo>, boxer2, Boxer2)
    (Int, std::int32_t, fightTime, FightTime)
    (Int, std::int32_t, param1, Param1)
    (Int, std::int32_t, param2, Param2));

// A whole recorded battle. The participants and the round snapshots are the live battle's messages,
// nested as records (their fields only).
RECORD_BEAN(RecordingInfo,
    (Id, std::int64_t, fightId, FightId)
    (Bean, std::shared_ptr<::ResBoxerInfoMessage>, boxerInfo, BoxerInfo)
    (List, std::vector<std::shared_ptr<::ResRoundInfoMessage>>, roundInfos, RoundInfos)
    (List, std::vector<std::shared_ptr<::OperateInfo>>, operateInfos, OperateInfos)
    (Bean, std::shared_ptr<::ResultInfo>, resultInfo, ResultInfo));

// One entry of a records board; `parameter2` is its figure.
RECORD_BEAN(RecordInfo,
    (Id, std::int64_t, playerId, PlayerId)
    (Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo)
    (Long, std::int64_t, parameter1, Parameter1)
    (Long, std::int64_t, parameter2, Parameter2)
    (Long, std::int64_t, parameter3, Parameter3)
    (Int, std::int32_t, recordTime, RecordTime));

// A replay-list entry with the players as texts. No message carries it.
RECORD_BEAN(FightRecordStrInfo,
    (Id, std::int64_t, fightId, FightId)
    (Int, std::int32_t, result, Result)
    (Int, std::int32_t, fightType, FightType)
    (String, std::string, boxer1, Boxer1)
    (String, std::string, boxer2, Boxer2)
    (Int, std::int32_t, fightTime, FightTime)
    (Id, std::int64_t, playerId1, PlayerId1)
    (Id, std::int64_t, playerId2, PlayerId2)
    (Int, std::int32_t, param1, Param1)
    (Int, std::int32_t, param2, Param2)
    (Int, std::int32_t, point, Point)
    (String, std::string, record, Record));

// One recorded battle; `result` other than 0: the recording is no longer available.
RECORD_MESSAGE(ResFightRecordMessage, 119101,
    (Id, std::int64_t, fightId, FightId)
    (Int, std::int32_t, result, Result)
    (Bean, std::shared_ptr<::RecordingInfo>, record, Record));

// The recorded battles of a mode.
RECORD_MESSAGE(ResFightRecordListMessage, 119102,
    (List, std::vector<std::shared_ptr<::FightRecordInfo>>, recordList, RecordList));

// Asks for the recorded battles of a mode (a FightType).
RECORD_MESSAGE(ReqFightRecordListMessage, 119201, (Int, std::int32_t, fightType, FightType));

// Asks for one recorded battle by id and mode.
RECORD_MESSAGE(ReqFightRecordMessage, 119202,
    (Id, std::int64_t, fightId, FightId)
    (Int, std::int32_t, fightType, FightType));

// Registers 119101 and 119102 with their handlers and the requests 119201 and 119202.
void RegisterFightRecordMessages(MessageCatalogue& catalogue);
