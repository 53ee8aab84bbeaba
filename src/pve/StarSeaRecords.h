#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/SettingFields.h"
#include "foundation/Fields.h"
#include "net/older/OlderLinkRecords.h"

// The star-sea editor's records. The running star sea takes its stages from the tables; nothing reads these.

// One refresh of a run: its stages and difficulty.
SETTING_RECORD(StarSeaExpeditionRefresh,
    (List, std::vector<std::int32_t>, StageList, 1)
    (Enum, StarOceanDifficultyLevelEnum, Difficulty, 2, StarOceanDifficultyLevelEnum::StarOceanDifficultyLevel_Normal));

// One node of a star-sea map.
// RequiredStageCount: the stages to beat first.
SETTING_RECORD(StarSeaStage,
    (Int, std::int32_t, Id, 1)
    (Float, float, PosX, 2)
    (Float, float, PosY, 3)
    (Bool, bool, isLock, 4)
    (Bool, bool, isPlayUnlockEffect, 5)
    (Int, std::int32_t, RequiredStageCount, 6));

// A star-sea map with its nodes.
SETTING_RECORD(StarSeaMap,
    (Int, std::int32_t, Id, 1)
    (String, std::string, Name, 2)
    (String, std::string, BackgroundSprite, 3)
    (List, std::vector<std::shared_ptr<StarSeaStage>>, Stages, 4));
