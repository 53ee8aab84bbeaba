#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextInput.h"

// Adds a friend by name: the add button asks the server with the typed name, then empties the input and
// hides the form.
class UISearchPlayerForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UISearchPlayerForm";

    SCREEN_FIELDS(UISearchPlayerForm,
        (engine::Ref<engine::TextInput>, m_inputName)
        (engine::Ref<engine::Button>, m_addBtn)
        (engine::Ref<engine::Button>, m_closeBtn))

    void OnAdd();
    void OnClose();
    void OnCreated() override;
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterUISearchPlayerFormTypes();
