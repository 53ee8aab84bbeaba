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
    r.id = row.Id();
    r.exp = row.Exp();
    r.deduct = row.Deduct();
    r.max_exp = row.Max_exp();
    r.ranktype = row.Ranktype();
    r.star = row.Star();
    r.star_max = row.Star_max();
    r.expcharge = row.Expcharge();
    r.protect = row.Protect();
    // Entry i gives element i of both lists, so an entry that is not an array still takes its place (0, 0).
    const CellSite site = CellSite::Of("reward", r.id);
    beanexcel::WithArrayCell(row.Reward(), site, [&](const auto& cell) {
        bool misshapen = false;
        r.rewardType.reserve(cell.Size());
        r.rewardNum.reserve(cell.Size());
        for (const auto& entry : cell.Items()) {
            misshapen = misshapen || !entry.IsArray();
            r.rewardType.push_back(entry.At(0).AsInt());
            r.rewardNum.push_back(entry.At(1).AsInt());
        }
        if (misshapen) beanexcel::WarnCellShape(site, "an entry is not an array, read as type 0 and count 0");
    });
    r.rank = row.TakeRank();
    r.icon = row.TakeIcon();
    r.mailTitle = row.TakeMailTitle();
    r.mailContent = row.TakeMailContent();
    r.mailPeople = row.TakeMailPeople();
}

void T_funMatchResolve::Take(T_funMatchResolve& r, T_funMatchBean& row) {
    r.id = row.Id();
    r.picture = row.Picture();
    r.fighting = row.Fighting();
    r.upgrade = row.Upgrade();
    r.rewardLists = BeanExcel::ParseJsonLists(row.Reward(), CellSite::Of("reward", r.id));
    r.name = row.TakeName();
    r.aiLV = row.TakeAiLV();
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
    r.id = row.Id();
    r.fail = row.Fail();
    r.win = row.Win();
    r.allCardPack = row.AllCardPack();
    r.maxCard = row.MaxCard();
    r.purpuleCard = row.PurpuleCard();
    r.purpule_1 = row.Purpule_1();
    r.purpule_2 = row.Purpule_2();
    r.enter1List = ParseFee(row.Enter1(), CellSite::Of("enter1", r.id));
    r.enter2List = ParseFee(row.Enter2(), CellSite::Of("enter2", r.id));
    r.enter1 = row.TakeEnter1();
    r.enter2 = row.TakeEnter2();
    r.noCard = row.TakeNoCard();
    r.punish = row.TakePunish();
    r.cardRate = row.TakeCardRate();
    r.boxReward = row.TakeBoxReward();
    r.aiNoCard = row.TakeAiNoCard();
    r.win_1 = row.TakeWin_1();
    r.race_1 = row.TakeRace_1();
    r.card_1 = row.TakeCard_1();
    r.win_2 = row.TakeWin_2();
    r.race_2 = row.TakeRace_2();
    r.card_2 = row.TakeCard_2();
}

void T_boxcostResolve::Take(T_boxcostResolve& r, const T_boxcostBean& row) {
    r.id = row.Id();
    r.costList = BeanExcel::ParseJsonLists(row.Cost(), CellSite::Of("cost", r.id));
}
