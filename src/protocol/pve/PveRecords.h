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
RECORD_BEAN(DungeonFailInfo,
    (String, std::string, portalId, PortalId)
    (Int, std::int32_t, failTimes, FailTimes));

// The player's state of one stage: wins, challenges, the stage type and, for a dungeon portal, its failures.
RECORD_BEAN(BarrierInfo,
    (String, std::string, barrierId, BarrierId)
    (Int, std::int32_t, success, Success)
    (Int, std::int32_t, challengeTimes, ChallengeTimes)
    (Int, std::int32_t, barrierType, BarrierType)
    (Int, std::int32_t, transPointFallTimes, TransPointFallTimes));

// The player's progress in one opened campaign (`t_battle` row): `enter`, and the stages played so far.
RECORD_BEAN(BattleInfo,
    (Int, std::int32_t, battleId, BattleId)
    (Int, std::int32_t, enter, Enter)
    (List, std::vector<std::shared_ptr<BarrierInfo>>, barriers, Barriers));
