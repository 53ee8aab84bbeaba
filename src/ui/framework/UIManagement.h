#pragma once

#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/Callback.h"

// Put on the root of every window the back key may close. Enabled, it registers the window and its close
// action on the back-key stack (UICURRENT_OPEN); disabled or destroyed, it takes the window off again
// (UICURRENT_Remove). The default close action hides the window.
class UIManagement : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIManagement";

    SCREEN_FIELDS(UIManagement,
        // Whether enabling the window registers it; template data.
        (bool, isCanClose, true))
    // The window's own close action; none means hiding it.
    Callback<> callback;

    // Takes the window off the stack, whatever isCanClose says.
    void AfterClose();
    // Gives the window a custom close action and registers it at once, active or not and closable or not.
    // A null action does nothing.
    void SetOpenAction(Callback<> action);
    // The default close action.
    void OnCloseWindow();

    void OnEnabled() override;
    void OnDisabled() override;
};
