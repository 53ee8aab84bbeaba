#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class RankInfo;
class RecordInfo;
class ShowInfo;

// One row of the rank lists. The same row draws the ladder, weekly-match, treasury, guild and magic-box
// lists; the rank-list form recycles it and asks it to draw the entry at a position (from 1). Every draw
// sets all that its look shows, so nothing of an earlier entry stays visible. Its head button opens the
// player's honours, its guild buttons the guild's details. Main thread.
class UIRankInfo : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIRankInfo";
    static constexpr const char* kTemplate = "Templates/UI/Rank/RankInfo";

    void OnCreated() override;

    // Stores the entry's player; draws the ladder (1), weekly (2), treasury (4) and guild (6) lists.
    void Refresh(const std::shared_ptr<RankInfo>& rankInfo, std::int32_t position, std::int32_t type);
    // Stores the entry's player and guild; draws the magic-box list (3) only.
    void RefreshRecord(const std::shared_ptr<RecordInfo>& recordInfo, std::int32_t position, std::int32_t type);
    // Shows the first `count` star images and hides the rest.
    void RefreshStar(std::int32_t count);

    void OnHeadClick();
    void OnGuildClick();

    std::int64_t playerID = 0;
    std::int64_t guildID = 0;

    // ---- set in the template ----
    SCREEN_FIELDS(UIRankInfo,
        (engine::Ref<engine::SceneObject>, RankTierPage)
        (engine::Ref<engine::SceneObject>, WeeklyMatchPage)
        (engine::Ref<engine::SceneObject>, MagicBoxPage)
        (engine::Ref<engine::SceneObject>, TreasuryPage)
        (engine::Ref<engine::SceneObject>, GuildPage)
        (engine::Ref<engine::SceneObject>, rankBG)
        (engine::Ref<engine::SceneObject>, imageRect)
        (engine::Ref<engine::Image>, Icon)
        (engine::Ref<engine::Image>, HeadImg)
        (engine::Ref<engine::Image>, Flag)
        (engine::Ref<engine::Text>, RangNum)
        (engine::Ref<engine::Text>, NameText)
        (engine::Ref<engine::Button>, headBtn)
        (engine::Ref<engine::Image>, m_guildIcon)
        (engine::Ref<engine::Image>, m_guildIconFrame)
        (engine::Ref<engine::Image>, m_iconFrame)
        (engine::Ref<engine::Text>, m_lv)
        (engine::Ref<engine::Button>, guildInfoBtn)
        (engine::Ref<engine::Text>, RankTier)
        (engine::Ref<engine::Text>, RankTierScore)
        (engine::Ref<engine::Text>, WeekNum)
        (engine::Ref<engine::Image>, RankIcon)
        (std::vector<engine::Ref<engine::Image>>, Stars)
        (engine::Ref<engine::Text>, WeeklyMatchName)
        (engine::Ref<engine::Text>, WeeklyMatchMedal)
        (engine::Ref<engine::Text>, TreasuryName)
        (engine::Ref<engine::Text>, TreasuryWins)
        (engine::Ref<engine::Text>, MagicBoxName)
        (engine::Ref<engine::Text>, MagicBoxWinRate)
        (engine::Ref<engine::SceneObject>, guildBG)
        (engine::Ref<engine::Image>, guildLVIcon)
        (engine::Ref<engine::Image>, guildIcon)
        (engine::Ref<engine::Image>, guildIconFrame)
        (engine::Ref<engine::Image>, iconFrame)
        (engine::Ref<engine::Text>, guildLVNum)
        (engine::Ref<engine::Text>, guildLV)
        (engine::Ref<engine::Text>, guildName)
        (engine::Ref<engine::Text>, guildManagerName)
        (engine::Ref<engine::Text>, guildHonorNum)
        (engine::Ref<engine::Button>, guildBtn))

private:
    void PlayerLook(std::int32_t type, const ShowInfo* show, std::int32_t position, std::int64_t p1, std::int64_t p2);
    void GuildLook(const ShowInfo* show, std::int32_t position, std::int64_t guildId, std::int64_t p1);
    void ShowPage(std::int32_t type);
    void PlayerGuildBadge(const ShowInfo* show);
};

// Registers UIRankInfo with its template fields and button methods. Idempotent.
void RegisterUIRankInfoType();
