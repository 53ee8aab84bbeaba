#include "guild/screens/UIHonorDetailsItem.h"

#include "config/tables/GuildTables.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/FLogger.h"
#include "guild/screens/GuildFormTools.h"

std::string UIHonorDetailsItem::RankRange(const T_unionRankBean& row) {
    const auto& ranks = row.RankList();
    if (ranks.empty()) {
        FLogger::LogWarning("UIHonorDetailsItem: t_unionRank row " + std::to_string(row.Id()) + " has no ranks");
        return "";
    }
    if (ranks.front() == ranks.back()) return std::to_string(ranks.front());
    return std::to_string(ranks.front()) + " ~ " + std::to_string(ranks.back());
}

void UIHonorDetailsItem::RefreshInfo(const T_unionRankBean& row) {
    guildforms::SetText(RankText, RankRange(row));
    guildforms::SetText(JinkuText, std::to_string(row.Gold_match()));
    guildforms::SetText(MoheText, std::to_string(row.Box_match()));
    guildforms::SetText(GuanJunText, std::to_string(row.Week_match()));
    guildforms::SetText(TianTiText, std::to_string(row.Ladder_match()));
}

void RegisterUIHonorDetailsItemTypes() {
    SCREEN_TYPE(UIHonorDetailsItem, RankText, JinkuText, MoheText, GuanJunText, TianTiText);
}
