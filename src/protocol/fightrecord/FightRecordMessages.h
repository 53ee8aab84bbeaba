#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/RewardRecords.h"

// The fight-record module (119): the recorded battles of a match mode and one recorded battle for replay,
// with the records they and the records boards carry.

// One recorded battle of a replay list: the winner (`boxer1`), the loser, when, and one figure of each
// that depends on the mode.
class FightRecordInfo : public BeanOf<FightRecordInfo> {
public:
    std::int64_t FightId() const { return fightId; }
    void FightId(std::int64_t in) { fightId = in; }
    std::int32_t FightType() const { return fightType; }
    void FightType(std::int32_t in) { fightType = in; }
    const std::shared_ptr<::BoxerInfo>& Boxer1() const { return boxer1; }
    void Boxer1(std::shared_ptr<::BoxerInfo> in) { boxer1 = std::move(in); }
    const std::shared_ptr<::BoxerInfo>& Boxer2() const { return boxer2; }
    void Boxer2(std::shared_ptr<::BoxerInfo> in) { boxer2 = std::move(in); }
    std::int32_t FightTime() const { return fightTime; }
    void FightTime(std::int32_t in) { fightTime = in; }
    std::int32_t Param1() const { return param1; }
    void Param1(std::int32_t in) { param1 = in; }
    std::int32_t Param2() const { return param2; }
    void Param2(std::int32_t in) { param2 = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("fightId", fightId);
        v.Int("fightType", fightType);
        v.Bean("boxer1", boxer1);
        v.Bean("boxer2", boxer2);
        v.Int("fightTime", fightTime);
        v.Int("param1", param1);
        v.Int("param2", param2);
    }

    std::int64_t fightId = 0;
    std::int32_t fightType = 0;
    std::shared_ptr<::BoxerInfo> boxer1;
    std::shared_ptr<::BoxerInfo> boxer2;
    std::int32_t fightTime = 0;
    std::int32_t param1 = 0;
    std::int32_t param2 = 0;
};

// A whole recorded battle. The participants and the round snapshots are the live battle's messages,
// nested as records (their fields only).
class RecordingInfo : public BeanOf<RecordingInfo> {
public:
    std::int64_t FightId() const { return fightId; }
    void FightId(std::int64_t in) { fightId = in; }
    const std::shared_ptr<::ResBoxerInfoMessage>& BoxerInfo() const { return boxerInfo; }
    void BoxerInfo(std::shared_ptr<::ResBoxerInfoMessage> in) { boxerInfo = std::move(in); }
    const std::vector<std::shared_ptr<::ResRoundInfoMessage>>& RoundInfos() const { return roundInfos; }
    std::vector<std::shared_ptr<::ResRoundInfoMessage>>& RoundInfos() { return roundInfos; }
    void RoundInfos(std::vector<std::shared_ptr<::ResRoundInfoMessage>> in) { roundInfos = std::move(in); }
    const std::vector<std::shared_ptr<::OperateInfo>>& OperateInfos() const { return operateInfos; }
    std::vector<std::shared_ptr<::OperateInfo>>& OperateInfos() { return operateInfos; }
    void OperateInfos(std::vector<std::shared_ptr<::OperateInfo>> in) { operateInfos = std::move(in); }
    const std::shared_ptr<::ResultInfo>& ResultInfo() const { return resultInfo; }
    void ResultInfo(std::shared_ptr<::ResultInfo> in) { resultInfo = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("fightId", fightId);
        v.Bean("boxerInfo", boxerInfo);
        v.List("roundInfos", roundInfos);
        v.List("operateInfos", operateInfos);
        v.Bean("resultInfo", resultInfo);
    }

    std::int64_t fightId = 0;
    std::shared_ptr<::ResBoxerInfoMessage> boxerInfo;
    std::vector<std::shared_ptr<::ResRoundInfoMessage>> roundInfos;
    std::vector<std::shared_ptr<::OperateInfo>> operateInfos;
    std::shared_ptr<::ResultInfo> resultInfo;
};

// One entry of a records board; `parameter2` is its figure.
class RecordInfo : public BeanOf<RecordInfo> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    const std::shared_ptr<::ShowInfo>& ShowInfo() const { return showInfo; }
    void ShowInfo(std::shared_ptr<::ShowInfo> in) { showInfo = std::move(in); }
    std::int64_t Parameter1() const { return parameter1; }
    void Parameter1(std::int64_t in) { parameter1 = in; }
    std::int64_t Parameter2() const { return parameter2; }
    void Parameter2(std::int64_t in) { parameter2 = in; }
    std::int64_t Parameter3() const { return parameter3; }
    void Parameter3(std::int64_t in) { parameter3 = in; }
    std::int32_t RecordTime() const { return recordTime; }
    void RecordTime(std::int32_t in) { recordTime = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Bean("showInfo", showInfo);
        v.Long("parameter1", parameter1);
        v.Long("parameter2", parameter2);
        v.Long("parameter3", parameter3);
        v.Int("recordTime", recordTime);
    }

    std::int64_t playerId = 0;
    std::shared_ptr<::ShowInfo> showInfo;
    std::int64_t parameter1 = 0;
    std::int64_t parameter2 = 0;
    std::int64_t parameter3 = 0;
    std::int32_t recordTime = 0;
};

// A replay-list entry with the players as texts. No message carries it.
class FightRecordStrInfo : public BeanOf<FightRecordStrInfo> {
public:
    std::int64_t FightId() const { return fightId; }
    void FightId(std::int64_t in) { fightId = in; }
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    std::int32_t FightType() const { return fightType; }
    void FightType(std::int32_t in) { fightType = in; }
    const std::string& Boxer1() const { return boxer1; }
    void Boxer1(std::string in) { boxer1 = std::move(in); }
    const std::string& Boxer2() const { return boxer2; }
    void Boxer2(std::string in) { boxer2 = std::move(in); }
    std::int32_t FightTime() const { return fightTime; }
    void FightTime(std::int32_t in) { fightTime = in; }
    std::int64_t PlayerId1() const { return playerId1; }
    void PlayerId1(std::int64_t in) { playerId1 = in; }
    std::int64_t PlayerId2() const { return playerId2; }
    void PlayerId2(std::int64_t in) { playerId2 = in; }
    std::int32_t Param1() const { return param1; }
    void Param1(std::int32_t in) { param1 = in; }
    std::int32_t Param2() const { return param2; }
    void Param2(std::int32_t in) { param2 = in; }
    std::int32_t Point() const { return point; }
    void Point(std::int32_t in) { point = in; }
    const std::string& Record() const { return record; }
    void Record(std::string in) { record = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("fightId", fightId);
        v.Int("result", result);
        v.Int("fightType", fightType);
        v.String("boxer1", boxer1);
        v.String("boxer2", boxer2);
        v.Int("fightTime", fightTime);
        v.Id("playerId1", playerId1);
        v.Id("playerId2", playerId2);
        v.Int("param1", param1);
        v.Int("param2", param2);
        v.Int("point", point);
        v.String("record", record);
    }

    std::int64_t fightId = 0;
    std::int32_t result = 0;
    std::int32_t fightType = 0;
    std::string boxer1;
    std::string boxer2;
    std::int32_t fightTime = 0;
    std::int64_t playerId1 = 0;
    std::int64_t playerId2 = 0;
    std::int32_t param1 = 0;
    std::int32_t param2 = 0;
    std::int32_t point = 0;
    std::string record;
};

// One recorded battle; `result` other than 0: the recording is no longer available.
class ResFightRecordMessage : public MessageOf<ResFightRecordMessage, 119101> {
public:
    std::int64_t FightId() const { return fightId; }
    void FightId(std::int64_t in) { fightId = in; }
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::shared_ptr<::RecordingInfo>& Record() const { return record; }
    void Record(std::shared_ptr<::RecordingInfo> in) { record = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("fightId", fightId);
        v.Int("result", result);
        v.Bean("record", record);
    }

    std::int64_t fightId = 0;
    std::int32_t result = 0;
    std::shared_ptr<::RecordingInfo> record;
};

// The recorded battles of a mode.
class ResFightRecordListMessage : public MessageOf<ResFightRecordListMessage, 119102> {
public:
    const std::vector<std::shared_ptr<::FightRecordInfo>>& RecordList() const { return recordList; }
    std::vector<std::shared_ptr<::FightRecordInfo>>& RecordList() { return recordList; }
    void RecordList(std::vector<std::shared_ptr<::FightRecordInfo>> in) { recordList = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("recordList", recordList);
    }

    std::vector<std::shared_ptr<::FightRecordInfo>> recordList;
};

// Asks for the recorded battles of a mode (a FightType).
class ReqFightRecordListMessage : public MessageOf<ReqFightRecordListMessage, 119201> {
public:
    std::int32_t FightType() const { return fightType; }
    void FightType(std::int32_t in) { fightType = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("fightType", fightType);
    }

    std::int32_t fightType = 0;
};

// Asks for one recorded battle by id and mode.
class ReqFightRecordMessage : public MessageOf<ReqFightRecordMessage, 119202> {
public:
    std::int64_t FightId() const { return fightId; }
    void FightId(std::int64_t in) { fightId = in; }
    std::int32_t FightType() const { return fightType; }
    void FightType(std::int32_t in) { fightType = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("fightId", fightId);
        v.Int("fightType", fightType);
    }

    std::int64_t fightId = 0;
    std::int32_t fightType = 0;
};

// Registers 119101 and 119102 with their handlers and the requests 119201 and 119202.
void RegisterFightRecordMessages(MessageCatalogue& catalogue);
