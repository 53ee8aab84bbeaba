#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/events/Subscription.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class UIManagement;

// The role-name window on "UI/CreatePlayer/RenameUI", opened and closed by the lobby. It checks the typed
// name (length, system characters, emoji, sensitive words), reports a problem in a box and a statistics
// mark, and sends an accepted name to the server.
class CreatePlayer : public engine::Script {
public:
    static constexpr std::string_view kFormName = "CreatePlayer";
    static constexpr std::string_view kTypeName = "CreatePlayer";
    // The statistics mark of a name refused on the client.
    static constexpr std::int32_t kCreateRoleClientFail = 420;
    // The longest name, in display length.
    static constexpr std::int32_t kMaxNameLength = 12;

    SCREEN_FIELDS(CreatePlayer,
        (engine::Ref<engine::TextInput>, inputName)
        (engine::Ref<engine::Button>, CreateButton)
        (engine::Ref<engine::Text>, HintText)
        (engine::Ref<engine::TextInput>, inputCode)
        (engine::Ref<engine::Button>, m_closeBtn)
        (engine::Ref<engine::PointerRelay>, m_event))
    engine::Ref<UIManagement> m_UIment;

    // Why a name is refused: the box's text, whether the box warns, and the statistics mark's text
    // (none for a refusal that is not marked).
    struct Refusal {
        std::string boxText;
        bool isWarning = true;
        std::optional<std::string> mark;
    };
    // The first check the name fails, in the window's order; none when the name may be sent.
    static std::optional<Refusal> CheckRoleName(const std::string& name);
    // Whether the text holds a character outside the basic plane (emoji) or a lone surrogate.
    static bool HasSurrogate(const std::string& text);

    // Typing: a name past the longest loses its last character and the field's limit becomes the longest.
    void CheckRoleNameLength();
    // Checks the name, then sends it and closes, or shows why it is refused.
    void OnCreateRoleClick();
    void Hide(engine::PointerData& data);

    static void RegisterTypes();

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame(float) override;
    void OnDestroyed() override;

private:
    engine::Subscription typing_;
    engine::Subscription create_;
    engine::Subscription close_;
};
