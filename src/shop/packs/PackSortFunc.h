#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/ShopTables.h"

struct PackStruc;

// The pack store's order of t_cardshop rows, a lexicographic comparer: unlocked first, then packs still
// buyable today, then non-race packs before today's unbought half-price race packs before the other race
// packs, then the larger shopOrder. Stateless; it reads the card-pack counts as they are now.
class PackSortFunc {
public:
    using Row = std::shared_ptr<T_cardshopResolve>;

    // Negative puts x first, positive y, 0 when no key tells them apart. A null row goes last.
    static std::int32_t Compare(const Row& x, const Row& y);
    // 1 when the row has no daily limit or today's count is below it; else 0.
    static std::int32_t isTodayOver(const T_cardshopResolve& row);
    // -1 for a non-race pack; for a race pack 1 unless it is in today's half-price list and not bought
    // today (0).
    static std::int32_t GetRaceSort(const T_cardshopResolve& row);

    // For std::sort: rows that compare equal keep no defined order.
    bool operator()(const Row& x, const Row& y) const { return Compare(x, y) < 0; }

    // Sorts the shared t_cardshop list in place, so every later reader sees the store order.
    static void SortTable();
    // The on-sale rule: a row is off sale once it has a lifetime limit (num 1 or more) that its lifetime
    // count has reached.
    static bool IsOnSale(const T_cardshopResolve& row);
    // A pack structure of the row with today's count as its extractNum.
    static PackStruc MakePack(const Row& row);
    // Whether the pack is in today's half-price list.
    static bool InHalfPriceList(std::int32_t packId);
};
