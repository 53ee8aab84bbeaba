#pragma once

#include <string_view>

#include "engine/objects/Script.h"

// Stand-ins of the sub-forms that the home screen creates but other screens' owners build: each carries
// the real component's name and the calls the home screen makes, with empty bodies.

class UIGuildMemberForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIGuildMemberForm";
    static constexpr const char* kTemplate = "UI/UIGuildMemberForm";
};
