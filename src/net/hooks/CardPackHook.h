#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class CardPackageCanBuyInfo;
class CardPackageInfo;
class ResBuyCardPackageMessage;
class ResUpdatePackageCanbuyMessage;

// The card-pack system (CardPackageSystem). Records are shared with the message.
class CardPackHook {
public:
    virtual ~CardPackHook() = default;
    virtual void SetPackages(std::vector<std::shared_ptr<CardPackageInfo>> packages) = 0;
    virtual void SetAdSalePackageId(std::int32_t packageId) = 0;
    virtual void InitCardPack(std::int32_t packageId, std::int32_t number) = 0;
    // Stores the record by its pack id, replacing an earlier one.
    virtual void InitCardPackinfo(std::shared_ptr<CardPackageInfo> info) = 0;
    virtual void InitCanBuyinfo(std::shared_ptr<CardPackageCanBuyInfo> info) = 0;
    // Sets today's purchase count of the pack.
    virtual void GetPackPayTimes(std::int32_t packageId, std::int32_t payTimes) = 0;

    // A pack purchase's answer, whatever its result (the card points are already written).
    virtual void BuyPackCallback(std::shared_ptr<const ResBuyCardPackageMessage>) = 0;
    // Today's half-price packages; the list is handed over and replaces the previous one.
    virtual void GeHalfPackage(std::vector<std::int32_t> /*packageIds*/) = 0;
    // The purchases of one package still allowed, replacing an earlier record of that package.
    virtual void ResUpdatePackageCanbuy(std::shared_ptr<const ResUpdatePackageCanbuyMessage>) = 0;
};
