#pragma once

#include "app/player/PlayerSaveData.h"
#include "config/CardPackConfig.h"

// CardPackConfig.IsSoldOut: the record lives in config, which cannot see the player's save record. A
// limited pack is sold out once the player bought `canBuyCount` packs of its kind (no entry counts 0).
bool IsSoldOut(const CardPackConfig& config, const PlayerSaveData& save);
