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
#define StarSeaExpeditionRefresh_FIELDS(F)           \
    F(List, std::vector<std::int32_t>, StageList, 1) \
    F(Enum, StarOceanDifficultyLevelEnum, Difficulty, 2, StarOceanDifficultyLevelEnum::StarOceanDifficultyLevel_Normal)
struct StarSeaExpeditionRefresh {
    SETTING_FIELDS(StarSeaExpeditionRefresh_FIELDS)
};
#undef StarSeaExpeditionRefresh_FIELDS

// One node of a star-sea map.
// RequiredStageCount: the stages to beat first.
#define StarSeaStage_FIELDS(F)                  \
    F(Int, std::int32_t, Id, 1)                 \
    F(Float, float, PosX, 2)                    \
    F(Float, float, PosY, 3)                    \
    F(Bool, bool, isLock, 4)                    \
    F(Bool, bool, isPlayUnlockEffect, 5)        \
    F(Int, std::int32_t, RequiredStageCount, 6)
struct StarSeaStage {
    SETTING_FIELDS(StarSeaStage_FIELDS)
};
#undef StarSeaStage_FIELDS

// A star-sea map with its nodes.
#define StarSeaMap_FIELDS(F)                                       \
    F(Int, std::int32_t, Id, 1)                                    \
    F(String, std::string, Name, 2)                                \
    F(String, std::string, BackgroundSprite, 3)                    \
    F(List, std::vector<std::shared_ptr<StarSeaStage>>, Stages, 4)
struct StarSeaMap {
    SETTING_FIELDS(StarSeaMap_FIELDS)
};
#undef StarSeaMap_FIELDS
