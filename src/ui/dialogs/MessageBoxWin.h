#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "ui/dialogs/MessageBox.h"

class Timer;
class UIManagement;

// The button box: one OK button, or OK and cancel, a title, a message and a red or brown frame. Also the
// vitality notice, which rebuilds its message once a second. Every button closes the box after the
// caller's action; the back key runs `action` and closes it.
class MessageBoxWin : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "MessageBoxWin";

    SCREEN_FIELDS(MessageBoxWin,
        (engine::Ref<engine::Button>, okBtn)
        (engine::Ref<engine::Button>, okBtn2)
        (engine::Ref<engine::Button>, cancelBtn)
        (engine::Ref<engine::Text>, title)
        (engine::Ref<engine::Text>, message)
        (engine::Ref<engine::Image>, panelBG)
        (engine::Ref<UIManagement>, m_UIment))
    Callback<> action;
    std::shared_ptr<Timer> timer;
    std::string sb;

    void ShowMessage(const std::string& titleInfo, const std::string& messageInfo, bool isWarning,
                     MessageBoxButtonChoice mode, Callback<> onOkEvent, Callback<> onCancelEvent,
                     const std::string& OKInfo, const std::string& cancelInfo, bool isChange);
    // The vitality notice.
    void ShowMessage(const std::string& titleInfo, MessageBoxButtonChoice mode, Callback<> onOkEvent);
    // Rebuilds the vitality notice's message.
    void RefreshMessageBox();
    // Stops the refresh timer and destroys the box.
    void CloseWin();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    // The back key: `action` in a guard, then close.
    void RunActionAndClose();
    void BuildVitalityText();
    void StopTimer();

    bool shownOnce_ = false;
};
