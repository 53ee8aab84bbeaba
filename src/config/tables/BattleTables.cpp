/*
 * Parses the list cells of the battle, card animation, card position and magic-box tables. The
 * AfterRead methods keep a parsed list beside the cell's text, the Take functions build resolved
 * rows, and the card position container also gathers cards by position.
 */
#include "config/tables/BattleTables.h"

#include "config/JsonCell.h"

void T_battleResolve::Take(T_battleResolve& r, T_battleBean& row) {
    // Parsed before the columns are taken, as battle_content's text goes with them.
    r.map_listList = BeanExcel::ParseJsonStringLists(row.Map_list(), CellSite::Of("map_list", row.Id()));
    r.blue_cardlist = BeanExcel::ParseJsonList(row.Blue_cardID(), CellSite::Of("blue_cardID", row.Id()));
    r.purple_cardIDList = BeanExcel::ParseJsonList(row.Purple_cardID(), CellSite::Of("purple_cardID", row.Id()));
    r.battle_contentList = BeanExcel::ParseJsonList(row.Battle_content(), CellSite::Of("battle_content", row.Id()));
    // The three columns named here are left out, as their parsed lists replace them;
    // battle_content is kept both as text and as a list.
    TakeColumns<&T_battleResolve::map_list, &T_battleResolve::blue_cardID, &T_battleResolve::purple_cardID>(r, row);
}

void T_cardactionBean::AfterRead() {
    offsetpointList = ParseJsonList(offsetpoint, CellSite::Of("offsetpoint", id));
}

void T_cardactionResolve::Take(T_cardactionResolve& r, const T_cardactionBean& row) {
    TakeColumns<&T_cardactionResolve::offsetpoint>(r, row);
    r.offsetpointList = BeanExcel::ParseJsonList(row.Offsetpoint(), CellSite::Of("offsetpoint", row.Id()));
}

void T_cardsPositionResolve::Take(T_cardsPositionResolve& r, const T_cardsPositionBean& row) {
    TakeColumns(r, row);
    r.position = BeanExcel::ParseJsonList(row.Position(), CellSite::Of("position", row.Id()));
}

void T_cardsPositionContainer::Init() {
    BeginResolve();
    // Without this, a second Init would append the same cards again.
    positionMap.Clear();
    for (const BeanPtr& row : list) {
        AddResolved(ResolveRow(*row));
        if (row->Pstn_cards().empty()) continue;
        const auto cards = BeanExcel::ParseJsonList(row->Pstn_cards(), CellSite::Of("pstn_cards", row->Id()));
        for (const std::int32_t card : cards) {
            // A bucket is made at a position's first card, so a position without cards has no key.
            // Two rows of pstn_id 2 with [11, 12] and [11] give {11, 12, 11}: duplicates stay.
            std::shared_ptr<std::vector<std::int32_t>> bucket;
            if (!positionMap.TryGetValue(row->Pstn_id(), bucket)) {
                bucket = std::make_shared<std::vector<std::int32_t>>();
                positionMap.Add(row->Pstn_id(), bucket);
            }
            bucket->push_back(card);
        }
    }
    EndResolve();
}

// Needs cost and id already filled in; [[1, 100], [2, 5]] gives two inner lists.
void BoxMatchRandomTimesBean::AfterRead() { costList = ParseJsonLists(cost, CellSite::Of("cost", id)); }
