/*
 * Fills one row of the honour table. RefreshInfo puts the rank band made by RankRange in the first
 * text, then the row's four match values as plain numbers.
 */
#include "guild/screens/UIHonorDetailsItem.h"

#include "config/tables/GuildTables.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/FLogger.h"
#include "guild/screens/GuildFormTools.h"
#include "ui/tool/TemplateParts.h"

std::string UIHonorDetailsItem::RankRange(const T_unionRankBean& row) {
    const auto& ranks = row.RankList();
    if (ranks.empty()) {
        FLogger::LogWarning("UIHonorDetailsItem: t_unionRank row " + std::to_string(row.Id()) + " has no ranks");
        return "";
    }
    // A one-number list, or one that starts and ends on the same number, prints it once. Inner
    // numbers never show: {3, 5, 9} gives "3 ~ 9", so the list must come in band order.
    if (ranks.front() == ranks.back()) return std::to_string(ranks.front());
    return std::to_string(ranks.front()) + " ~ " + std::to_string(ranks.back());
}

void UIHonorDetailsItem::RefreshInfo(const T_unionRankBean& row) {
    uiparts::SetText(RankText, RankRange(row));
    uiparts::SetText(JinkuText, std::to_string(row.Gold_match()));
    uiparts::SetText(MoheText, std::to_string(row.Box_match()));
    uiparts::SetText(GuanJunText, std::to_string(row.Week_match()));
    uiparts::SetText(TianTiText, std::to_string(row.Ladder_match()));
}

void RegisterUIHonorDetailsItemTypes() {
    SCREEN_TYPE(UIHonorDetailsItem);
}
