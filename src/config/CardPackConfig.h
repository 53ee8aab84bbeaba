#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/GameDataEnums.h"
#include "foundation/Fields.h"

// A card pack of CardPacks.pb. The lists are absent when the file holds none.
struct CardPackConfig {
    CardPackType packType{};
    std::string imageName;
    std::string packName;
    std::int32_t coin = 0;
    std::int32_t canBuyCount = 0;
    std::optional<std::vector<std::int32_t>> cardConfig;
    bool isInfinity = false;
    std::optional<std::vector<std::int32_t>> PossibleRaces;

    template <class V>
    void Fields(V& v) {
        v.Enum("packType", packType, Pb{1});
        v.String("imageName", imageName, Pb{3});
        v.String("packName", packName, Pb{4});
        v.Int("coin", coin, Pb{6});
        v.Int("canBuyCount", canBuyCount, Pb{7});
        v.List("cardConfig", cardConfig, Pb{8});
        v.Bool("isInfinity", isInfinity, Pb{9});
        v.List("PossibleRaces", PossibleRaces, Pb{10});
    }
};
