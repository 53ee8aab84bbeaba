#pragma once

#include <string_view>

#include "engine/objects/Script.h"

// Stands in for the PvE layer's world map form on "Templates/UIWorldMap" until that layer lands.
class NewWorldMap : public engine::Script {
public:
    static constexpr std::string_view kFormName = "NewWorldMap";
    static constexpr std::string_view kTypeName = "NewWorldMap";
    static constexpr const char* kTemplate = "Templates/UIWorldMap";
};
