#pragma once

#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

class UIManagement;

// The go-to popup: a message and a button that takes the player somewhere. Made once and reused; closing
// hides it.
class UIMessagGoFaceForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIMessagGoFaceForm";

    SCREEN_FIELDS(UIMessagGoFaceForm,
        (engine::Ref<engine::Button>, GoBtn)
        (engine::Ref<engine::Button>, cancelBtn)
        (engine::Ref<engine::Text>, title)
        (engine::Ref<engine::Text>, message))

    // `infoStr` is shown as given. The go button runs only the latest goEvent, then hides the popup.
    void ShowAward(const std::string& infoStr, Callback<> goEvent);
    void CloseBox();

    void OnCreated() override;

private:
    void Prepare();

    engine::Ref<UIManagement> m_UIment;
    bool prepared_ = false;
};
