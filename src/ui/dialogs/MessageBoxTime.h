#pragma once

#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "ui/dialogs/MessageBox.h"

class UIManagement;

// The box that shows the time since it opened (a match search, say). The caller keeps it and closes it
// with CloseWin; CloseCurrentForm closes it too. The back key closes it and then runs m_onTimeOverEvent.
class MessageBoxTime : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "MessageBoxTime";

    SCREEN_FIELDS(MessageBoxTime,
        (engine::Ref<engine::Button>, okBtn)
        (engine::Ref<engine::Button>, okBtn2)
        (engine::Ref<engine::Button>, cancelBtn)
        (engine::Ref<engine::Text>, title)
        (engine::Ref<engine::Text>, message)
        (engine::Ref<engine::Text>, m_timeText)
        (engine::Ref<UIManagement>, m_UIment))
    float m_countDown = 0;
    std::string m_messageInfo;
    Callback<> m_onTimeOverEvent;

    void ShowMessage(const std::string& titleInfo, const std::string& messageInfo, MessageBoxButtonChoice mode,
                     Callback<> onOkEvent, Callback<> onCancelEvent, const std::string& OKInfo,
                     const std::string& cancelInfo);
    void CloseWin();

    // Whole seconds: "42s" below a minute, else minutes and seconds without leading zeros ("1:5").
    static std::string parseTime(float seconds);

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame(float deltaTime) override;
    void OnDestroyed() override;

private:
    void SetBackKeyAction();
    void BackKey();
    Callback<> CloseAction();

    bool shownOnce_ = false;
    bool registered_ = false;
};
