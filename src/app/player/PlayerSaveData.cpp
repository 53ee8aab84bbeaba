/*
 * Changes task progress in a player record, searches its campaign records, and converts the whole
 * record to and from bytes through savewire, turning a decoding exception into null.
 */
#include "app/player/PlayerSaveData.h"

#include <exception>
#include <string>

#include "app/player/SaveWire.h"
#include "foundation/FLogger.h"

void PlayerSaveData::UpdateTaskProgress(const MsgTaskProgressUpdate& msg) {
    std::shared_ptr<TaskSave> task;
    // Progress is replaced, not added to: 3 followed by 5 leaves 5. A task that is absent or null
    // is skipped, not created.
    if (TodayTasks.TryGetValue(msg.Task, task) && task) task->Progress = msg.Progress;
    std::shared_ptr<TaskSave> achievement;
    if (Achievements.TryGetValue(msg.Task, achievement) && achievement) achievement->Progress = msg.Progress;
}

std::shared_ptr<PlayerCampaignRecord> PlayerSaveData::GetCampaignRecord(std::int32_t campaignId) const {
    for (const auto& record : CampaignRecords) {
        // The null test must come first, since the list holds pointers that may be empty.
        if (record && record->CampaignId == campaignId) return record;
    }
    return nullptr;
}

std::string PlayerSaveData::ToBytes() const { return savewire::Writer::Encode(*this); }

std::shared_ptr<PlayerSaveData> PlayerSaveData::FromBytes(const std::string& bytes) {
    try {
        return savewire::Reader::Decode<PlayerSaveData>(bytes);
    } catch (const std::exception& e) {
        // The bytes are not trusted: nothing of a damaged record is kept.
        FLogger::LogError(std::string("PlayerSaveData: the record cannot be read: ") + e.what());
        return nullptr;
    }
}
