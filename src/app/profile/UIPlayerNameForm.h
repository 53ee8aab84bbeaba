#pragma once

#include <string_view>

#include "engine/objects/Script.h"

// The player name, avatar and wealth panel of the lobby. The panel's own behaviour comes with the name
// panel; the lobby refreshes its currencies when the main UI shows again.
class UIPlayerNameForm : public engine::Script {
public:
    static constexpr std::string_view kFormName = "UIPlayerNameForm";
    static constexpr std::string_view kTypeName = "UIPlayerNameForm";

    // Registers the component on the current runtime. Idempotent.
    static void RegisterTypes();

    // Refreshes the displayed currencies.
    void RefreshWealthInfo();
};
