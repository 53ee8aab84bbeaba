#include "config/tables/PvpTables.h"

#include "config/CellEntries.h"
#include "config/JsonCell.h"

namespace pvptables_detail {

// A fee from the cell's tree (made by `parse`): the entries of element 0; the elements after it are not
// read.
IntLists FeeFromTree(bool (*parse)(const std::string&, const CellSite&, JsonCell&), const std::string& text,
                     const CellSite& site) {
    IntLists fee;
    JsonCell cell;
    if (!parse(text, site, cell)) return fee;
    const JsonCell& entries = cell.At(0);
    if (!entries.IsArray()) {
        beanexcel::WarnCellShape(site, "element 0 is not an array of entries, read as no fee");
        return fee;
    }
    fee.reserve(entries.Size());
    for (const JsonCell& entry : entries.Items()) {
        std::vector<std::int32_t>& inner = fee.emplace_back();
        inner.reserve(entry.Size());
        for (const JsonCell& item : entry.Items()) inner.push_back(item.AsInt());
    }
    return fee;
}

}  // namespace pvptables_detail

IntLists T_boxMatchResolve::ParseFee(const std::string& text, const CellSite& site) {
    IntLists fee;
    // The fee shapes the table writes are read in one pass; the tree reads the rest (and warns).
    if (beanexcel::ScanFirstElementLists(text, fee)) return fee;
    return pvptables_detail::FeeFromTree(&beanexcel::ParseArrayCell, text, site);
}

IntLists T_boxMatchResolve::ParseFeeWithLibrary(const std::string& text, const CellSite& site) {
    return pvptables_detail::FeeFromTree(&beanexcel::ParseArrayCellWithLibrary, text, site);
}

void T_arenaRankResolve::Take(T_arenaRankResolve& r, T_arenaRankBean& row) {
    TakeColumns<&T_arenaRankResolve::reward>(r, row);
    const CellSite site = CellSite::Of("reward", r.id);
    if (beanexcel::SplitEntryPairs(row.Reward(), site, r.rewardType, r.rewardNum)) {
        beanexcel::WarnCellShape(site, "an entry is not an array, read as type 0 and count 0");
    }
}

void T_funMatchResolve::Take(T_funMatchResolve& r, T_funMatchBean& row) {
    TakeColumns<&T_funMatchResolve::reward>(r, row);
    r.rewardLists = BeanExcel::ParseJsonLists(row.Reward(), CellSite::Of("reward", r.id));
}

void T_goldMatchRewardBean::AfterRead() {
    rewardList = ParseJsonLists(reward, CellSite::Of("reward", id));
    additionList = ParseJsonLists(addition, CellSite::Of("addition", id));
}

void T_goldMatchRewardResolve::Take(T_goldMatchRewardResolve& r, T_goldMatchRewardBean& row) {
    r.id = row.Id();
    r.times = row.TakeTimes();
    // The row parsed the same cells while it was read; taking its lists keeps a misshapen cell to one warning.
    r.rewardList = row.TakeRewardList();
    r.additionList = row.TakeAdditionList();
}

void T_weekMatchRewardBean::AfterRead() { listReward = ParseJsonLists(reward, CellSite::Of("reward", id)); }

void T_boxMatchResolve::Take(T_boxMatchResolve& r, T_boxMatchBean& row) {
    // Parsed before the columns are taken, as the fee texts go with them.
    r.enter1List = ParseFee(row.Enter1(), CellSite::Of("enter1", row.Id()));
    r.enter2List = ParseFee(row.Enter2(), CellSite::Of("enter2", row.Id()));
    TakeColumns(r, row);
}

void T_boxcostResolve::Take(T_boxcostResolve& r, const T_boxcostBean& row) {
    r.id = row.Id();
    r.costList = BeanExcel::ParseJsonLists(row.Cost(), CellSite::Of("cost", r.id));
}
