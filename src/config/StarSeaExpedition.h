#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/GameDataEnums.h"
#include "foundation/Fields.h"

// An enemy unit standing on the board when a stage's battle starts.
struct BattlefieldInitialUnit {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t ID = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("X", X, Pb{3});
        v.Int("Y", Y, Pb{4});
        v.Int("ID", ID, Pb{6});
    }
};

// One stage of a star-sea library. The lists are absent when the file holds none.
struct EventSpecialStage {
    std::int32_t Id = 0;
    std::string Name;
    std::string IconName = "warmap_map0_boss";
    std::optional<std::vector<std::int32_t>> DisplayedEnemyCardIds;
    std::int32_t IconCardId = 0;
    std::optional<std::vector<std::int32_t>> EnemyCardIds;
    std::optional<std::vector<std::shared_ptr<BattlefieldInitialUnit>>> InitialEnemyUnits;
    std::int32_t RewardAmount = 0;
    ::RewardType RewardType = ::RewardType::Gold;
    float PosX = 0;
    float PosY = 0;
    std::string imageFlag;
    std::string imageBoss;
    bool FixedDraw = false;

    template <class V>
    void Fields(V& v) {
        v.Int("Id", Id, Pb{1});
        v.String("Name", Name, Pb{3});
        v.String("IconName", IconName, Pb{4});
        v.List("DisplayedEnemyCardIds", DisplayedEnemyCardIds, Pb{7});
        v.Int("IconCardId", IconCardId, Pb{21});
        v.List("EnemyCardIds", EnemyCardIds, Pb{8});
        v.List("InitialEnemyUnits", InitialEnemyUnits, Pb{9});
        v.Int("RewardAmount", RewardAmount, Pb{10});
        v.Enum("RewardType", RewardType, Pb{18});
        v.Float("PosX", PosX, Pb{12});
        v.Float("PosY", PosY, Pb{13});
        v.String("imageFlag", imageFlag, Pb{15});
        v.String("imageBoss", imageBoss, Pb{16});
        v.Bool("FixedDraw", FixedDraw, Pb{17});
    }
};

// One entry of StageLibraries: a library number and its stages, in file order.
struct StageLibrary {
    std::int32_t key = 0;
    std::vector<std::shared_ptr<EventSpecialStage>> value;

    template <class V>
    void Fields(V& v) {
        v.Int("key", key, Pb{1});
        v.List("value", value, Pb{2});
    }
};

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
