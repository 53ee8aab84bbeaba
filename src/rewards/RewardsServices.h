#pragma once

#include <memory>

#include "app/core/CallLog.h"
#include "config/tables/ShopTables.h"

// What the rewards screens use of the shop screens, which come later or beside them: the card-pack
// screen's pack being bought (ShopControl.CurrentPurchasePack). The shop layer replaces the default
// (AppHook<RewardsServices>); the default records the call and answers "no shop screen". Main thread only.
class RewardsServices {
public:
    virtual ~RewardsServices() = default;

    // The `t_cardshop` row of the pack the shop screen is buying; none without a shop screen.
    virtual std::shared_ptr<T_cardshopResolve> CurrentPurchasePack() {
        CallLog::Add("ShopControl.CurrentPurchasePack");
        return nullptr;
    }
};
