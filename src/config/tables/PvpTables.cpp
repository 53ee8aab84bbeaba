#include "config/tables/PvpTables.h"

#include "config/CellEntries.h"
#include "config/JsonCell.h"

namespace {

// A fee of t_boxMatch: the entries of element 0 of the cell, [[[type, count], ...]]; the elements after
// it are not read.
IntLists ParseFee(const std::string& text, const CellSite& site) {
    IntLists fee;
    JsonCell cell;
    if (!beanexcel::ParseArrayCell(text, site, cell)) return fee;
    const JsonCell& entries = cell.At(0);
    if (!entries.IsArray()) {
        beanexcel::WarnCellShape(site, "element 0 is not an array of entries, read as no fee");
        return fee;
    }
    for (const JsonCell& entry : entries.Items()) {
        std::vector<std::int32_t>& inner = fee.emplace_back();
        for (const JsonCell& item : entry.Items()) inner.push_back(item.AsInt());
    }
    return fee;
}

}  // namespace

std::shared_ptr<T_arenaRankResolve> T_arenaRankResolve::From(const T_arenaRankBean& row) {
    auto r = std::make_shared<T_arenaRankResolve>();
    r->id = row.Id();
    r->rank = row.Rank();
    r->icon = row.Icon();
    r->exp = row.Exp();
    r->deduct = row.Deduct();
    r->max_exp = row.Max_exp();
    r->ranktype = row.Ranktype();
    r->star = row.Star();
    r->star_max = row.Star_max();
    r->expcharge = row.Expcharge();
    r->protect = row.Protect();
    r->mailTitle = row.MailTitle();
    r->mailContent = row.MailContent();
    r->mailPeople = row.MailPeople();
    // Entry i gives element i of both lists, so an entry that is not an array still takes its place (0, 0).
    const CellSite site = CellSite::Of("reward", r->id);
    beanexcel::WithArrayCell(row.Reward(), site, [&](const auto& cell) {
        bool misshapen = false;
        for (const auto& entry : cell.Items()) {
            misshapen = misshapen || !entry.IsArray();
            r->rewardType.push_back(entry.At(0).AsInt());
            r->rewardNum.push_back(entry.At(1).AsInt());
        }
        if (misshapen) beanexcel::WarnCellShape(site, "an entry is not an array, read as type 0 and count 0");
    });
    return r;
}

std::shared_ptr<T_funMatchResolve> T_funMatchResolve::From(const T_funMatchBean& row) {
    auto r = std::make_shared<T_funMatchResolve>();
    r->id = row.Id();
    r->name = row.Name();
    r->picture = row.Picture();
    r->fighting = row.Fighting();
    r->upgrade = row.Upgrade();
    r->aiLV = row.AiLV();
    r->rewardLists = BeanExcel::ParseJsonLists(row.Reward(), CellSite::Of("reward", r->id));
    return r;
}

void T_goldMatchRewardBean::AfterRead() {
    rewardList = ParseJsonLists(reward, CellSite::Of("reward", id));
    additionList = ParseJsonLists(addition, CellSite::Of("addition", id));
}

std::shared_ptr<T_goldMatchRewardResolve> T_goldMatchRewardResolve::From(const T_goldMatchRewardBean& row) {
    auto r = std::make_shared<T_goldMatchRewardResolve>();
    r->id = row.Id();
    r->times = row.Times();
    // The row parsed the same cells while it was read; taking its lists keeps a misshapen cell to one warning.
    r->rewardList = row.RewardList();
    r->additionList = row.AdditionList();
    return r;
}

void T_weekMatchRewardBean::AfterRead() { listReward = ParseJsonLists(reward, CellSite::Of("reward", id)); }

std::shared_ptr<T_boxMatchResolve> T_boxMatchResolve::From(const T_boxMatchBean& row) {
    auto r = std::make_shared<T_boxMatchResolve>();
    r->id = row.Id();
    r->enter1 = row.Enter1();
    r->enter2 = row.Enter2();
    r->fail = row.Fail();
    r->win = row.Win();
    r->noCard = row.NoCard();
    r->punish = row.Punish();
    r->allCardPack = row.AllCardPack();
    r->cardRate = row.CardRate();
    r->maxCard = row.MaxCard();
    r->purpuleCard = row.PurpuleCard();
    r->boxReward = row.BoxReward();
    r->aiNoCard = row.AiNoCard();
    r->win_1 = row.Win_1();
    r->race_1 = row.Race_1();
    r->card_1 = row.Card_1();
    r->purpule_1 = row.Purpule_1();
    r->win_2 = row.Win_2();
    r->race_2 = row.Race_2();
    r->card_2 = row.Card_2();
    r->purpule_2 = row.Purpule_2();
    r->enter1List = ParseFee(row.Enter1(), CellSite::Of("enter1", r->id));
    r->enter2List = ParseFee(row.Enter2(), CellSite::Of("enter2", r->id));
    return r;
}

std::shared_ptr<T_boxcostResolve> T_boxcostResolve::From(const T_boxcostBean& row) {
    auto r = std::make_shared<T_boxcostResolve>();
    r->id = row.Id();
    r->costList = BeanExcel::ParseJsonLists(row.Cost(), CellSite::Of("cost", r->id));
    return r;
}
