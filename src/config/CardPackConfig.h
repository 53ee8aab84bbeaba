#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/GameDataEnums.h"
#include "config/SettingFields.h"
#include "foundation/Fields.h"

// A card pack of CardPacks.pb. The lists are absent when the file holds none.
SETTING_RECORD(CardPackConfig,
    (Enum, CardPackType, packType, 1)
    (String, std::string, imageName, 3)
    (String, std::string, packName, 4)
    (Int, std::int32_t, coin, 6)
    (Int, std::int32_t, canBuyCount, 7)
    (List, std::optional<std::vector<std::int32_t>>, cardConfig, 8)
    (Bool, bool, isInfinity, 9)
    (List, std::optional<std::vector<std::int32_t>>, PossibleRaces, 10));
