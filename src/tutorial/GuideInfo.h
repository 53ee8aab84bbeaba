#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/hooks/GuideTypes.h"

class T_guideBean;

// One step of the new-player guide, parsed from its t_guide row. Parameter values stay text until the
// step is played, where they are read as numbers.
class GuideInfo {
public:
    GuideInfo() = default;
    // Never fails outward: a bad cell is logged with the step id and the later fields keep their defaults.
    explicit GuideInfo(const T_guideBean& row);

    std::int32_t ID = 0;
    GuideUIType guideType = GuideUIType::Battle;
    std::string guidePara;
    std::vector<std::int32_t> conditions;
    std::int32_t groupId = 0;
    std::int32_t groupPartId = 0;
    std::vector<std::string> handleType;
    std::vector<std::vector<std::string>> paramArray;
    bool isFocus = false;
    std::int32_t focusAnchor = 0;
    std::array<std::int32_t, 4> focusPosition{};
    bool isGuide = false;
    std::optional<std::vector<std::int32_t>> isJump;
    bool isPause = false;

    // The trigger (first condition value), or none for a step without a condition.
    std::optional<std::int32_t> Trigger() const {
        if (conditions.empty()) return std::nullopt;
        return conditions.front();
    }
    // The parameter row of handle entry `k`; empty when it has none.
    const std::vector<std::string>& Row(std::size_t k) const;
};
