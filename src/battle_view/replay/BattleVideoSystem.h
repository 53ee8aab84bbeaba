#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/LogicSystem.h"

class FightRecordInfo;
class RecordingInfo;
class ResFightRecordListMessage;
class ResFightRecordMessage;

// The replay logic system of the hub: the last list of recorded battles the server sent, the kind of the
// tab chosen last and the recording being watched. Main thread only.
class BattleVideoSystem : public LogicSystem {
public:
    static constexpr const char* kExpiredTitle = "错误";
    static constexpr const char* kExpiredText = "录像已过期，无法观看";
    // The kind asked for when no replay list exists.
    static constexpr std::int32_t kDefaultFightType = 5;

    void UnInitialization() override;

    // The list answer: kept sorted newest first, then 200110.
    void OnFightRecordList(const ResFightRecordListMessage& message);
    // The recording answer: a refused or expired one shows the expiry box and asks for the list again; an
    // accepted one becomes BattleVideoInfo and 200108 lets the lobby open the battle screen.
    void OnFightRecord(const ResFightRecordMessage& message);
    // Fills both battle records of the session from the recording (Boxer1 local, index 0), then 200109.
    void InitBattleVideoInfo();

    // The recording's first field that playback cannot trust, as "field: value"; none when it is sound.
    // Both boxers, at least one round record, every BoxerIndex 0 or 1 and every card use or cancel on the
    // board are required.
    static std::optional<std::string> CheckRecording(const RecordingInfo& recording);
    // Asks for the list of a kind (119201).
    static void RequestList(std::int32_t fightType);

    std::shared_ptr<RecordingInfo> BattleVideoInfo;
    std::vector<std::shared_ptr<FightRecordInfo>> RecordList;
    std::int32_t ReplayType = 0;
};

// The replay system the hub holds; none when it holds another.
BattleVideoSystem* CurrentBattleVideoSystem();
