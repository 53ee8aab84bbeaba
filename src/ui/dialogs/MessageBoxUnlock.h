#pragma once

#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

class UIManagement;

// The box announcing a newly unlocked function, with its icon and name. OK and the back key run `action`
// and close it.
class MessageBoxUnlock : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "MessageBoxUnlock";
    // The guild icon is drawn larger than the others and is shown smaller.
    static constexpr const char* kGuildIcon = "UI/union/union_icon_main";

    SCREEN_FIELDS(MessageBoxUnlock,
        (engine::Ref<engine::Button>, okBtn)
        (engine::Ref<engine::Text>, title)
        (engine::Ref<engine::Text>, message)
        (engine::Ref<engine::Image>, Icon)
        (engine::Ref<engine::Text>, IconText)
        (engine::Ref<engine::Image>, panelBG)
        (engine::Ref<UIManagement>, m_UIment))
    Callback<> action;

    void ShowMessage(const std::string& titleInfo, const std::string& messageInfo, const std::string& icon,
                     const std::string& iconText, Callback<> onOkEvent, const std::string& OKInfo);
    // Runs `action` when set, then destroys the box.
    void CloseWin();

    void OnCreated() override;
    void OnEnabled() override;

private:
    void SetBackKeyAction();

    bool shownOnce_ = false;
};
