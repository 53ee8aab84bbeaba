/*
 * Puts the shared pack table into shop order and decides which packs are still on sale. Compare
 * applies its keys in turn, each one deciding only when those before it tie, and SortTable uses
 * this class as the comparator. Counts are read from CardPackageSystem at the time of the call, so
 * the order is only as fresh as the last sort.
 */
#include "shop/packs/PackSortFunc.h"

#include <algorithm>

#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "shop/ShopHooksImpl.h"
#include "shop/packs/CardPackageSystem.h"

namespace packsortdetail {

// Gives 0 when there is no pack system or the pack has no entry.
std::int32_t TodayCount(std::int32_t packId) {
    CardPackageSystem* packs = shopsystems::CardPacks();
    std::int32_t count = 0;
    if (packs != nullptr) packs->PackPayTimes().TryGetValue(packId, count);
    return count;
}

// -1, 0 or 1 from two keys where the smaller comes first.
std::int32_t Order(std::int32_t a, std::int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace packsortdetail

bool PackSortFunc::InHalfPriceList(std::int32_t packId) {
    CardPackageSystem* packs = shopsystems::CardPacks();
    if (packs == nullptr) return false;
    const auto& daily = packs->DailyPackage();
    return std::find(daily.begin(), daily.end(), packId) != daily.end();
}

// Returns 1 while the pack can still be bought today and 0 once the limit is reached. With a limit
// of 3, a count of 2 gives 1 and a count of 3 gives 0; a limit below 1 means no limit.
std::int32_t PackSortFunc::isTodayOver(const T_cardshopResolve& row) {
    if (row.DayTimes() < 1) return 1;
    return packsortdetail::TodayCount(row.Id()) < row.DayTimes() ? 1 : 0;
}

// Smaller comes first: -1 for any card type but 2, 0 for a type 2 pack on the half-price list with
// no purchase today, 1 for other type 2 packs.
std::int32_t PackSortFunc::GetRaceSort(const T_cardshopResolve& row) {
    if (row.CardType() != 2) return -1;
    if (!InHalfPriceList(row.Id())) return 1;
    return packsortdetail::TodayCount(row.Id()) >= 1 ? 1 : 0;
}

std::int32_t PackSortFunc::Compare(const Row& x, const Row& y) {
    // Null rows go last and two nulls are equal, which keeps the ordering consistent, as std::sort
    // requires.
    if (!x || !y) return x ? -1 : (y ? 1 : 0);
    const bool xOpen = Player::IsFunctionUnlocked(x->Unlock());
    const bool yOpen = Player::IsFunctionUnlocked(y->Unlock());
    if (xOpen != yOpen) return xOpen ? -1 : 1;
    // Larger isTodayOver and larger shopOrder come first: compare them the other way round.
    if (const std::int32_t c = packsortdetail::Order(isTodayOver(*y), isTodayOver(*x))) return c;
    if (const std::int32_t c = packsortdetail::Order(GetRaceSort(*x), GetRaceSort(*y))) return c;
    return packsortdetail::Order(y->ShopOrder(), x->ShopOrder());
}

void PackSortFunc::SortTable() {
    if (!SrcFactory::t_cardshopContainer) return;
    auto& rows = SrcFactory::t_cardshopContainer->GetList();
    // Sorts in place, so every reader of the table sees the new order; PackShop::BuildSaleList
    // relies on it.
    std::sort(rows.begin(), rows.end(), PackSortFunc{});
}

bool PackSortFunc::IsOnSale(const T_cardshopResolve& row) {
    // Num is the lifetime limit, and below 1 there is none. With Num 3, a count of 2 is still on
    // sale and 3 is not; an unknown count leaves the pack on sale.
    if (row.Num() < 1) return true;
    CardPackageSystem* packs = shopsystems::CardPacks();
    std::int32_t lifetime = 0;
    if (packs == nullptr || !packs->PackTimes().TryGetValue(row.Id(), lifetime)) return true;
    return lifetime < row.Num();
}

PackStruc PackSortFunc::MakePack(const Row& row) {
    PackStruc pack;
    pack.cardBean = row;
    pack.extractNum = row ? packsortdetail::TodayCount(row->Id()) : 0;
    return pack;
}
