/*
 * Keeps the latest rank and record lists by leaderboard kind and tells the screens by event when
 * one arrives. Screens then read them through RanksOf and RecordsOf, while Update runs the record
 * countdown.
 */
#include "pvp/RankListSystem.h"

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/rank/RankMessages.h"
#include "pvp/PvpModeTools.h"

RankListSystem* CurrentRankListSystem() { return GameCenter::System<RankListSystem>(GameCenter::rankListSystem); }

void RankListSystem::Update(float delta) {
    if (refreshTime > 0) {
        refreshTime -= delta;
    } else {
        refreshTime = 0;
    }
}

void RankListSystem::RefreshRank(const std::shared_ptr<const ResRanksMessage>& message) {
    if (!message) return;
    // Stored before the broadcast, so a listener that calls RanksOf already gets the new list.
    mapRankInfo[message->RankType()] = std::make_shared<const std::vector<std::shared_ptr<RankInfo>>>(message->Ranks());
    EventManager::Instance().Broadcast(UIEventDefine::UIRankListRefresh, message);
}

void RankListSystem::RefreshRecordList(const std::shared_ptr<const ResRecordsMessage>& message) {
    if (!message) return;
    mapRecordInfo[message->RecordType()] =
        std::make_shared<const std::vector<std::shared_ptr<RecordInfo>>>(message->Records());
    // A NextTime of 1000 at server second 940 gives 60. A target already past gives a negative
    // value, which the next Update sets to 0.
    refreshTime = static_cast<float>(std::int64_t{message->NextTime()} - std::int64_t{pvpmode::ServerSeconds()});
    EventManager::Instance().Broadcast(UIEventDefine::UIRecordListRefresh, message);
}

RankListSystem::RankList RankListSystem::RanksOf(std::int32_t kind) const {
    RankList list;
    return mapRankInfo.TryGetValue(kind, list) ? list : nullptr;
}

RankListSystem::RecordList RankListSystem::RecordsOf(std::int32_t kind) const {
    RecordList list;
    return mapRecordInfo.TryGetValue(kind, list) ? list : nullptr;
}
