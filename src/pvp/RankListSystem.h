#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/core/LogicSystem.h"
#include "hashmap/Map.h"

class RankInfo;
class RecordInfo;
class ResRanksMessage;
class ResRecordsMessage;

// The leaderboard kinds: a rank request's `rankType`, a record request's `recordType`.
enum class NewRankType : std::int32_t {
    None = 0,
    RANK_JIFEN = 1,
    RANK_ZHOUSAI = 2,
    RANK_MOHE = 3,
    RANK_JINYINDAO = 4,
    RANK_Guild = 6,
};

// The last rank list and record list the server sent of each leaderboard kind, and the countdown to the
// record lists' next refresh. A list is shared, never copied into the screen, so a screen that still
// shows a list replaced here reads the old one whole. Main thread.
class RankListSystem : public LogicSystem {
public:
    using RankList = std::shared_ptr<const std::vector<std::shared_ptr<RankInfo>>>;
    using RecordList = std::shared_ptr<const std::vector<std::shared_ptr<RecordInfo>>>;

    void Initialization() override {}
    void Update(float delta) override;
    // Forgets the rank lists; the record lists and their countdown stay.
    void UnInitialization() override { mapRankInfo.Clear(); }

    void RefreshRank(const std::shared_ptr<const ResRanksMessage>& message);
    void RefreshRecordList(const std::shared_ptr<const ResRecordsMessage>& message);

    Map<std::int32_t, RankList>& MapRankInfo() { return mapRankInfo; }
    Map<std::int32_t, RecordList>& MapRecordInfo() { return mapRecordInfo; }
    // The stored list of a kind; none for a kind not received.
    RankList RanksOf(std::int32_t kind) const;
    RecordList RecordsOf(std::int32_t kind) const;

    float refreshTime = 0;

private:
    Map<std::int32_t, RankList> mapRankInfo;
    Map<std::int32_t, RecordList> mapRecordInfo;
};

// The hub's leaderboard system when it is this layer's; none before the hub made it.
RankListSystem* CurrentRankListSystem();
