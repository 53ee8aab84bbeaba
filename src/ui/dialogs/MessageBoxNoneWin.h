#pragma once

#include <string>
#include <string_view>

#include "engine/events/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class UIManagement;

// The full-screen area of a box without buttons: a pointer down anywhere on it fires onPointerDown.
class MessageBoxTapArea : public engine::Script, public engine::PointerDownHandler {
public:
    static constexpr std::string_view kTypeName = "MessageBoxTapArea";

    engine::Signal<> onPointerDown;

    void OnPointerDown(engine::PointerData& data) override;
};

// The box without buttons: a title and a message; a tap anywhere on it or the back key closes it.
class MessageBoxNoneWin : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "MessageBoxNoneWin";

    SCREEN_FIELDS(MessageBoxNoneWin,
        (engine::Ref<engine::Text>, title)
        (engine::Ref<engine::Text>, message)
        (engine::Ref<MessageBoxTapArea>, eventTrigger)
        (engine::Ref<UIManagement>, m_UIment))

    void ShowMessage(const std::string& titleInfo, const std::string& messageInfo);
    // Destroys the box.
    void CloseWin();

    void OnCreated() override;

private:
    void Prepare();

    bool prepared_ = false;
};
