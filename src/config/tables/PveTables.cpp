/*
 * Fills the list fields of stage, map, stamina and star-sea rows from their JSON text cells after
 * a row is read. Each parse gets a CellSite with the column and the row id, which identifies the
 * cell. For stamina purchases a second step builds the resolved row from the one already parsed.
 */
#include "config/tables/PveTables.h"

// The texts stay in place beside the lists. card_reward3 gets no list, so its readers have only
// the text.
void T_pveBean::AfterRead() {
    relationMapList = ParseStringJson(relation_id, CellSite::Of("relation_id", id));
    card_reward1List = ParseJsonList(card_reward1, CellSite::Of("card_reward1", id));
    card_reward2List = ParseJsonList(card_reward2, CellSite::Of("card_reward2", id));
    enemy_displayList = ParseJsonList(enemy_display, CellSite::Of("enemy_display", id));
    gold_reward1List = ParseJsonLists(gold_reward1, CellSite::Of("gold_reward1", id));
    gold_reward2List = ParseJsonLists(gold_reward2, CellSite::Of("gold_reward2", id));
    gold_reward3List = ParseJsonLists(gold_reward3, CellSite::Of("gold_reward3", id));
}

void T_campaignmapBean::AfterRead() {
    jsonmap_list = ParseStringJson(map_list, CellSite::Of("map_list", id));
    pathNodeList = ParseStringJson(pathNode, CellSite::Of("pathNode", id));
    pathPointList = ParseCfgVector2Lists(pathPoint, CellSite::Of("pathPoint", id));
}

void T_energyBean::AfterRead() { priceList = ParseJsonList(price, CellSite::Of("price", id)); }

void T_energyResolve::Take(T_energyResolve& r, T_energyBean& row) {
    // The template argument names the column left out of the copy, so the resolved row has no
    // price text.
    TakeColumns<&T_energyResolve::price>(r, row);
    // The row parsed the same cell while it was read; taking its list keeps a misshapen cell to one warning.
    r.priceList = row.TakePriceList();
}

void T_oceanlibraryBean::AfterRead() {
    pictureList = ParseJsonList(picture, CellSite::Of("picture", id));
    rewardList = ParseJsonLists(reward, CellSite::Of("reward", id));
}
