#pragma once

#include <string_view>

#include "engine/objects/Script.h"

// Markers that templates carry; no fields, no behaviour.
class NSUIControl : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "NSUIControl";
};
class NSUIExport : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "NSUIExport";
};
