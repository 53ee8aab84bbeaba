#include "app/hooks/ShopHooks.h"

#include "app/lobby/standins/ShopScreens.h"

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
