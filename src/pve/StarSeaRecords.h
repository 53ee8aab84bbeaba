#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Fields.h"
#include "net/older/OlderLinkRecords.h"

// The star-sea editor's records. The running star sea takes its stages from the tables; nothing reads these.

// One refresh of a run: its stages and difficulty.
struct StarSeaExpeditionRefresh {
    std::vector<std::int32_t> StageList;
    StarOceanDifficultyLevelEnum Difficulty = StarOceanDifficultyLevelEnum::StarOceanDifficultyLevel_Normal;

    template <class V>
    void Fields(V& v) {
        v.List("StageList", StageList, Pb{1});
        v.Enum("Difficulty", Difficulty, Pb{2});
    }
};

// One node of a star-sea map.
struct StarSeaStage {
    std::int32_t Id = 0;
    float PosX = 0;
    float PosY = 0;
    bool isLock = false;
    bool isPlayUnlockEffect = false;
    // Stages to beat first.
    std::int32_t RequiredStageCount = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("Id", Id, Pb{1});
        v.Float("PosX", PosX, Pb{2});
        v.Float("PosY", PosY, Pb{3});
        v.Bool("isLock", isLock, Pb{4});
        v.Bool("isPlayUnlockEffect", isPlayUnlockEffect, Pb{5});
        v.Int("RequiredStageCount", RequiredStageCount, Pb{6});
    }
};

// A star-sea map with its nodes.
struct StarSeaMap {
    std::int32_t Id = 0;
    std::string Name;
    std::string BackgroundSprite;
    std::vector<std::shared_ptr<StarSeaStage>> Stages;

    template <class V>
    void Fields(V& v) {
        v.Int("Id", Id, Pb{1});
        v.String("Name", Name, Pb{2});
        v.String("BackgroundSprite", BackgroundSprite, Pb{3});
        v.List("Stages", Stages, Pb{4});
    }
};
