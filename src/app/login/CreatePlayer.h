#pragma once

#include <string_view>

#include "engine/objects/Script.h"

// The role-name window on "UI/CreatePlayer/RenameUI", opened and closed by the lobby. Its checks and its
// request come with the naming window; for now it is the component the template carries.
class CreatePlayer : public engine::Script {
public:
    static constexpr std::string_view kFormName = "CreatePlayer";
    static constexpr std::string_view kTypeName = "CreatePlayer";
};
