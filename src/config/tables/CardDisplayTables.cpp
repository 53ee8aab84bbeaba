#include "config/tables/CardDisplayTables.h"

#include "config/CellEntries.h"

namespace {

// An offset [x, y] by the float rule; absent, misshapen or short cells give 0 for what is missing.
void ReadOffset(const std::string& text, const CellSite& site, float& x, float& y) {
    float xy[2];
    beanexcel::ParseLeadingFloats(text, site, xy);
    x = xy[0];
    y = xy[1];
}

}  // namespace

void T_cardDateRateResolve::Take(T_cardDateRateResolve& r, const T_cardDateRateBean& row) {
    r.id = row.Id();
    // In float throughout, so 85 gives exactly 0.85f.
    r.long_card = static_cast<float>(row.Long_card()) / 100.0f;
    ReadOffset(row.Long_card_1(), CellSite::Of("long_card_1", r.id), r.long_card_x, r.long_card_y);
    r.card = static_cast<float>(row.Card()) / 100.0f;
    ReadOffset(row.Card_1(), CellSite::Of("card_1", r.id), r.card_x, r.card_y);
}

void T_cardRecommendResolve::Take(T_cardRecommendResolve& r, T_cardRecommendBean& row) {
    TakeColumns<&T_cardRecommendResolve::content>(r, row);
    const CellSite site = CellSite::Of("content", r.id);
    beanexcel::WithArrayCell(row.Content(), site, [&](const auto& cell) {
        bool misshapen = false;
        r.contentList.reserve(cell.Size());
        r.cardIDList.reserve(cell.Size());
        for (const auto& entry : cell.Items()) {
            std::vector<std::int32_t>& inner = r.contentList.emplace_back();
            if (entry.Size() == 0) {  // not an array, or an empty one: no card
                misshapen = true;
                continue;
            }
            inner.reserve(entry.Size());
            for (const auto& item : entry.Items()) inner.push_back(item.AsInt());
            r.cardIDList.push_back(inner[0]);
            // A card named twice throws the map's repeated-key failure: the table's load ends at this row.
            r.contentMap.Add(inner[0], entry.At(1).AsInt());
        }
        if (misshapen) beanexcel::WarnCellShape(site, "an entry holds no card, read as an empty entry");
    });
    // race's text went over with the columns.
    r.raceList = BeanExcel::ParseJsonList(r.race, CellSite::Of("race", r.id));
}

void T_cardshowResolve::Take(T_cardshowResolve& r, T_cardshowBean& row) {
    TakeColumns<&T_cardshowResolve::typecard>(r, row);
    r.typecardList = BeanExcel::ParseJsonLists(row.Typecard(), CellSite::Of("typecard", r.id));
}

void T_deckgiftResolve::Take(T_deckgiftResolve& r, T_deckgiftBean& row) {
    TakeColumns<&T_deckgiftResolve::gift>(r, row);
    r.giftList = BeanExcel::ParseJsonLists(row.Gift(), CellSite::Of("gift", r.id));
}

void T_integralResolve::Take(T_integralResolve& r, T_integralBean& row) {
    TakeColumns<&T_integralResolve::reward>(r, row);
    r.rewardList = BeanExcel::ParseJsonLists(row.Reward(), CellSite::Of("reward", r.id));
}
