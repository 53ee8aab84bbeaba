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
#define BattlefieldInitialUnit_FIELDS(F) \
    F(Int, std::int32_t, X, 3)           \
    F(Int, std::int32_t, Y, 4)           \
    F(Int, std::int32_t, ID, 6)
struct BattlefieldInitialUnit {
    SETTING_FIELDS(BattlefieldInitialUnit_FIELDS)
};
#undef BattlefieldInitialUnit_FIELDS

// One stage of a star-sea library. The lists are absent when the file holds none.
#define EventSpecialStage_FIELDS(F)                                                                    \
    F(Int, std::int32_t, Id, 1)                                                                        \
    F(String, std::string, Name, 3)                                                                    \
    F(String, std::string, IconName, 4, "warmap_map0_boss")                                            \
    F(List, std::optional<std::vector<std::int32_t>>, DisplayedEnemyCardIds, 7)                        \
    F(Int, std::int32_t, IconCardId, 21)                                                               \
    F(List, std::optional<std::vector<std::int32_t>>, EnemyCardIds, 8)                                 \
    F(List, std::optional<std::vector<std::shared_ptr<BattlefieldInitialUnit>>>, InitialEnemyUnits, 9) \
    F(Int, std::int32_t, RewardAmount, 10)                                                             \
    F(Enum, ::RewardType, RewardType, 18, ::RewardType::Gold)                                          \
    F(Float, float, PosX, 12)                                                                          \
    F(Float, float, PosY, 13)                                                                          \
    F(String, std::string, imageFlag, 15)                                                              \
    F(String, std::string, imageBoss, 16)                                                              \
    F(Bool, bool, FixedDraw, 17)
struct EventSpecialStage {
    SETTING_FIELDS(EventSpecialStage_FIELDS)
};
#undef EventSpecialStage_FIELDS

// One entry of StageLibraries: a library number and its stages, in file order.
#define StageLibrary_FIELDS(F)   \
    F(Int, std::int32_t, key, 1) \
    F(List, std::vector<std::shared_ptr<EventSpecialStage>>, value, 2)
struct StageLibrary {
    SETTING_FIELDS(StageLibrary_FIELDS)
};
#undef StageLibrary_FIELDS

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
