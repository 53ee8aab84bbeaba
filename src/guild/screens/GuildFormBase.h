#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "ui/framework/UIBase.h"

namespace guildforms {

// Base of the guild's plain forms: the template and class name are the form's own kTemplate and kFormName.
template <class Self>
class GuildForm : public UIBase {
public:
    std::string TemplateName() const override { return Self::kTemplate; }
    std::string_view ClassName() const override { return Self::kFormName; }
};

// The event handlers a guild form holds for its life: each is registered as it is added, and Clear drops
// them all (a no-op once the event manager is gone, as at shutdown).
class FormEvents {
public:
    void Add(UIEventDefine id, const Delegate& handler) {
        list_.emplace_back(id, handler);
        EventManager::Instance().RegisterEventHandle(id, handler);
    }
    void Clear() {
        if (EventManager::HasInstance()) {
            for (const auto& [id, handler] : list_) EventManager::Instance().UnRegisterEventHandle(id, handler);
        }
        list_.clear();
    }

private:
    std::vector<std::pair<UIEventDefine, Delegate>> list_;
};

}  // namespace guildforms
