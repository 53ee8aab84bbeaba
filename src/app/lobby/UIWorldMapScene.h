#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/lobby/standins/StandinScreen.h"

// The PvE world-map scene form on "Templates/MapCanvas", opened once when the lobby starts. The PvE layer
// replaces this stand-in with its own form of the same name; until then it records what the lobby asks.
class UIWorldMapScene final : public StandinOf<UIWorldMapScene> {
public:
    static constexpr std::string_view kFormName = "UIWorldMapScene";
    static constexpr std::string_view kTypeName = "UIWorldMapScene";
    static constexpr const char* kTemplate = "Templates/MapCanvas";

    // Registers the component on the current runtime. Idempotent.
    static void RegisterTypes();

    // Shows or hides the close button.
    void IsShowCloseBtn(bool show) { Record("IsShowCloseBtn", show ? "true" : "false"); }
    // Redraws the dungeon map of a campaign.
    void RefreshCopyMap(std::int32_t campId, const std::string& relationBarrier) {
        Record("RefreshCopyMap", std::to_string(campId) + " " + relationBarrier);
    }
};
