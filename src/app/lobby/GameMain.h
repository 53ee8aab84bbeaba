#pragma once

#include <string_view>

#include "engine/objects/Script.h"

// The lobby screen's component on "Templates/UI/UIGameMain". The lobby issue fills it.
class GameMain : public engine::Script {
public:
    static constexpr std::string_view kFormName = "GameMain";
    static constexpr std::string_view kTypeName = "GameMain";
    static constexpr const char* kTemplate = "Templates/UI/UIGameMain";
};
