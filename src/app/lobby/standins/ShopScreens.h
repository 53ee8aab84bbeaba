#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/lobby/standins/StandinScreen.h"

// Stand-in of the shop screen. The shop layer creates it; the lobby only finds it.
class ShopControl final : public StandinOf<ShopControl> {
public:
    static constexpr std::string_view kFormName = "ShopControl";
    static constexpr std::string_view kTypeName = "ShopControl";

    // Opens the shop on page `type` (ShopsType).
    void Show(std::int32_t type) { Record("Show", std::to_string(type)); }

    // How the shop was entered (0 hides the PvE screen when the lobby opens it).
    std::int32_t EnterType = 0;
    // Whether the recharge list holds the new-player recharge offer.
    bool IsHaveNewPlayer = false;
};
