#pragma once

#include <memory>
#include <string>

#include "app/player/PlayerDataInfo.h"

// The static holder of the signed-in player's data. Main thread only.
class Player {
public:
    static inline std::shared_ptr<PlayerDataInfo> PlayerData = std::make_shared<PlayerDataInfo>();
    static inline std::string Name;

    static void ResetStatics() {
        PlayerData = std::make_shared<PlayerDataInfo>();
        Name.clear();
    }
};
