/*
 * Fills one guild row from a search result and turns a click on it into a request for that guild's
 * details. Refresh stores the guild's id, and the click handler sends that stored id, so a row
 * must be refreshed before a click means anything. The entry's type chooses between the two looks
 * of the row, while the rest of the texts and pictures come from the brief guild record.
 */
#include "guild/screens/SearchGuildItem.h"

#include <string>

#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "engine/math/Vector3.h"
#include "engine/templates/TemplateFields.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/guild/GuildRecords.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"

void SearchGuildItem::OnCreated() { guildforms::OnClick(clickBtn, this, &SearchGuildItem::OnClickGuildItem); }

void SearchGuildItem::Refresh(const std::shared_ptr<GuildSearchResultInfo>& entry) {
    // An entry without its brief record leaves the row as it was, including the id a click would
    // send.
    if (!entry || !entry->GuildBriefInfo()) return;
    const GuildBriefInfo& brief = *entry->GuildBriefInfo();
    guildID = brief.GuildId();
    // Type 0 is an invitation; other types are drawn as a search hit. Both branches set the same
    // elements, so a row can change from one look to the other.
    if (entry->Type() != 0) {
        uiparts::SetText(joinText,
                         LanguageTool::GetTextByKey(brief.JoinMethod() == 0 ? "brul_自由加入" : "brul_审核加入"));
        // The two state objects are switched by scale, 1 to show and 0 to hide.
        guildforms::SetScale(joinState, 1);
        guildforms::SetScale(invitedState, 0);
        uiparts::Show(tip, false);
        guildforms::SetSprite(itemBG, "UI/union/union_search_bg_01");
    } else {
        uiparts::SetText(invitedText,
                         LanguageTool::GetTextByKey(brief.JoinMethod() == 0 ? "brul_邀请加入" : "brul_推荐加入"));
        guildforms::SetScale(joinState, 0);
        guildforms::SetScale(invitedState, 1);
        uiparts::Show(tip, true);
        guildforms::SetSprite(itemBG, "UI/union/union_search_bg_02");
    }
    guildforms::SetGuildIcon(guildIcon, brief.Icon());
    // Levels above the table show its last row; an empty table leaves the pictures and shows the level.
    std::int32_t level = brief.GuildLevel();
    // The row count doubles as the highest level, since rows are looked up by level. With 10 rows,
    // level 12 becomes 10, in the pictures and in the level text alike.
    const auto count = SrcFactory::t_unionContainer
                           ? static_cast<std::int32_t>(SrcFactory::t_unionContainer->GetList().size())
                           : 0;
    if (count > 0) {
        if (level > count) level = count;
        // A level that has no row, such as one below the first, keeps the pictures already set.
        if (auto row = SrcFactory::t_unionContainer->GetBean(level)) {
            guildforms::SetSprite(guildIconFrame, "UI/union/" + row->Pic_1());
            guildforms::SetSprite(guildIconLv, "UI/union/" + row->Pic_2(), true);
        }
    }
    uiparts::SetText(guildLevel, std::to_string(level));
    // Value 1 hides the icon; 2 and 3 pick a sprite and scale it back up, which a row hidden
    // earlier needs. Other values leave the icon unchanged.
    switch (brief.Active()) {
        case 1: guildforms::SetScale(livenessIcon, 0); break;
        case 2:
            guildforms::SetSprite(livenessIcon, "UI/union/union_active_01");
            guildforms::SetScale(livenessIcon, 1);
            break;
        case 3:
            guildforms::SetSprite(livenessIcon, "UI/union/union_active");
            guildforms::SetScale(livenessIcon, 1);
            break;
        default: break;
    }
    uiparts::SetText(guildName, brief.GuildName());
    // A record without this info clears the name, so none remains from an earlier entry.
    uiparts::SetText(guildBossName, brief.ShowInfo() ? brief.ShowInfo()->Name() : std::string());
    uiparts::SetText(guildPeopelNum, std::to_string(brief.MemberNum()) + "/" + std::to_string(brief.MemberLimit()));
    uiparts::SetText(guildHonorCount, std::to_string(brief.Honour()));
}

void SearchGuildItem::OnClickGuildItem() {
    uiparts::Show(tip, false);
    ReqGuildDetailInfoMessage request;
    request.GuildId(guildID);
    LabourUnionSystem::Send(request);
    // Notes that the details were asked for from the search list.
    if (LabourUnionSystem* system = CurrentLabourUnionSystem()) system->guildTran = LabourUnionSystem::ShowGuildInfoTran::Search;
}

void RegisterSearchGuildItemTypes() {
    SCREEN_TYPE(SearchGuildItem);
}
