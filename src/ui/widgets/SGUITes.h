#pragma once

#include <string_view>

#include "engine/objects/Script.h"

// An empty component that test scenes may carry.
class SGUITes : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "SGUITes";
};
