#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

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

// One of the signed-in player's honour entries: competition, rank and value.
class UIPlayerHonorItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIPlayerHonorItem";
    SCREEN_FIELDS(UIPlayerHonorItem,
        (engine::Ref<engine::Text>, GameName)
        (engine::Ref<engine::Text>, GameRank)
        (engine::Ref<engine::Text>, HonorValue)
        (engine::Ref<engine::Image>, RanKIcon))
    void RefreshInfo(const GuildHonorInfo& entry);
};

// The signed-in player's own honour entries, in the server's order, under the personal total.
class UIPlayerHonorPanel : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIPlayerHonorPanel";
    static constexpr const char* kTemplate = "UI/UIGuild/UIRoleHonorPanel";
    static constexpr const char* kItemTemplate = "UI/UIGuild/UIPlayerHonorItem";
    using Members = std::shared_ptr<std::vector<std::shared_ptr<GuildMemberInfo>>>;

    void OnCreated() override;
    void OnDestroyed() override;
    void ShowHonorPanel();
    void RefreshMembers(Members members);
    static std::int32_t GetHonor(const GuildMemberInfo& member);
    bool IsOpen() const;

    SCREEN_FIELDS(UIPlayerHonorPanel,
        (engine::Ref<engine::SceneObject>, UIPalyerHonorMask)
        (engine::Ref<engine::Button>, CloseBtn)
        (engine::Ref<engine::Button>, HelpBtn)
        (engine::Ref<engine::Text>, LabourUnionLvTips)
        (engine::Ref<engine::Transform>, Tran)
        (engine::Ref<engine::SceneObject>, mPlayerHonorItem)
        (engine::Ref<engine::SceneObject>, NullText))
    std::shared_ptr<GuildMemberInfo> mMemberInfo;
    std::vector<engine::Ref<engine::SceneObject>> mListObjs;

private:
    void Create();
    bool created_ = false;
    guildforms::FormEvents events_;
};

// Registers the player honour panel and its rows with the template fields it binds; the guild start-up calls it.
void RegisterUIPlayerHonorPanelTypes();
