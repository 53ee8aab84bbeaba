#pragma once

#include <string>
#include <string_view>

#include "ui/framework/UIBase.h"

// Stand-in of the guild search form, a form of the form base opened at level KNone.
class UISearchGuildForm final : public UIBase {
public:
    static constexpr std::string_view kFormName = "UISearchGuildForm";
    static constexpr const char* kTemplate = "Templates/UI/Guild/UISearchGuildForm";

    std::string TemplateName() const override { return kTemplate; }
    std::string_view ClassName() const override { return kFormName; }
};
