#include "app/player/PlayerDataInfo.h"

void PlayerDataInfo::ClearInof() { *this = PlayerDataInfo(); }
