#include "app/hooks/ShopHooks.h"

#include <cstdint>

#include "app/lobby/standins/ShopScreens.h"
#include "foundation/FLogger.h"

bool ShopHooks::ShopExists() { return static_cast<bool>(ShopControl::Instance); }

bool ShopHooks::IsHaveNewPlayer() {
    ShopControl* shop = ShopControl::Instance.TryGet();
    return shop != nullptr && shop->IsHaveNewPlayer;
}

void ShopHooks::Show(std::int32_t type) {
    if (ShopControl* shop = ShopControl::Instance.TryGet()) shop->Show(type);
}

void ShopHooks::EnterType(std::int32_t enterType) {
    if (ShopControl* shop = ShopControl::Instance.TryGet()) shop->EnterType = enterType;
}

std::int32_t ShopHooks::PackNum() {
    std::uint32_t sum = 0;
    for (const auto& pair : PackTimes()) sum += static_cast<std::uint32_t>(pair.Value);
    return static_cast<std::int32_t>(sum);
}

void ShopHooks::OnPayCallback(std::int32_t code) { FLogger::Log("pay answer code " + std::to_string(code)); }

void ShopHooks::OnPayListCallback(std::int32_t code, const std::string& json) {
    FLogger::Log("pay list answer code " + std::to_string(code) + ", " + std::to_string(json.size()) + " bytes");
}

void ShopHooks::OnGetProductCallback(std::int32_t code, const std::string& json) {
    FLogger::Log("product list answer code " + std::to_string(code) + ", " + std::to_string(json.size()) + " bytes");
}
