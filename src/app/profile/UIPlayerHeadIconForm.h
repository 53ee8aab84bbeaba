#pragma once

#include <string_view>

#include "app/core/CallLog.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class UIHeadList;
class UIHeadPreview;
class UIManagement;

// The avatar selection form on "Templates/UI/UIPlayerHeadIconForm": the type tabs, the owned-only toggle,
// the list and the preview; kept open but hidden between uses by the avatar system.
class UIPlayerHeadIconForm : public engine::Script {
public:
    static constexpr std::string_view kFormName = "UIPlayerHeadIconForm";
    static constexpr std::string_view kTypeName = "UIPlayerHeadIconForm";
    static constexpr const char* kTemplate = "Templates/UI/UIPlayerHeadIconForm";

    SCREEN_FIELDS(UIPlayerHeadIconForm,
        (engine::Ref<engine::Canvas>, gameCanvas)
        (engine::Ref<engine::Toggle>, allButton)
        (engine::Ref<engine::Toggle>, cardButton)
        (engine::Ref<engine::Toggle>, matchButton)
        (engine::Ref<engine::Toggle>, specialButton)
        (engine::Ref<engine::Toggle>, haveHead)
        (engine::Ref<engine::Button>, closButton)
        (engine::Ref<UIHeadPreview>, headPreview)
        (engine::Ref<UIHeadList>, headList))
    engine::Ref<UIManagement> m_UIment;

    static void RegisterTypes();

    // Makes the avatar system's form, when there is one, forget its avatar slots (the lobby going).
    static void ClearHeadObject();

    void Show();
    void OnClose();
    void InitHeadIcon();
    void RefreshPermanentHead();
    void OnChangeAllHead(bool on);
    void OnChangeCardHead(bool on);
    void OnChangeMatchHead(bool on);
    void OnChangeSpecialHead(bool on);
    void OnHaveHead(bool on);

    void OnCreated() override;
    void OnStarted() override;

private:
    void NotOpenYet(bool on);
};
