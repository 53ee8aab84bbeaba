#include "config/tables/ShopTables.h"

#include "config/CellEntries.h"

void T_gemStoreResolve::Take(T_gemStoreResolve& r, T_gemStoreBean& row) {
    // Parsed before the columns are taken, as reward's text goes with them.
    r.rewardList = BeanExcel::ParseJsonLists(row.Reward(), CellSite::Of("reward", row.Id()));
    TakeColumns(r, row);
}

void T_cardshopResolve::Take(T_cardshopResolve& r, T_cardshopBean& row) {
    r.raceList = BeanExcel::ParseJsonList(row.Race(), CellSite::Of("race", row.Id()));
    r.noneCardList = BeanExcel::ParseJsonList(row.NoneCard(), CellSite::Of("noneCard", row.Id()));
    TakeColumns(r, row);
}

void T_sumRechargeResolve::Take(T_sumRechargeResolve& r, const T_sumRechargeBean& row) {
    r.id = row.Id();
    r.num = row.Num();
    // Every entry sets type and amount, so the last one's remain; an entry that is not an array reads as
    // an empty one (0, 0, no card ids) and still counts as the latest.
    beanexcel::WithArrayCell(row.Reward(), CellSite::Of("reward", row.Id()), [&](const auto& cell) {
        for (const auto& entry : cell.Items()) {
            r.rewardType = entry.At(0).AsInt();
            r.rewardNum = entry.At(1).AsInt();
            for (std::size_t i = 2; i < entry.Size(); ++i) r.reward.push_back(entry.At(i).AsInt());
        }
    });
}
