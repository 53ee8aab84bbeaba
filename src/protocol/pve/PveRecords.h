#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Bean.h"

// The campaign's records: the failures at one dungeon portal, and the player's state of one stage, which
// the campaign progress carries per campaign.

// The failures at one dungeon portal stage (`portalId`: campaign id, underscore, stage number).
#define DungeonFailInfo_FIELDS(F)              \
    F(String, std::string, portalId, PortalId) \
    F(Int, std::int32_t, failTimes, FailTimes)
class DungeonFailInfo : public BeanOf<DungeonFailInfo> {
    RECORD_FIELDS(DungeonFailInfo_FIELDS)
};
#undef DungeonFailInfo_FIELDS

// The player's state of one stage: wins, challenges, the stage type and, for a dungeon portal, its failures.
#define BarrierInfo_FIELDS(F)                                      \
    F(String, std::string, barrierId, BarrierId)                   \
    F(Int, std::int32_t, success, Success)                         \
    F(Int, std::int32_t, challengeTimes, ChallengeTimes)           \
    F(Int, std::int32_t, barrierType, BarrierType)                 \
    F(Int, std::int32_t, transPointFallTimes, TransPointFallTimes)
class BarrierInfo : public BeanOf<BarrierInfo> {
    RECORD_FIELDS(BarrierInfo_FIELDS)
};
#undef BarrierInfo_FIELDS

// The player's progress in one opened campaign (`t_battle` row): `enter`, and the stages played so far.
#define BattleInfo_FIELDS(F)                                               \
    F(Int, std::int32_t, battleId, BattleId)                               \
    F(Int, std::int32_t, enter, Enter)                                     \
    F(List, std::vector<std::shared_ptr<BarrierInfo>>, barriers, Barriers)
class BattleInfo : public BeanOf<BattleInfo> {
    RECORD_FIELDS(BattleInfo_FIELDS)
};
#undef BattleInfo_FIELDS
