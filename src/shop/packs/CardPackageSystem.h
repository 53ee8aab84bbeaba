#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/LogicSystem.h"
#include "config/tables/ShopTables.h"
#include "hashmap/Map.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "protocol/cardpack/CardPackRecords.h"

// One pack as the pack screens handle it. `cardBean` is the table's own row.
struct PackStruc {
    std::int32_t extractNum = 0;
    std::int32_t curGoldCost = -1;
    std::int32_t curDiamondCost = -1;
    std::shared_ptr<T_cardshopResolve> cardBean;
};

// One entry of t_global row 49: the points each purchase right of a pack costs, and the most rights.
struct BuyInfoItem {
    std::int32_t PackId = 0;
    std::int32_t Dust = 0;
    std::int32_t MaxNum = 0;
};

// The client's view of the card packs on sale: one structure per t_cardshop row, the lifetime and daily
// purchase counts, the purchase rights of the points-earned packs, today's half-price packs, the advert
// pack and the points settings. Main thread only.
class CardPackageSystem : public LogicSystem {
public:
    static constexpr std::int32_t kBuyInfoRow = 49;

    std::int32_t AdSalePackageId = 0;

    void Initialization() override;
    void UnInitialization() override;
    void Update() override {}

    void GetPackPayTimes(std::int32_t packageId, std::int32_t payTimes);
    void InitPackTimes(std::int32_t packageId, std::int32_t payTimes);
    void GeHalfPackage(std::vector<std::int32_t> packageIds);
    void InitCardPack(std::int32_t PackageId, std::int32_t PayNumber);
    void InitCardPackinfo(std::shared_ptr<CardPackageInfo> info);
    void InitCanBuyinfo(std::shared_ptr<CardPackageCanBuyInfo> info);
    void ResUpdatePackageCanbuy(const std::shared_ptr<const ResUpdatePackageCanbuyMessage>& msg);
    void BuyPackCallback(const std::shared_ptr<const ResBuyCardPackageMessage>& msg);
    void AddPackNum(std::int32_t packageId, std::int32_t payTimes);
    std::int32_t TodayNum(std::int32_t packageId) const;
    std::int32_t PackNum() const;

    std::vector<PackStruc>& PackStrucs() { return packStrucs; }
    Map<std::int32_t, std::int32_t>& PackPayTimes() { return packPayTimes; }
    Map<std::int32_t, std::int32_t>& PackTimes() { return packTimes; }
    const std::vector<std::int32_t>& DailyPackage() const { return dailyPackage; }
    Map<std::int32_t, std::shared_ptr<CardPackageInfo>>& M_DicPackages() { return m_DicPackages; }
    void M_DicPackages(Map<std::int32_t, std::shared_ptr<CardPackageInfo>> in) { m_DicPackages = std::move(in); }
    Map<std::int32_t, std::shared_ptr<CardPackageCanBuyInfo>>& M_DicCardPackCanBuyInfos() {
        return m_DicCardPackCanBuyInfos;
    }
    void M_DicCardPackCanBuyInfos(Map<std::int32_t, std::shared_ptr<CardPackageCanBuyInfo>> in) {
        m_DicCardPackCanBuyInfos = std::move(in);
    }
    const std::vector<std::shared_ptr<CardPackageInfo>>& Packages() const { return packages; }
    void Packages(std::vector<std::shared_ptr<CardPackageInfo>> in) { packages = std::move(in); }
    const Map<std::int32_t, BuyInfoItem>& MapBuyInfo() const { return mapBuyInfo; }

private:
    void BuildBuyInfo();

    std::vector<PackStruc> packStrucs;
    Map<std::int32_t, std::int32_t> packPayTimes;
    Map<std::int32_t, std::int32_t> packTimes;
    Map<std::int32_t, std::shared_ptr<CardPackageInfo>> m_DicPackages;
    Map<std::int32_t, std::shared_ptr<CardPackageCanBuyInfo>> m_DicCardPackCanBuyInfos;
    std::vector<std::int32_t> dailyPackage;
    std::vector<std::shared_ptr<CardPackageInfo>> packages;
    Map<std::int32_t, BuyInfoItem> mapBuyInfo;
};
