#include "config/tables/GuildTables.h"

#include <exception>

#include "config/CellEntries.h"
#include "config/JsonCell.h"
#include "engine/runtime/Errors.h"
#include "foundation/FLogger.h"

void T_unionRankBean::AfterRead() { rankList = ParseJsonList(range, CellSite::Of("range", id)); }

void T_honorShowBean::AfterRead() {
    honorRewardList = ParseJsonLists(honor_reward, CellSite::Of("honor_reward", id));
}

namespace {

// The first entry of a parsed top-level array (the single-pass entries or the tree).
template <class Cell>
RewardPair FirstRewardOf(const Cell& cell, const CellSite& site) {
    RewardPair pair{0, 0};
    if (cell.Size() == 0) return pair;
    const auto& first = cell.At(0);
    if (!first.IsArray()) throw engine::FormatError(site.Describe() + ": first entry is not a JSON array");
    pair[0] = first.At(0).AsInt();
    pair[1] = first.At(1).AsInt();
    return pair;
}

// The first entry of a reward cell; an absent cell or an empty array gives [0, 0].
RewardPair FirstReward(const std::string& text, const CellSite& site) {
    if (text.empty()) return RewardPair{0, 0};
    CellEntries& entries = CellEntries::Scratch();
    if (entries.Read(text)) return FirstRewardOf(entries, site);
    JsonCell cell;
    try {
        cell = JsonCell::Parse(text);
    } catch (const engine::FormatError& e) {
        throw engine::FormatError(site.Describe() + ": " + e.Message());
    }
    if (!cell.IsArray()) throw engine::FormatError(site.Describe() + ": top level is not a JSON array");
    return FirstRewardOf(cell, site);
}

}  // namespace

void T_unionWeekTaskResolve::Take(T_unionWeekTaskResolve& r, const T_unionWeekTaskBean& row) {
    TakeColumns(r, row);
    r.base_reward = FirstReward(row.Base_reward(), CellSite::Of("base_reward", row.Id()));
    r.extra_reward = FirstReward(row.Extra_reward(), CellSite::Of("extra_reward", row.Id()));
}

void T_unionWeekTaskContainer::Init() {
    BeginResolve();
    try {
        for (const BeanPtr& row : list) AddResolved(ResolveRow(*row));
    } catch (const std::exception& e) {
        // One bad weekly task must not take the guild screens down: the tasks before it stay.
        FLogger::LogError(e.what());
    }
    EndResolve();
}
