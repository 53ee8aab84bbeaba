#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/GameDataEnums.h"
#include "config/SettingFields.h"
#include "foundation/Fields.h"

// A task definition of Tasks.pb. The lists are absent when the file holds none.
SETTING_RECORD(TaskConfig,
    (Enum, TaskKind, TaskId, 1)
    (Enum, TaskCategory, TaskType, 2)
    (String, std::string, TaskDesc, 3)
    (Int, std::int32_t, TaskIndex, 4)
    (List, std::optional<std::vector<std::int32_t>>, TaskCount, 5)
    (List, std::optional<std::vector<::RewardType>>, RewardType, 6)
    (List, std::optional<std::vector<std::string>>, IconName, 7)
    (List, std::optional<std::vector<std::int32_t>>, RewardNum, 8)
    (Enum, ScreenId, GotoFace, 10));
