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
#include "guild/forms/UIGuildWeekTaskForm.h"
#include "ui/framework/UIBase.h"

class GuildInfo;
namespace engine {
class Transform;
}


// The guild screens the guild system opens, hides or calls. Each carries only what the system calls; the
// screens' own owners fill them in. The calls are virtual so that a screen can be stood in for.

