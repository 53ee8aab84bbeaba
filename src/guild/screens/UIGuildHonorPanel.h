#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/profile/PlayerRecords.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "guild/screens/GuildFormBase.h"
#include "protocol/guild/GuildRecords.h"

// One member's honour entry in the guild honour list: head, flag, name, competition, rank and value.
class UIGuildHonorItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIGuildHonorItem";
    SCREEN_FIELDS(UIGuildHonorItem,
        (engine::Ref<engine::Image>, headImage)
        (engine::Ref<engine::Image>, flagImage)
        (engine::Ref<engine::Text>, nameText)
        (engine::Ref<engine::Text>, gameText)
        (engine::Ref<engine::Text>, rankText)
        (engine::Ref<engine::Text>, honorText)
        (engine::Ref<engine::Image>, RankImage)
        (engine::Ref<engine::Button>, headBtn))
    std::int64_t playerID = 0;

    void OnCreated() override;
    void RefreshInfo(const GuildMemberInfo& member, const GuildHonorInfo& entry);
    // The rank look shared with the member honour rows: a medal for ranks 1 to 3, else the number or the
    // no-rank text.
    static void ShowRank(const engine::Ref<engine::Image>& image, const engine::Ref<engine::Text>& text, std::int32_t rank);

private:
    bool bound_ = false;
};

// The honour entries of every member of a guild, best first, under the guild's total. Opened from the
// guild home screen for the own guild (`mflag`) or from the guild info form for the guild it shows.
class UIGuildHonorPanel : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIGuildHonorPanel";
    static constexpr const char* kTemplate = "UI/UIGuild/UIGuildHonorPanel";
    static constexpr const char* kItemTemplate = "UI/UIGuild/UIGuildHonorItem";
    using Members = std::shared_ptr<std::vector<std::shared_ptr<GuildMemberInfo>>>;

    void OnCreated() override;
    void OnDestroyed() override;
    void ShowHonorPanel(bool flag);
    void RefreshMembers(Members members);
    void ClearObjs();
    static std::int32_t Guildhonor(const std::vector<std::shared_ptr<GuildMemberInfo>>& members);
    bool IsOpen() const;

    SCREEN_FIELDS(UIGuildHonorPanel,
        (engine::Ref<engine::SceneObject>, UIGuildHonorMask)
        (engine::Ref<engine::Button>, CloseBtn)
        (engine::Ref<engine::Button>, HelpBtn)
        (engine::Ref<engine::Text>, LabourUnionLvTips)
        (engine::Ref<engine::Transform>, Tran)
        (engine::Ref<engine::SceneObject>, GuildHonorItem))
    Members mListMemberInfo;
    std::vector<engine::Ref<engine::SceneObject>> mListObjs;
    std::vector<std::shared_ptr<PlayerHonorInfo>> honorInfos;
    bool mflag = false;

private:
    void Create();
    bool created_ = false;
    guildforms::FormEvents events_;
};

// Registers the guild honour panel and its rows with the template fields it binds; the guild start-up calls it.
void RegisterUIGuildHonorPanelTypes();
