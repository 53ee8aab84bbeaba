#pragma once

#include <string_view>

#include "engine/objects/Script.h"

// The world map as the lobby holds it: the PvE scene's root component. The PvE layer's world map derives
// from it and registers itself under this type name; the lobby reaches its behaviour through PveHooks.
class NewWorldMap : public engine::Script {
public:
    static constexpr std::string_view kFormName = "NewWorldMap";
    static constexpr std::string_view kTypeName = "NewWorldMap";
    static constexpr const char* kTemplate = "Templates/UIWorldMap";
};
