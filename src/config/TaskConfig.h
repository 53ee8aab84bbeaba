#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/GameDataEnums.h"
#include "foundation/Fields.h"

// A task definition of Tasks.pb. The lists are absent when the file holds none.
struct TaskConfig {
    TaskKind TaskId{};
    TaskCategory TaskType{};
    std::string TaskDesc;
    std::int32_t TaskIndex = 0;
    std::optional<std::vector<std::int32_t>> TaskCount;
    std::optional<std::vector<::RewardType>> RewardType;
    std::optional<std::vector<std::string>> IconName;
    std::optional<std::vector<std::int32_t>> RewardNum;
    ScreenId GotoFace{};

    template <class V>
    void Fields(V& v) {
        v.Enum("TaskId", TaskId, Pb{1});
        v.Enum("TaskType", TaskType, Pb{2});
        v.String("TaskDesc", TaskDesc, Pb{3});
        v.Int("TaskIndex", TaskIndex, Pb{4});
        v.List("TaskCount", TaskCount, Pb{5});
        v.List("RewardType", RewardType, Pb{6});
        v.List("IconName", IconName, Pb{7});
        v.List("RewardNum", RewardNum, Pb{8});
        v.Enum("GotoFace", GotoFace, Pb{10});
    }
};
