/*
 * Stores a group of tier ids and draws the sprite and name of the first.
 */
#include "pvp/ladder/PvpRewardItem.h"

#include <string>
#include <utility>

#include "app/player/Player.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/tool/UITool.h"

void PvpRewardItem::Refresh(std::vector<std::int32_t> ids) {
    tierIds = std::move(ids);
    // An empty group still replaces tierIds, but the icon and name keep what was drawn before.
    if (tierIds.empty()) return;
    if (engine::Image* icon = RankIcon.TryGet()) icon->SetSprite(UITool::GetRankFrame(tierIds.front()));
    if (engine::Text* name = RankName.TryGet()) name->SetText(Player::GetRankTierName(tierIds.front()));
}

void RegisterPvpRewardItemType() { SCREEN_TYPE(PvpRewardItem); }
