#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/tables/GuildTables.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hashmap/Map.h"

// One row of the guild help and role contribution panels: a label and a value, in the current-value or
// the next-value column.
class UIGuildHelpItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIGuildHelpItem";
    SCREEN_FIELDS(UIGuildHelpItem,
        (engine::Ref<engine::Text>, CurDes)
        (engine::Ref<engine::Text>, CurValue)
        (engine::Ref<engine::Text>, Next))
    void RefreshInfo(const std::string& label, const std::string& value, bool isNext);
};

// What a guild level gives: today's contribution, the progress to the next level, the eight benefits of
// the level and those that change at the next one (or the last level's alone), and the ways to earn
// contribution. Open while its body is active.
class UIGuildHelpPanel : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIGuildHelpPanel";
    static constexpr const char* kTemplate = "UI/UIGuild/UnionHelpPanel";
    static constexpr const char* kItemTemplate = "UI/UIGuild/UnionHelpItem";
    static constexpr const char* kHelpItemTemplate = "UI/UIGuild/UnionHelpTipItem";
    static constexpr int kBenefits = 8;

    void OnEnabled() override;
    void OnStarted() override;

    void ShowGuildHelpPanel(std::int32_t level, std::int32_t todayContribution);
    static std::string GetCurValue(std::int32_t index, const T_unionBean& row);
    static std::string GetNextValue(std::int32_t index, const T_unionBean& cur, const T_unionBean& next);
    bool IsOpen() const;

    SCREEN_FIELDS(UIGuildHelpPanel,
        (engine::Ref<engine::SceneObject>, GuildHelpBg)
        (engine::Ref<engine::Button>, HelpCloseBtn)
        (engine::Ref<engine::Button>, HelpBtn)
        (engine::Ref<engine::Button>, ExpBtn)
        (engine::Ref<engine::Transform>, CurTran)
        (engine::Ref<engine::Transform>, NextTran)
        (engine::Ref<engine::Slider>, ExpValue)
        (engine::Ref<engine::Text>, ExpValue_text)
        (engine::Ref<engine::Text>, GuildContrion_text)
        (engine::Ref<engine::Text>, Today_text)
        (engine::Ref<engine::SceneObject>, UnionItemObject)
        (engine::Ref<engine::SceneObject>, UnionHelpItemObj)
        (engine::Ref<engine::Transform>, HonorHelpTran)
        (engine::Ref<engine::Button>, CloseHonorBtn)
        (engine::Ref<engine::SceneObject>, HonorHelpMask)
        (engine::Ref<engine::Transform>, MaxTran)
        (engine::Ref<engine::SceneObject>, MinObject)
        (engine::Ref<engine::SceneObject>, NextObject)
        (engine::Ref<engine::SceneObject>, MaxObject))
    std::array<std::string, kBenefits> TipsStr{
        "brul_公会信息_当前等级",         "brul_公会信息_公会日贡献上限", "brul_公会信息_公会人数上限",
        "brul_公会信息_公会周任务数量",   "brul_公会信息_周任务奖励加成", "brul_公会信息_稀有周任务概率",
        "brul_公会信息_史诗周任务概率",   "brul_公会信息_传说周任务概率"};
    Map<std::int32_t, engine::Ref<UIGuildHelpItem>> CurDicItems;
    Map<std::int32_t, engine::Ref<UIGuildHelpItem>> NextDicItems;
    Map<std::int32_t, engine::Ref<UIGuildHelpItem>> MaxDicItems;

private:
    void Build();
    void BuildHelpList();
    bool built_ = false;
    bool helpBuilt_ = false;
};

// Registers the help panel and its rows with the template fields it binds; the guild start-up calls it.
void RegisterUIGuildHelpPanelTypes();
