#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class RechargeInfo;
class ResBuyGoodsResultMessage;
class ResBuyRechargeMessage;
class ResGoodsMessage;
class ResRechargeMessage;

// The shop system (ShopSystem): the refreshable goods shops and the recharge products.
class ShopHook {
public:
    virtual ~ShopHook() = default;
    // A shop's goods, refresh count, next refresh time and all-got flag.
    virtual void SetShopInfo(std::shared_ptr<const ResGoodsMessage> message) = 0;
    // A known shop's refresh count; an unknown shop is ignored.
    virtual void ShopRefreshTimes(std::int32_t shopType, std::int32_t refreshTimes) = 0;
    // A refresh's answer: below 1 stores the count, otherwise shows the failure text.
    virtual void ShopRefreshResult(std::int32_t shopType, std::int32_t refreshTimes, std::int32_t result) = 0;
    virtual void BuyOneCardCallback(std::shared_ptr<const ResBuyGoodsResultMessage> message) = 0;
    // A paid product granted (never the QQ membership product).
    virtual void ResBuyProductOrder(std::shared_ptr<const ResRechargeMessage> message) = 0;
    // The recharge products; the list is handed over and replaces the previous one.
    virtual void SetRechargeInfo(std::vector<std::shared_ptr<RechargeInfo>> recharges) = 0;
    virtual void RefreshPayItemType(std::shared_ptr<const ResBuyRechargeMessage> message) = 0;
};
