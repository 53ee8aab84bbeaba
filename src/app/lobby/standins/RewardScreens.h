#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/lobby/standins/StandinScreen.h"

// Stand-ins of the welfare and sign-in screens that the lobby opens.


// The welfare hub; its single instance opens on a page.
class UIBoonForm final : public StandinOf<UIBoonForm> {
public:
    static constexpr std::string_view kFormName = "UIBoonForm";
    static constexpr std::string_view kTypeName = "UIBoonForm";
    static constexpr const char* kTemplate = "Templates/UI/UIBoonForm";
    void Show(std::int32_t page) { Record("Show", std::to_string(page)); }
};

// The seven-day sign-in form on "UI/SignCanvas".
class UISignControlForm final : public StandinOf<UISignControlForm> {
public:
    static constexpr std::string_view kFormName = "UISignControlForm";
    static constexpr std::string_view kTypeName = "UISignControlForm";
    void RefreshAward() { Record("RefreshAward"); }
};
