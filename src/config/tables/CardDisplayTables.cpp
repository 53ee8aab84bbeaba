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
    r.id = row.Id();
    r.type = row.Type();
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
    r.raceList = BeanExcel::ParseJsonList(row.Race(), CellSite::Of("race", r.id));
    r.name = row.TakeName();
    r.race = row.TakeRace();
    r.pic = row.TakePic();
    r.tip1 = row.TakeTip1();
    r.tip2 = row.TakeTip2();
    r.tip3 = row.TakeTip3();
    r.disc = row.TakeDisc();
}

void T_cardshowResolve::Take(T_cardshowResolve& r, T_cardshowBean& row) {
    r.id = row.Id();
    r.one = row.One();
    r.two = row.Two();
    r.three = row.Three();
    r.typecardList = BeanExcel::ParseJsonLists(row.Typecard(), CellSite::Of("typecard", r.id));
    r.typeName = row.TakeTypename();
    r.cardinfo = row.TakeCardinfo();
    r.gift = row.TakeGift();
}

void T_deckgiftResolve::Take(T_deckgiftResolve& r, T_deckgiftBean& row) {
    r.id = row.Id();
    r.type = row.Type();
    r.discount = row.Discount();
    r.giftList = BeanExcel::ParseJsonLists(row.Gift(), CellSite::Of("gift", r.id));
    r.deckName = row.TakeDeckName();
    r.deckSpecial = row.TakeDeckSpecial();
    r.productIDcn = row.TakeProductIDcn();
    r.productIDen = row.TakeProductIDen();
}

void T_integralResolve::Take(T_integralResolve& r, T_integralBean& row) {
    r.id = row.Id();
    r.condition = row.Condition();
    r.kind = row.Kind();
    r.rewardList = BeanExcel::ParseJsonLists(row.Reward(), CellSite::Of("reward", r.id));
    r.txt = row.TakeTxt();
}
