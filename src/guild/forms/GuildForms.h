#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Script.h"
#include "guild/forms/UIGuildFightInfo.h"
#include "guild/forms/UILabourUnionForm.h"
#include "ui/framework/UIBase.h"

class GuildInfo;
namespace engine {
class Transform;
}


// The guild screens the guild system opens, hides or calls. Each carries only what the system calls; the
// screens' own owners fill them in. The calls are virtual so that a screen can be stood in for.

// A guild's details, hosted by the screen that asked for them.
class UIGuildInfoForm : public UIBase {
public:
    static constexpr std::string_view kFormName = "UIGuildInfoForm";
    static constexpr const char* kTemplate = "Templates/UI/Guild/UIGuildInfoForm";
    std::string TemplateName() const override { return kTemplate; }
    std::string_view ClassName() const override { return kFormName; }

    virtual void ApplyGuild() {}
    // Moves the form under another host.
    virtual void ChangeContent(engine::Transform*) {}
    virtual void RefreshGuildInfo(const std::shared_ptr<GuildInfo>&) {}
    // Asks to leave the guild; false when nothing was asked.
    virtual bool LeaveGuild() { return false; }
};

class UICreateGuildForm : public UIBase {
public:
    static constexpr std::string_view kFormName = "UICreateGuildForm";
    static constexpr const char* kTemplate = "Templates/UI/Guild/UICreateGuildForm";
    std::string TemplateName() const override { return kTemplate; }
    std::string_view ClassName() const override { return kFormName; }
};

class UIGuildEditorForm : public UIBase {
public:
    static constexpr std::string_view kFormName = "UIGuildEditorForm";
    static constexpr const char* kTemplate = "Templates/UI/Guild/UIGuildEditorForm";
    std::string TemplateName() const override { return kTemplate; }
    std::string_view ClassName() const override { return kFormName; }
};

// The week-task screen, a component of its own template; `Instance` reads as set while it exists.
class UIGuildWeekTaskForm : public engine::Script {
public:
    static constexpr std::string_view kFormName = "UIGuildWeekTaskForm";

    virtual void RefreshTime() {}
    virtual void RefreshTaskItem() {}
    // Whether the screen is showing.
    bool IsShow() const;

    static inline engine::InstanceSlot<UIGuildWeekTaskForm> Instance;
};
