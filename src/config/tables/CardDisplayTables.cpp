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

std::shared_ptr<T_cardDateRateResolve> T_cardDateRateResolve::From(const T_cardDateRateBean& row) {
    auto r = std::make_shared<T_cardDateRateResolve>();
    r->id = row.Id();
    // In float throughout, so 85 gives exactly 0.85f.
    r->long_card = static_cast<float>(row.Long_card()) / 100.0f;
    ReadOffset(row.Long_card_1(), CellSite::Of("long_card_1", r->id), r->long_card_x, r->long_card_y);
    r->card = static_cast<float>(row.Card()) / 100.0f;
    ReadOffset(row.Card_1(), CellSite::Of("card_1", r->id), r->card_x, r->card_y);
    return r;
}

std::shared_ptr<T_cardRecommendResolve> T_cardRecommendResolve::From(const T_cardRecommendBean& row) {
    auto r = std::make_shared<T_cardRecommendResolve>();
    r->id = row.Id();
    r->name = row.Name();
    r->type = row.Type();
    r->race = row.Race();
    r->pic = row.Pic();
    r->tip1 = row.Tip1();
    r->tip2 = row.Tip2();
    r->tip3 = row.Tip3();
    r->disc = row.Disc();
    const CellSite site = CellSite::Of("content", r->id);
    beanexcel::WithArrayCell(row.Content(), site, [&](const auto& cell) {
        bool misshapen = false;
        for (const auto& entry : cell.Items()) {
            std::vector<std::int32_t>& inner = r->contentList.emplace_back();
            if (entry.Size() == 0) {  // not an array, or an empty one: no card
                misshapen = true;
                continue;
            }
            for (const auto& item : entry.Items()) inner.push_back(item.AsInt());
            r->cardIDList.push_back(inner[0]);
            // A card named twice throws the map's repeated-key failure: the table's load ends at this row.
            r->contentMap.Add(inner[0], entry.At(1).AsInt());
        }
        if (misshapen) beanexcel::WarnCellShape(site, "an entry holds no card, read as an empty entry");
    });
    r->raceList = BeanExcel::ParseJsonList(row.Race(), CellSite::Of("race", r->id));
    return r;
}

std::shared_ptr<T_cardshowResolve> T_cardshowResolve::From(const T_cardshowBean& row) {
    auto r = std::make_shared<T_cardshowResolve>();
    r->id = row.Id();
    r->one = row.One();
    r->two = row.Two();
    r->three = row.Three();
    r->typeName = row.Typename();
    r->cardinfo = row.Cardinfo();
    r->gift = row.Gift();
    r->typecardList = BeanExcel::ParseJsonLists(row.Typecard(), CellSite::Of("typecard", r->id));
    return r;
}

std::shared_ptr<T_deckgiftResolve> T_deckgiftResolve::From(const T_deckgiftBean& row) {
    auto r = std::make_shared<T_deckgiftResolve>();
    r->id = row.Id();
    r->deckName = row.DeckName();
    r->deckSpecial = row.DeckSpecial();
    r->type = row.Type();
    r->productIDcn = row.ProductIDcn();
    r->productIDen = row.ProductIDen();
    r->discount = row.Discount();
    r->giftList = BeanExcel::ParseJsonLists(row.Gift(), CellSite::Of("gift", r->id));
    return r;
}

std::shared_ptr<T_integralResolve> T_integralResolve::From(const T_integralBean& row) {
    auto r = std::make_shared<T_integralResolve>();
    r->id = row.Id();
    r->condition = row.Condition();
    r->kind = row.Kind();
    r->txt = row.Txt();
    r->rewardList = BeanExcel::ParseJsonLists(row.Reward(), CellSite::Of("reward", r->id));
    return r;
}
