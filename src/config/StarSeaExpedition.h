#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/GameDataEnums.h"
#include "config/SettingFields.h"
#include "foundation/Fields.h"

// An enemy unit standing on the board when a stage's battle starts.
SETTING_RECORD(BattlefieldInitialUnit,
    (Int, std::int32_t, X, 3)
    (Int, std::int32_t, Y, 4)
    (Int, std::int32_t, ID, 6));

// One stage of a star-sea library. The lists are absent when the file holds none.
SETTING_RECORD(EventSpecialStage,
    (Int, std::int32_t, Id, 1)
    (String, std::string, Name, 3)
    (String, std::string, IconName, 4, "warmap_map0_boss")
    (List, std::optional<std::vector<std::int32_t>>, DisplayedEnemyCardIds, 7)
    (Int, std::int32_t, IconCardId, 21)
    (List, std::optional<std::vector<std::int32_t>>, EnemyCardIds, 8)
    (List, std::optional<std::vector<std::shared_ptr<BattlefieldInitialUnit>>>, InitialEnemyUnits, 9)
    (Int, std::int32_t, RewardAmount, 10)
    (Enum, ::RewardType, RewardType, 18, ::RewardType::Gold)
    (Float, float, PosX, 12)
    (Float, float, PosY, 13)
    (String, std::string, imageFlag, 15)
    (String, std::string, imageBoss, 16)
    (Bool, bool, FixedDraw, 17));

// One entry of StageLibraries: a library number and its stages, in file order.
SETTING_RECORD(StageLibrary,
    (Int, std::int32_t, key, 1)
    (List, std::vector<std::shared_ptr<EventSpecialStage>>, value, 2));

// One difficulty's star-sea stage data (StarOcean1.pb to StarOcean3.pb). The collections start empty.
struct StarSeaExpedition {
    std::vector<std::int32_t> IslandLibraryIds;
    // The map from library number to its stages, kept as its stored entries.
    std::vector<std::shared_ptr<StageLibrary>> StageLibraries;
    // Stage id -> stage, built by InitStageDictionary; not stored.
    std::map<std::int32_t, std::shared_ptr<EventSpecialStage>> StagesById;

    // Indexes every stage of every library, in order. A stage id met again logs "ID=<id>编号重复" and
    // keeps the first stage.
    void InitStageDictionary();

    // The stages of a library number, or null. With the number stored twice, its first entry.
    const std::vector<std::shared_ptr<EventSpecialStage>>* GetStageLibrary(std::int32_t key) const;

    template <class V>
    void Fields(V& v) {
        v.List("IslandLibraryIds", IslandLibraryIds, Pb{1});
        v.List("StageLibraries", StageLibraries, Pb{2});
    }
};
