#pragma once

#include <string_view>

#include "engine/objects/Script.h"

// The scale presentation of a lobby function button. Its behaviour comes with the button animations; for
// now the lobby only keeps the buttons by id.
class UIChangeScale : public engine::Script {
public:
    static constexpr std::string_view kFormName = "UIChangeScale";
    static constexpr std::string_view kTypeName = "UIChangeScale";
};
