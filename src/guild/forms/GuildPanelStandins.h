#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Script.h"

class ResGuildHonourRewardsMessage;

// Stand-ins of the panels and sub-forms that the home screen creates but other screens' owners build:
// each carries the real component's name and the calls the home screen makes, with empty bodies.

class UIGuildContributionPanel : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIGuildContributionPanel";
    static constexpr const char* kTemplate = "UI/UIGuild/UIContributionPanel";
    void ShowGuildConPanel(const std::shared_ptr<ResGuildHonourRewardsMessage>&) {}
};

class UIGuildHelpPanel : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIGuildHelpPanel";
    static constexpr const char* kTemplate = "UI/UIGuild/UnionHelpPanel";
    void ShowGuildHelpPanel(std::int32_t, std::int32_t) {}
};

class UIGuildHonorPanel : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIGuildHonorPanel";
    static constexpr const char* kTemplate = "UI/UIGuild/UIGuildHonorPanel";
    void ShowHonorPanel(bool) {}
};

class UIPlayerHonorPanel : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIPlayerHonorPanel";
    static constexpr const char* kTemplate = "UI/UIGuild/UIRoleHonorPanel";
    void ShowHonorPanel() {}
};

class UIRoleDevotePanel : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIRoleDevotePanel";
    static constexpr const char* kTemplate = "UI/UIGuild/UIRoleDevotePanel";
    void ShowInfo() {}
};
