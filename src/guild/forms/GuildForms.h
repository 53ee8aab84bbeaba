#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Script.h"
#include "guild/forms/UICreateGuildForm.h"
#include "guild/forms/UIGuildEditorForm.h"
#include "guild/forms/UIGuildFightInfo.h"
#include "guild/forms/UIGuildInfoForm.h"
#include "guild/forms/UILabourUnionForm.h"
#include "ui/framework/UIBase.h"

class GuildInfo;
namespace engine {
class Transform;
}


// The guild screens the guild system opens, hides or calls. Each carries only what the system calls; the
// screens' own owners fill them in. The calls are virtual so that a screen can be stood in for.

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
